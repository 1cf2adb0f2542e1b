// Day taps by pointer at screen positions: the cells' looks follow and the
// day panel shows the tapped day's pages, on phones of two aspect ratios.
const { test, expect, phones, dayPages, openApp, expectDisplayAsOracle, dayPanelPages, tap } =
  require('../support/app');

for (const [size, viewport] of Object.entries(phones))
  test(`day taps on number, marker and cell at ${size} size`, async ({ page }) => {
    await openApp(page, '2025-03-15', viewport);
    const events = [];
    // 14 March 2025 is a festival day with a full-moon marker, 29 a new moon.
    for (const target of ['[data-instance="Day_14"]', '[data-instance="Day_29"]', '[data-instance="Day_3"]',
      '[data-instance="Day_14"]']) {
      events.push('tap', ...(await tap(page, target)));
      await expectDisplayAsOracle(page, '2025-03-15', viewport, events);
    }
    expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 14).dayTap);
    await expect(page.locator('[data-instance="Day_14"]')).toHaveAttribute('data-look', '4');
  });

test('a tap on a cell\'s bare corner or between cells changes nothing', async ({ page }) => {
  await openApp(page, '2025-03-15', phones.tall);
  const cell = await page.locator('[data-instance="Day_5"]').boundingBox();
  const events = [];
  for (const [x, y] of [[cell.x + 1, cell.y + 1], [cell.x + cell.width + 3, cell.y + cell.height / 2]]) {
    await page.mouse.click(x, y);
    events.push('tap', x, y);
  }
  await expectDisplayAsOracle(page, '2025-03-15', phones.tall, events);
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 15).dayTap);
});

test('every day of a month shows its own pages', async ({ page }) => {
  await openApp(page, '2026-02-10', phones.short);
  for (let day = 1; day <= 28; ++day) {
    await tap(page, `[data-instance="Day_${day}"]`);
    expect(await dayPanelPages(page), `day ${day}`).toEqual(dayPages(2026, 2, day).dayTap);
  }
});
