// Runs inside the game's module before main(): the data folder lives on IndexedDB, so
// settings and saves outlast a reload and a closed tab. It is read back before the game
// starts, and written out after every completed write (persistData, called by the game).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data-folder');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Page: the saved data cannot be read back:', err);
    removeRunDependency('data-folder');
  });
});

(function () {
  var running = false;
  var again = false;
  var waiters = [];
  // One copy at a time; writes that land meanwhile are taken by one more copy after it.
  function persist() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('Page: the data folder cannot be stored:', err);
      if (again) {
        again = false;
        persist();
        return;
      }
      var done = waiters;
      waiters = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }
  Module['persistData'] = persist;
  // Resolves once everything written so far is stored (tests wait on it before a reload).
  Module['dataStored'] = function () {
    if (!running) return Promise.resolve();
    return new Promise(function (resolve) { waiters.push(resolve); });
  };
})();
