// Starts the game in this page: checks that the browser can run it, shows the download, keeps the
// game's save folder in the browser's storage, and fills the screen on a phone.
'use strict';
(function () {
  // The game's save folder (web/web_main.cpp): kept in IndexedDB between visits.
  const SAVE_FOLDER = '/save';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingFill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');
  const started = performance.now();

  function showError(text) {
    document.getElementById('error-text').textContent = text;
    document.getElementById('error').hidden = false;
    loading.hidden = true;
    document.body.dataset.error = text;
  }

  // Tiny modules with one instruction each of the features the game is compiled with.
  const wasmFeatures = {
    'WebAssembly exception handling': [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1, 5, 0, 6, 64, 11, 11],
    'WebAssembly tail calls': [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11],
  };
  function missingFeatures() {
    if (typeof WebAssembly !== 'object') return ['WebAssembly'];
    return Object.keys(wasmFeatures).filter((name) => !WebAssembly.validate(new Uint8Array(wasmFeatures[name])));
  }

  // The command line comes from the address: index.html?--headless&--level&1&--autoplay
  const args = location.search.length > 1
    ? location.search.slice(1).split('&').filter(Boolean).map(decodeURIComponent)
    : [];

  let storageReady = false;
  let syncing = false;
  let syncAgain = false;
  function saveToBrowser() {
    if (!storageReady) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('Saving to browser storage failed: ' + err);
      if (syncAgain) { syncAgain = false; saveToBrowser(); }
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      FS.mkdir(SAVE_FOLDER);
      FS.mount(IDBFS, {}, SAVE_FOLDER);
      Module.addRunDependency('saves');
      FS.syncfs(true, (err) => {
        if (err) console.warn('Reading browser storage failed: ' + err + '; playing without saves');
        storageReady = !err;
        Module.removeRunDependency('saves');
      });
    }],
    // The data package reports "Downloading data... (loaded/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m) {
        const share = Number(m[1]) / Number(m[2]);
        loadingFill.style.width = (share * 100).toFixed(1) + '%';
        loadingText.textContent = 'Loading… ' + Math.round(share * 100) + '%';
      } else if (text) {
        loadingText.textContent = text;
      }
    },
    onFirstFrame: function () {
      const ms = performance.now() - started;
      document.body.dataset.firstFrameMs = ms.toFixed(0);
      console.log('First frame after ' + ms.toFixed(0) + ' ms');
      loading.hidden = true;
      canvas.classList.remove('starting');
    },
    onRunEnded: function (code) {
      document.body.dataset.exitCode = String(code);
      saveToBrowser();
    },
    onAbort: function (what) {
      showError('The game stopped unexpectedly (' + what + '). Reload the page to start again.');
    },
  };

  // Files the game writes (settings, stars, service logs) go to browser storage soon after, and
  // at once when the page is hidden or closed.
  setInterval(saveToBrowser, 1000);
  document.addEventListener('visibilitychange', () => { if (document.hidden) saveToBrowser(); });
  window.addEventListener('pagehide', saveToBrowser);

  // On a phone the first touch makes the page full screen and holds it sideways where allowed.
  canvas.addEventListener('pointerdown', function goFullScreen(e) {
    canvas.focus();
    if (e.pointerType !== 'touch' || !document.documentElement.requestFullscreen) return;
    canvas.removeEventListener('pointerdown', goFullScreen);
    document.documentElement.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('No offline play: ' + err));
  }

  const missing = missingFeatures();
  if (missing.length) {
    showError('This browser lacks ' + missing.join(' and ') +
      ', which the game needs. A current Chrome, Edge, Firefox or Safari runs it.');
    return;
  }
  const script = document.createElement('script');
  script.src = 'tank-battle.js';
  script.onerror = () => showError('The game could not be downloaded. Check the connection and reload.');
  document.body.appendChild(script);
})();
