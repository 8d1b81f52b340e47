// The game's data folder (SDL's /libsdl) lives in IndexedDB: read before the game starts, written
// back after every settings write. IDBFS writes the changes of one copy in one transaction, so a
// tab closed meanwhile keeps the old or the new settings file.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('skipmoor-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saved settings could not be read: ' + error);
    removeRunDependency('skipmoor-storage');
  });
});

(function () {
  let running = false;
  let again = false;
  // One copy at a time; writes during a copy are taken by one more copy after it.
  function persist() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('Settings could not be saved: ' + error);
      running = false;
      Module.storagePending = again;
      if (again) { again = false; persist(); }
    });
  }
  Module.persistStorage = function () { Module.storagePending = true; persist(); };
})();
