// The download of the game, counted on the loading screen: the program (index.wasm), its data
// (index.data) and the module's script (index.js) are fetched at once, and the bar fills as
// their bytes arrive, out of their sizes as built (SIZES, written in by web/finish-page). The
// program compiles while it downloads; the script starts once it has its data.
'use strict';
(function () {
  const SIZES = @SIZES@;
  const total = Object.values(SIZES).reduce((sum, size) => sum + size, 0);
  const received = {};
  const fill = document.getElementById('loading-fill');
  const status = document.getElementById('status');
  // Seen by the browser tests: the bytes received of each file, and of how many.
  window.skipmoorDownload = { received: received, total: total };

  function show() {
    const got = Object.values(received).reduce((sum, size) => sum + size, 0);
    fill.style.width = (100 * Math.min(1, got / total)).toFixed(1) + '%';
  }

  function fail(error) {
    status.textContent = 'Skipmoor could not be loaded (' + error.message + '). Reload to try again.';
  }

  // The body of a file as a stream that counts its bytes on the bar as they pass.
  function counted(name) {
    return fetch(name).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      received[name] = 0;
      return response.body.pipeThrough(new TransformStream({
        transform(chunk, controller) {
          received[name] += chunk.byteLength;
          show();
          controller.enqueue(chunk);
        },
      }));
    });
  }
  const bytes = (stream) => new Response(stream).arrayBuffer();

  const program = counted('index.wasm').then((stream) => WebAssembly.compileStreaming(
    new Response(stream, { headers: { 'Content-Type': 'application/wasm' } })));
  program.catch(fail);
  Module.instantiateWasm = function (imports, done) {
    program.then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => done(instance, module))).catch(fail);
    return {};
  };

  Promise.all([counted('index.data').then(bytes), counted('index.js').then(bytes)])
    .then(([data, script]) => {
      Module.getPreloadedPackage = () => data;
      Module.locateFile = (path) => path;  // beside the page, not beside the script's blob
      const tag = document.createElement('script');
      tag.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
      document.body.appendChild(tag);
    })
    .catch(fail);
})();
