// The three tabs, each tapped twice, and the sign buttons: the screens and
// their pages, the returning Panchangam tab's own template set.
const { test, expect, phones, pages, dayPages, openApp, expectDisplayAsOracle, webViewPages, dayPanelPages, tap, tabs,
  withoutInterstitial } =
  require('../support/app');

const { panchangam, festivals, rashiphalam } = tabs;

test('each tab tapped twice opens its screen afresh', async ({ page }) => {
  // No interstitial in this run: the Rashiphalam tab opens its screen at once.
  await withoutInterstitial(page);
  await openApp(page, '2025-08-20', phones.tall);
  const events = [];
  for (const tab of [festivals, festivals, rashiphalam, rashiphalam, panchangam, panchangam]) {
    events.push('tap', ...(await tap(page, tab)));
    await expectDisplayAsOracle(page, '2025-08-20', phones.tall, events);
    const shown = await webViewPages(page);
    if (tab === festivals) expect(shown).toEqual({ festivalView: pages('festivals', 2025, 8)[0] });
    if (tab === rashiphalam) expect(shown).toEqual({ rasiwebView: pages('forecast', 'mesh')[0] });
  }
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 8, 20).tabReturn);
});

test('the Festivals page follows the shown month', async ({ page }) => {
  await openApp(page, '2024-12-10', phones.short);
  for (const [year, month] of [[2024, 12], [2025, 1], [2025, 2]]) {
    await tap(page, festivals);
    expect((await webViewPages(page)).festivalView).toBe(pages('festivals', year, month)[0]);
    await tap(page, panchangam);
    await tap(page, '[data-instance="nextMonth"]');
  }
});

test('a sign button shows that sign\'s forecast and is the one selected', async ({ page }) => {
  await withoutInterstitial(page);
  await openApp(page, '2025-05-01', phones.short);
  await tap(page, rashiphalam);
  for (const sign of ['thula', 'meena', 'mesh']) {
    await tap(page, `[data-instance="J_${sign}"]`);
    expect((await webViewPages(page)).rasiwebView).toBe(pages('forecast', sign)[0]);
    await expect(page.locator(`[data-instance="J_${sign}"]`)).toHaveAttribute('data-look', '2');
    await expect(page.locator('[data-instance^="J_"][data-look="2"]')).toHaveCount(1);
  }
});

test('a page loaded again is shown again, even when its text is the same', async ({ page }) => {
  await withoutInterstitial(page);
  await openApp(page, '2025-05-01', phones.short);
  await tap(page, rashiphalam);
  const forecast = page.frameLocator('iframe[data-instance="rasiwebView"]');
  await expect(forecast.locator('body')).toBeVisible();
  await page.evaluate(() => {
    window.forecastLoads = 0;
    document.querySelector('iframe[data-instance="rasiwebView"]').addEventListener('load', () => ++window.forecastLoads);
  });
  await tap(page, '[data-instance="J_mesh"]');
  await expect.poll(() => page.evaluate(() => window.forecastLoads)).toBe(1);
  expect((await webViewPages(page)).rasiwebView).toBe(pages('forecast', 'mesh')[0]);
});

test('a screen reader finds the controls by name and activates them', async ({ page }) => {
  await withoutInterstitial(page);
  await openApp(page, '2025-03-15', phones.tall);
  await page.getByRole('button', { name: '20వ తేదీ' }).dispatchEvent('click', { detail: 0 });
  expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 20).dayTap);
  await expect(page.getByRole('button', { name: 'తరువాతి నెల' })).toBeVisible();
  await page.getByRole('button', { name: 'రాశిఫలం' }).dispatchEvent('click', { detail: 0 });
  await page.getByRole('button', { name: 'కన్య' }).dispatchEvent('click', { detail: 0 });
  expect((await webViewPages(page)).rasiwebView).toBe(pages('forecast', 'kanya')[0]);
});
