// The phone keeps the app: Chromium finds it installable, and once loaded it
// opens again with no network. Each screen passes an accessibility scan.
const AxeBuilder = require('@axe-core/playwright').default;
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  test, expect, phones, dayPages, openApp, dayPanelPages, keepOnLoopback, screens, withoutInterstitial,
} = require('../support/app');

test('after one load the app opens offline on the day panel', async ({ context, page }) => {
  await openApp(page, '2025-03-15', phones.tall);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('iframe[data-instance^="webview"]')).toHaveCount(3);
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 15).dayTap);
  expect(await page.evaluate(() => document.fonts.check('bold 16px "Panchang Telugu"', 'పంచాంగం'))).toBe(true);
});

// Chromium installs nothing from a private window, so this one runs in a
// profile of its own.
test('Chromium reports the page installable', async ({ playwright, baseURL }, testInfo) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'panchang-profile-'));
  const context = await playwright.chromium.launchPersistentContext(profile, {
    ...testInfo.project.use.launchOptions, baseURL, viewport: phones.tall });
  const offLoopback = await keepOnLoopback(context);
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto('/');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors).toEqual([]);
    const manifest = await (await page.request.get('manifest.webmanifest')).json();
    expect(manifest).toMatchObject({ display: 'standalone', orientation: 'portrait', lang: 'te' });
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  expect(offLoopback).toEqual([]);
});

for (const screen of screens)
  test(`the ${screen.name} screen has no serious accessibility fault`, async ({ page }) => {
    await withoutInterstitial(page);
    await openApp(page, '2025-03-15', phones.short);
    await screen.open(page);
    // The web views' pages are the documents' own; the scan is of the app around them.
    const scan = await new AxeBuilder({ page }).exclude('iframe').analyze();
    const serious = scan.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    expect(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`)).toEqual([]);
  });
