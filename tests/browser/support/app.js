// How the browser tests open the app and look at it: every request kept on
// loopback, the device date set with Playwright's clock, and the page read
// back as the display list it drew.
const { test: base, expect } = require('@playwright/test');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const loopback = /^(about:|data:|blob:|http:\/\/(127\.\d+\.\d+\.\d+|localhost|\[::1\])(:\d+)?\/)/;

const phones = { tall: { width: 412, height: 915 }, short: { width: 360, height: 640 } };

// The headless app and the pages put together item by item (tests/browser/oracle).
function oracle(...args) {
  return execFileSync(process.env.PANCHANG_ORACLE, args.map(String), { maxBuffer: 1 << 26 }).toString();
}
function pages(...args) { return oracle(...args).split('\0').slice(0, -1); }
function dayPages(year, month, day) {
  const [headingTap, headingReturn, shubha, mainTap, mainReturn] = pages('pages', year, month, day);
  return { dayTap: [headingTap, shubha, mainTap], tabReturn: [headingReturn, shubha, mainReturn] };
}

// Aborts every request of the context that would leave loopback; returns
// the list of those that tried.
async function keepOnLoopback(context) {
  const tried = [];
  await context.route((url) => !loopback.test(url.href), (route) => {
    tried.push(route.request().url());
    return route.abort();
  });
  return tried;
}

const test = base.extend({
  // Requests that tried to leave loopback; each test fails if there was one.
  offLoopback: async ({ context }, use) => {
    const tried = await keepOnLoopback(context);
    await use(tried);
    expect(tried, 'requests beyond loopback').toEqual([]);
  },
  page: async ({ page, offLoopback }, use) => {
    void offLoopback;
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await use(page);
    expect(page.errors, 'script errors').toEqual([]);
  },
});

// Opens the app on a device date ("2025-03-15") and waits for the day panel.
async function openApp(page, date, viewport = phones.tall) {
  await page.setViewportSize(viewport);
  if (date) await page.clock.setFixedTime(new Date(`${date}T09:00:00+05:30`));
  await page.goto('/');
  await dayPanelShown(page);
}

async function dayPanelShown(page) {
  await expect(page.locator('iframe[data-instance^="webview"]')).toHaveCount(3);
}

// The page read back: each drawn item as "instance<TAB>look<TAB>text" and
// each web view as "@name" with its box on screen, in the page's order.
async function drawnList(page) {
  return page.evaluate(() => [...document.querySelector('.surface').children].map((e) => {
    if (e.tagName !== 'IFRAME') {
      const text = e.classList.contains('text') ? e.textContent : '';
      return { line: `${e.dataset.instance}\t${e.dataset.look || 0}\t${text}` };
    }
    const r = e.getBoundingClientRect();
    return { line: `@${e.dataset.instance}`, box: [r.x, r.y, r.width, r.height] };
  }));
}

// The headless app's display list after the same events, as the oracle
// prints it.
function expectedList(date, viewport, events = []) {
  return oracle('display', date, `${viewport.width}x${viewport.height}`, ...events)
    .split('\n')
    .filter((l) => l && l !== 'exited')
    .map((l) => {
      if (!l.startsWith('@')) return { line: l };
      const [name, box] = l.split('\t');
      return { line: name, box: box.split(',').map(Number) };
    });
}

// The page shows what the headless app's display list holds after the same
// events: every item with its look and text, in order, and every web view
// at its box (to a tenth of a point).
async function expectDisplayAsOracle(page, date, viewport, events = []) {
  const drawn = await drawnList(page);
  const wanted = expectedList(date, viewport, events);
  expect(drawn.map((d) => d.line)).toEqual(wanted.map((w) => w.line));
  drawn.forEach((d, i) => {
    if (!d.box) return;
    d.box.forEach((v, k) => expect(Math.abs(v - wanted[i].box[k]), `${d.line} box`).toBeLessThan(0.1));
  });
}

// The strings each named web view holds, by name.
async function webViewPages(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('iframe')]
    .map((f) => [f.dataset.instance, f.srcdoc])));
}

async function dayPanelPages(page) {
  const shown = await webViewPages(page);
  return [shown.webviewHeading, shown.webviewShuba, shown.webviewPanchangam];
}

// The tabs, found by the names a screen reader gives them.
const tabOf = (label) => `[role="button"][aria-label="${label}"]`;
const tabs = { panchangam: tabOf('పంచాంగం'), festivals: tabOf('పండుగలు'), rashiphalam: tabOf('రాశిఫలం') };

// The three screens and the tap that opens each from the start.
const screens = [
  { name: 'panchangam', open: async () => {} },
  { name: 'festivals', open: (page) => tap(page, tabs.festivals) },
  { name: 'rashiphalam', open: (page) => tap(page, tabs.rashiphalam) },
];

// A run whose interstitial creative never loads: the Rashiphalam tab then
// opens its screen at once.
function withoutInterstitial(page) {
  return page.route('**/creatives/interstitial.svg', (route) => route.fulfill({ status: 404 }));
}

// The centre of what the page drew for an instance, in screen points.
async function centreOf(page, selector) {
  const box = await page.locator(selector).first().boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// A tap by pointer where the instance is drawn; returns the point tapped.
async function tap(page, selector) {
  const [x, y] = await centreOf(page, selector);
  await page.mouse.click(x, y);
  return [x, y];
}

function artifact(name) {
  const dir = path.join(process.env.PANCHANG_ARTIFACTS || path.join(__dirname, '../../../build/browser-artifacts'),
    'screens');
  fs.mkdirSync(dir, { recursive: true });
  return path.join(dir, name);
}

module.exports = {
  keepOnLoopback, test, expect, phones, oracle, pages, dayPages, openApp, dayPanelShown, expectDisplayAsOracle, webViewPages,
  dayPanelPages, centreOf, tap, artifact, tabs, screens, withoutInterstitial,
};
