// Speed and size of the browser build, in one run (not a test):
//   node benchmarks/browser/site_benchmark.js [SITE_DIR]
// Prints the time from navigation to the first day panel (all three web
// views loaded), unthrottled and with Chromium's CPU throttled 4x (a
// mid-range phone); the time from a day tap's pointer event to its three
// pages set in the web views, measured inside the page; and the bundle's
// size gzipped. The site is served on loopback; nothing else is reached.
const { chromium } = require('../../tests/browser/node_modules/playwright-core');
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
const port = 8282;
const runs = 15;

// Marks, inside the page, when the day panel's three web views have loaded,
// and how long each day tap takes from its pointer event to its pages.
function instrument() {
  const loaded = new Set();
  window.firstPanel = null;
  document.addEventListener('load', (e) => {
    const frame = e.target;
    if (!(frame instanceof HTMLIFrameElement) || !frame.srcdoc) return;
    loaded.add(frame.dataset.instance);
    if (loaded.size === 3 && window.firstPanel === null) window.firstPanel = performance.now();
  }, true);
  window.tapTimes = [];
  let pointerAt = null;
  window.addEventListener('pointerdown', (e) => { pointerAt = e.timeStamp; }, true);
  new MutationObserver(() => {
    if (pointerAt === null) return;
    window.tapTimes.push(performance.now() - pointerAt);
    pointerAt = null;
  }).observe(document, { subtree: true, attributeFilter: ['srcdoc'] });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function measure(browser, throttle) {
  const firstPanels = [];
  const taps = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 } });
    const page = await context.newPage();
    await page.addInitScript(instrument);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.firstPanel !== null);
    firstPanels.push(await page.evaluate(() => window.firstPanel));
    if (process.env.MARKS) console.log(await page.evaluate(() => JSON.stringify([
      ...performance.getEntriesByType('mark').map((m) => [m.name, Math.round(m.startTime)]),
      ...performance.getEntriesByType('resource').map((r) => [r.name.split('/').pop(), Math.round(r.startTime), Math.round(r.responseEnd)]),
      ['panel', Math.round(window.firstPanel)]])));
    // The device's own date: outside the covered range the app opens on its
    // last month, December 2026.
    for (const day of [3, 9, 21, 27]) {
      const box = await page.locator(`[data-instance="Day_${day}"]`).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    }
    await page.waitForFunction(() => window.tapTimes.length === 4);
    taps.push(...(await page.evaluate(() => window.tapTimes)));
    await context.close();
  }
  return { firstPanel: median(firstPanels), tap: median(taps), tapWorst: Math.max(...taps) };
}

function bundleSize() {
  const parts = {};
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      const kind = path.extname(file).slice(1);
      const gz = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
      parts[kind] = (parts[kind] || 0) + gz;
    }
  };
  walk(site);
  return parts;
}

(async () => {
  const server = spawn('/usr/bin/python3', [path.join(__dirname, '../../scripts/serve_site.py'), site, String(port)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((resolve) => server.stdout.once('data', resolve));
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const browser = await chromium.launch({ executablePath,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run',
      // Anything not on loopback goes to a closed local port: nothing leaves
      // the machine, and no request is held up by interception.
      '--proxy-server=http://127.0.0.1:9'] });
  try {
    for (const throttle of [1, 4]) {
      const m = await measure(browser, throttle);
      console.log(`CPU ${throttle}x: first day panel ${m.firstPanel.toFixed(0)} ms, day tap ${m.tap.toFixed(1)} ms`
        + ` (worst ${m.tapWorst.toFixed(1)} ms), medians of ${runs} loads`);
    }
    const parts = bundleSize();
    const total = Object.values(parts).reduce((a, b) => a + b, 0);
    console.log(`bundle gzipped: ${(total / 1024).toFixed(0)} KB (`
      + Object.entries(parts).map(([k, v]) => `${k} ${(v / 1024).toFixed(1)}`).join(', ') + ')');
  } finally {
    await browser.close();
    server.kill();
  }
})();
