// What the page meets on a phone: an unreachable or hanging probe address,
// storage the browser refuses, a second tab of the app, and a content policy
// that lets nothing else in.
const { test, expect, phones, dayPages, openApp, expectDisplayAsOracle, dayPanelPages, tap } =
  require('../support/app');

const pollAddress = 'http://127.0.0.1:9/';

test('the probe runs once a second, never two at once, even when the address hangs', async ({ page }) => {
  const starts = [];
  let inFlight = 0, most = 0;
  await page.route(`${pollAddress}**`, () => {});  // never answers
  page.on('request', (r) => {
    if (!r.url().startsWith(pollAddress)) return;
    starts.push(Date.now());
    most = Math.max(most, ++inFlight);
  });
  page.on('requestfailed', (r) => { if (r.url().startsWith(pollAddress)) --inFlight; });
  await openApp(page, '2025-03-15', phones.tall);
  await page.waitForTimeout(4300);
  expect(starts.length).toBeGreaterThanOrEqual(3);
  expect(starts.length).toBeLessThanOrEqual(5);
  expect(most, 'probes in flight at once').toBe(1);
  const gaps = starts.slice(1).map((t, i) => t - starts[i]);
  for (const gap of gaps) expect(gap).toBeGreaterThan(700);
  await tap(page, '[data-instance="Day_20"]');
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 20).dayTap);
});

test('storage the browser refuses (private mode) leaves the app working', async ({ page }) => {
  await page.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
    });
  });
  await openApp(page, '2025-03-15', phones.short);
  const events = ['tap', ...(await tap(page, '[data-instance="Day_2"]'))];
  await expectDisplayAsOracle(page, '2025-03-15', phones.short, events);
});

test('two tabs of the app run apart', async ({ context, page }) => {
  await openApp(page, '2025-03-15', phones.tall);
  const second = await context.newPage();
  second.errors = [];
  second.on('pageerror', (e) => second.errors.push(e.message));
  await openApp(second, '2025-03-15', phones.tall);
  await tap(second, '[data-instance="nextMonth"]');
  await tap(page, '[data-instance="Day_9"]');
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 9).dayTap);
  expect(await dayPanelPages(second)).toEqual(dayPages(2025, 4, 15).dayTap);
  expect(second.errors).toEqual([]);
});

test('the content policy admits only the site\'s own files and keeps web views scriptless', async ({ page }) => {
  await page.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(e.violatedDirective));
  });
  await openApp(page, '2025-03-15', phones.tall);
  expect(await page.evaluate(() => window.violations), 'the app itself breaks no rule').toEqual([]);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  expect(policy).toContain("script-src 'self' 'wasm-unsafe-eval'");
  expect(policy).toContain(`connect-src 'self' ${pollAddress.slice(0, -1)}`);
  expect(policy).toContain("object-src 'none'");

  const ran = await page.evaluate(() => {
    window.inlineRan = false;
    const s = document.createElement('script');
    s.textContent = 'window.inlineRan = true';
    document.body.appendChild(s);
    return window.inlineRan;
  });
  expect(ran, 'an inline script does not run').toBe(false);
  await expect.poll(() => page.evaluate(() => window.violations)).toContain('script-src-elem');

  for (const frame of await page.locator('iframe').all()) await expect(frame).toHaveAttribute('sandbox', '');
});

test('each web view shows its page at the width the page asks for, scaled to its rectangle', async ({ page }) => {
  await openApp(page, '2025-03-15', phones.short);
  const frames = await page.evaluate(() => [...document.querySelectorAll('iframe')].map((f) => ({
    name: f.dataset.instance, width: f.clientWidth, height: f.clientHeight,
    box: f.getBoundingClientRect().toJSON(), doctype: f.contentDocument ? null : 'opaque',
  })));
  const asked = { webviewHeading: 400, webviewShuba: 400, webviewPanchangam: 570 };
  for (const f of frames) {
    expect(f.width, f.name).toBe(asked[f.name]);
    expect(f.height / f.width).toBeCloseTo(f.box.height / f.box.width, 2);
    expect(f.doctype, 'a sandboxed page keeps its own origin apart').toBe('opaque');
  }
});
