// The month arrows by pointer, to both edges of the covered range: at each
// step the page shows what the headless app shows after the same taps.
const { test, expect, phones, openApp, expectDisplayAsOracle, tap } = require('../support/app');

const arrows = [
  { arrow: 'prevMonth', from: '2025-03-15', steps: 3, edgeTitleLook: '1' },   // back to December 2024
  { arrow: 'nextMonth', from: '2026-10-05', steps: 2, edgeTitleLook: '25' },  // on to December 2026
];

for (const { arrow, from, steps, edgeTitleLook } of arrows)
  test(`${arrow} runs to the edge of the range and stops there`, async ({ page }) => {
    await openApp(page, from, phones.short);
    const events = [];
    for (let step = 0; step < steps + 2; ++step) {  // two taps past the edge
      events.push('tap', ...(await tap(page, `[data-instance="${arrow}"]`)));
      await expectDisplayAsOracle(page, from, phones.short, events);
    }
    await expect(page.locator(`[data-instance="${arrow}"]`)).toHaveAttribute('data-look', '2');
    await expect(page.locator('[data-instance="monthName"]')).toHaveAttribute('data-look', edgeTitleLook);
    const other = arrow === 'prevMonth' ? 'nextMonth' : 'prevMonth';
    await expect(page.locator(`[data-instance="${other}"]`)).toHaveAttribute('data-look', '1');
  });

test('both arrows, back and forth, keep the grid and panel in step', async ({ page }) => {
  await openApp(page, '2025-12-31', phones.tall);
  const events = [];
  for (const arrow of ['nextMonth', 'nextMonth', 'prevMonth', 'prevMonth', 'prevMonth']) {
    events.push('tap', ...(await tap(page, `[data-instance="${arrow}"]`)));
    await expectDisplayAsOracle(page, '2025-12-31', phones.tall, events);
  }
});
