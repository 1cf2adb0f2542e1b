// The house advertisements: the banner across the bottom, and the
// interstitial that the Rashiphalam tab shows once it is ready, whose Close
// opens the Rashiphalam screen on Mesh.
const { test, expect, phones, pages, openApp, expectDisplayAsOracle, webViewPages, tap, artifact, tabs } =
  require('../support/app');

const { rashiphalam } = tabs;

for (const [size, viewport] of Object.entries(phones))
  test(`banner, then interstitial ready, shown, closed at ${size} size`, async ({ page }) => {
    const interstitialLoaded = page.waitForResponse('**/creatives/interstitial.svg');
    await openApp(page, '2025-03-15', viewport);
    await interstitialLoaded;

    const banner = page.locator('img.banner');
    await expect(banner).toBeVisible();
    expect(await banner.boundingBox()).toEqual({ x: 0, y: viewport.height - 50, width: viewport.width, height: 50 });

    const events = ['banner', 'interstitial'];
    events.push('tap', ...(await tap(page, rashiphalam)));
    const close = page.getByRole('button', { name: 'Close' });
    await expect(close).toBeVisible();
    await expectDisplayAsOracle(page, '2025-03-15', viewport, events);
    expect(await webViewPages(page)).toEqual({});
    await page.screenshot({ path: artifact(`interstitial-${size}.png`) });

    // Taps on the advertisement never reach the app beneath it.
    await page.mouse.click(viewport.width / 2, viewport.height / 2);
    await close.click();
    events.push('close');
    await expect(close).toBeHidden();
    await expectDisplayAsOracle(page, '2025-03-15', viewport, events);
    expect(await webViewPages(page)).toEqual({ rasiwebView: pages('forecast', 'mesh')[0] });
    await expect(page.locator('[data-instance="J_mesh"]')).toHaveAttribute('data-look', '2');

    // Used up: the tab now opens the screen at once.
    await tap(page, tabs.panchangam);
    await tap(page, rashiphalam);
    await expect(close).toBeHidden();
    expect(await webViewPages(page)).toEqual({ rasiwebView: pages('forecast', 'mesh')[0] });
  });

test('a banner creative that fails leaves the bottom of the grid to the app', async ({ page }) => {
  await page.route('**/creatives/banner.svg', (route) => route.fulfill({ status: 500 }));
  await openApp(page, '2025-03-15', phones.tall);
  await expect(page.locator('img.banner')).toBeHidden();
  await expectDisplayAsOracle(page, '2025-03-15', phones.tall);
});
