// The page around the game: the module's settings, and what a phone needs of a game page.
'use strict';

var Module = (function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const loading = document.getElementById('loading');
  // Seen by the browser tests: when the first frame was drawn, and how many have been.
  window.skipmoorFrames = 0;
  window.skipmoorFirstFrame = null;
  // index.html?level=N opens level N at once, like the desktop's --level N.
  const level = new URLSearchParams(location.search).get('level');
  // index.html#lv=CODE opens the shared level, like the desktop's --open LINK; the address then
  // drops the code, so that a reload opens the title.
  const shared = location.hash.startsWith('#lv=') ? location.href : '';
  if (shared) history.replaceState(null, '', location.pathname + location.search);
  return {
    canvas: canvas,
    arguments: ['--assets', '/assets'].concat(level ? ['--level', level] : [],
                                              shared ? ['--open', shared] : []),
    // The loading screen's bar says how far the download is (loading.js); the module's own
    // words on it are not needed.
    setStatus: function () {},
    postMainLoop: function () {
      if (window.skipmoorFrames++ === 0) {
        window.skipmoorFirstFrame = performance.now();
        loading.style.display = 'none';
      }
    },
    printErr: function (text) { console.error(text); },
    onAbort: function (what) {
      status.textContent = 'Skipmoor stopped: ' + what;
      loading.style.display = 'flex';
    },
  };
})();

(function () {
  const canvas = document.getElementById('canvas');
  // No long-press menu, text selection, page scrolling or pinch zoom over the game.
  const block = (event) => event.preventDefault();
  document.addEventListener('contextmenu', block);
  document.addEventListener('selectstart', block);
  document.addEventListener('gesturestart', block);
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('dblclick', block);

  // The first tap asks for the whole screen, in landscape (both may be refused; the game plays
  // on either way).
  let asked = false;
  document.addEventListener('pointerdown', (event) => {
    if (asked || event.pointerType !== 'touch') return;
    asked = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    const full = request ? Promise.resolve(request.call(root, { navigationUI: 'hide' })) : Promise.resolve();
    full.then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  });

  // The phone's back gesture is the game's back key (in a level it opens the pause menu), through
  // one history entry the page keeps while the game is past its title; on the title it leaves
  // the page. Browsers skip entries a page adds before it was ever touched, so the entry waits
  // for the first gesture.
  let scene = '';
  let guarded = false;
  let dropping = false;  // the page's own step back over its entry, on reaching the title
  const guard = () => {
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (guarded || !touched || scene === 'Title' || !scene) return;
    history.pushState({ skipmoorBack: true }, '');
    guarded = true;
  };
  Module.sceneOpened = (name) => {
    scene = name;
    // In a level, a phone held upright is asked to turn (shell.html's #turn-hint).
    document.body.classList.toggle('in-level', name === 'LevelHandler');
    if (scene !== 'Title') guard();
    else if (guarded) { guarded = false; dropping = true; history.back(); }
  };
  window.addEventListener('popstate', () => {
    if (dropping) { dropping = false; return; }
    if (!guarded) return;
    guarded = false;
    Module.ccall('skipmoor_type_key', null, ['string'], ['AC Back']);
    guard();
  });
  for (const gesture of ['touchend', 'mousedown', 'keydown']) document.addEventListener(gesture, guard, true);

  // A file dropped on the page opens as on the desktop's window: its bytes go into the program's
  // files and the game hears of a dropped file; a dropped text (a code or a link) goes as a
  // dropped text (src/engine/input_sdl/browser_drop.h). The game reads no more than a level file
  // can hold, so a huge file is cut before it is read into memory, and the game refuses it.
  const DROPPED = '/tmp/dropped.skipmoor-level';
  const DROP_LIMIT = 16 << 20;
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    if (!Module.calledRun) return;
    const file = event.dataTransfer.files[0];
    const text = event.dataTransfer.getData('text/plain');
    if (!file) {
      if (text.trim()) Module.ccall('skipmoor_drop_text', null, ['string'], [text.slice(0, DROP_LIMIT)]);
      return;
    }
    file.slice(0, DROP_LIMIT).arrayBuffer().then((bytes) => {
      FS.writeFile(DROPPED, new Uint8Array(bytes));
      Module.ccall('skipmoor_drop_file', null, ['string'], [DROPPED]);
    }).catch((error) => console.error('The dropped file could not be read: ' + error));
  });

  // Keys reach the game even before the canvas was clicked.
  window.addEventListener('load', () => canvas.focus());

  // Browsers let sound start only in a gesture: a touch counts when the finger is lifted, not when
  // it lands. Every gesture resumes the audio while it does not run (a refusal, a phone call or a
  // hidden tab may have stopped it), so the first tap on a phone starts the sound.
  const audio = () => Module.SDL2 && Module.SDL2.audioContext;
  const resume = () => {
    const context = audio();
    if (context && context.state !== 'running' && !document.hidden) context.resume().catch(() => {});
  };
  for (const gesture of ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'])
    document.addEventListener(gesture, resume, true);

  // A hidden tab is silent; the game itself pauses the level.
  document.addEventListener('visibilitychange', () => {
    const context = audio();
    if (!context) return;
    if (document.hidden) context.suspend();
    else resume();
  });

  // Playable offline after the first visit.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.error('Service worker: ' + error));
    });
  }
})();
