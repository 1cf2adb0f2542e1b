// Pictures of every screen at the phone sizes, kept as artefacts of the run
// (build/browser-artifacts/screens) for a person to look at. With
// PANCHANG_DOCS_DIR set, the small phone's pictures also go there, for the
// README.
const path = require('path');
const { test, expect, phones, openApp, artifact, screens, withoutInterstitial } = require('../support/app');

for (const [size, viewport] of Object.entries({ ...phones, tablet: { width: 800, height: 1280 } }))
  for (const screen of screens)
    test(`${screen.name} at ${size} size`, async ({ page }) => {
      await withoutInterstitial(page);
      await openApp(page, '2025-03-15', viewport);
      await screen.open(page);
      const frames = page.locator('iframe');
      await expect(frames).toHaveCount(screen.name === 'panchangam' ? 3 : 1);
      // A long page may still be loading into its web view.
      for (let i = 0; i < await frames.count(); ++i)
        await expect(page.frameLocator('iframe').nth(i).locator('body')).not.toBeEmpty();
      await page.evaluate(() => document.fonts.ready);
      await page.screenshot({ path: artifact(`${screen.name}-${size}.png`) });
      if (process.env.PANCHANG_DOCS_DIR && size === 'short')
        await page.screenshot({ path: path.join(process.env.PANCHANG_DOCS_DIR, `${screen.name}.png`) });
    });
