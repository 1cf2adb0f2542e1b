// The app opens on the device's date: that month's grid with the day
// selected and its day panel, at phone sizes of two aspect ratios.
const { test, expect, phones, dayPages, openApp, expectDisplayAsOracle, dayPanelPages } = require('../support/app');

const today = new Date();
const todayIso = [today.getFullYear(), today.getMonth() + 1, today.getDate()]
  .map((n) => String(n).padStart(2, '0')).join('-');

// Device dates and the day the app opens on (a date outside the covered
// range opens on the range's nearest day).
const openings = [
  { date: '2025-03-15', shows: [2025, 3, 15] },
  { date: '2025-01-31', shows: [2025, 1, 31] },
  { date: '2026-12-31', shows: [2026, 12, 31] },
  { date: todayIso, shows: today > new Date('2026-12-31T23:59:59+05:30') ? [2026, 12, 31] : null },
];

for (const { date, shows } of openings)
  for (const [size, viewport] of Object.entries(phones))
    test(`opens on ${date} at ${size} size`, async ({ page }) => {
      await openApp(page, date, viewport);
      await expectDisplayAsOracle(page, date, viewport);
      const [year, month, day] = shows || date.split('-').map(Number);
      expect(await dayPanelPages(page)).toEqual(dayPages(year, month, day).dayTap);
      const selected = page.locator('[data-instance^="Day_"][data-look="2"], [data-instance^="Day_"][data-look="4"]');
      await expect(selected).toHaveCount(1);
      await expect(selected).toHaveAttribute('data-instance', `Day_${day}`);
    });

test('the surface fills the window, stretched, and follows a resize', async ({ page }) => {
  await openApp(page, '2025-03-15', phones.tall);
  const boxOf = (name) => page.locator(`[data-instance="${name}"]`).boundingBox();
  const ground = await boxOf('ground');
  expect(ground).toEqual({ x: 0, y: 0, width: 412, height: 915 });
  await page.setViewportSize({ width: 915, height: 412 });  // turned on its side
  await expect.poll(() => boxOf('ground')).toEqual({ x: 0, y: 0, width: 915, height: 412 });
  await expectDisplayAsOracle(page, '2025-03-15', { width: 915, height: 412 });
});

test('a tap while the app is still loading is lost without harm', async ({ page }) => {
  await page.clock.setFixedTime(new Date('2025-03-15T09:00:00+05:30'));
  await page.setViewportSize(phones.tall);
  await page.route('**/panchang.wasm', async (route) => {
    await new Promise((r) => setTimeout(r, 300));
    await route.continue();
  });
  await page.goto('/', { waitUntil: 'commit' });
  await page.mouse.click(200, 300);
  await page.mouse.click(60, 40);
  await expect(page.locator('iframe[data-instance^="webview"]')).toHaveCount(3);
  await expectDisplayAsOracle(page, '2025-03-15', phones.tall);
});
