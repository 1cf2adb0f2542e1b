// Lets the phone keep the app: the service worker caches this build so the
// installed app opens offline.
'use strict';
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js').catch(() => {
      // Without a worker the app still runs; it only needs the network to open.
    });
  });
}
