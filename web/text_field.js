// A phone opens its keyboard only for a focused text field. While the game takes text it calls
// Module.showTextField(true): a hidden field of the page takes the focus, and what is typed into
// it goes to the game as SDL's own text and key events (src/engine/input_sdl/
// browser_text_field.h). Leaving the game's field lets go of the page's, and the keyboard closes.
(function () {
  const field = document.getElementById('text-field');
  const canvas = document.getElementById('canvas');
  // The field always holds one character ahead of the cursor, so that a phone's Backspace, which
  // sends no key of its own, shows as a character gone.
  const SPACER = ' ';
  let wanted = false;
  let mirrored = SPACER;  // the field's value as the game has it so far
  let composing = false;
  // The game reads one press of a key per frame, after that frame's text: each frame takes the
  // text queued up to the next key, and that key.
  const queue = [];
  let pumping = false;

  function pump() {
    let text = '';
    while (queue.length && queue[0].text !== undefined) text += queue.shift().text;
    if (text) Module.ccall('skipmoor_type_text', null, ['string'], [text]);
    if (queue.length) Module.ccall('skipmoor_type_key', null, ['string'], [queue.shift().key]);
    pumping = queue.length > 0;
    if (pumping) requestAnimationFrame(pump);
  }

  function send(item) {
    queue.push(item);
    if (!pumping) { pumping = true; requestAnimationFrame(pump); }
  }

  function reset() {
    field.value = SPACER;
    mirrored = SPACER;
  }

  // What changed since the last look, as Backspaces and text; a word the keyboard is still
  // composing goes too, and is corrected the same way when the keyboard changes it.
  function sync() {
    const now = Array.from(field.value);
    const before = Array.from(mirrored);
    let same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) same++;
    for (let i = same; i < before.length; i++) send({ key: 'Backspace' });
    if (same < now.length) send({ text: now.slice(same).join('') });
    mirrored = field.value;
    if (!composing) reset();
  }

  field.addEventListener('input', sync);
  field.addEventListener('compositionstart', () => { composing = true; });
  field.addEventListener('compositionend', () => { composing = false; sync(); });
  // Keys typed here are the field's: the game's own key handlers would take them a second time.
  // Enter and Escape go to the game as keys (accept, leave), and so do the keys that move the
  // game's cursor or erase after it (the page's field only ever holds its spacer).
  const KEYS = { Enter: 'Return', Escape: 'Escape', ArrowLeft: 'Left', ArrowRight: 'Right',
                 Home: 'Home', End: 'End', Delete: 'Delete' };
  field.addEventListener('keydown', (event) => {
    event.stopPropagation();
    const key = KEYS[event.key];
    if (!key) return;
    event.preventDefault();
    send({ key: key });
  });
  for (const type of ['keyup', 'keypress']) field.addEventListener(type, (event) => event.stopPropagation());

  Module.showTextField = function (on) {
    wanted = on;
    if (on) {
      reset();
      field.focus({ preventScroll: true });
    } else if (document.activeElement === field) {
      canvas.focus({ preventScroll: true });
    }
  };
  // A phone may keep its keyboard shut for a focus outside a gesture, and the player may have put
  // it away: a tap while the game takes text opens it again.
  for (const type of ['touchend', 'mouseup']) {
    document.addEventListener(type, () => {
      if (!wanted) return;
      field.blur();
      field.focus({ preventScroll: true });
    }, true);
  }
})();
