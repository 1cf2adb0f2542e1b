// Pictures of every screen at the phone sizes, kept as artefacts of the run
// (build/browser-artifacts/screens) for a person to look at.
const { test, expect, phones, openApp, tap, artifact } = require('../support/app');

const screens = [
  { name: 'panchangam', open: async () => {} },
  { name: 'festivals', open: (page) => tap(page, '[role="button"][aria-label="పండుగలు"]') },
  { name: 'rashiphalam', open: (page) => tap(page, '[role="button"][aria-label="రాశిఫలం"]') },
];

for (const [size, viewport] of Object.entries({ ...phones, tablet: { width: 800, height: 1280 } }))
  for (const screen of screens)
    test(`${screen.name} at ${size} size`, async ({ page }) => {
      await page.route('**/creatives/interstitial.svg', (route) => route.fulfill({ status: 404 }));
      await openApp(page, '2025-03-15', viewport);
      await screen.open(page);
      await expect(page.locator('iframe')).toHaveCount(screen.name === 'panchangam' ? 3 : 1);
      await page.evaluate(() => document.fonts.ready);
      await page.screenshot({ path: artifact(`${screen.name}-${size}.png`) });
    });
