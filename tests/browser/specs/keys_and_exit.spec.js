// Back, menu and search each end the app: it stops drawing, probing and
// answering, the page says it has closed, and a reload starts afresh.
const { test, expect, phones, dayPages, openApp, dayPanelPages } = require('../support/app');

// Playwright's keyboard has no search key; Chromium's input layer does.
async function browserSearch(page) {
  const cdp = await page.context().newCDPSession(page);
  const key = { key: 'BrowserSearch', code: 'BrowserSearch', windowsVirtualKeyCode: 170 };
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
}

const exits = [
  { name: 'back (Escape)', press: (page) => page.keyboard.press('Escape') },
  { name: 'menu (ContextMenu)', press: (page) => page.keyboard.press('ContextMenu') },
  { name: 'search (BrowserSearch)', press: browserSearch },
  { name: 'the browser\'s back button', press: (page) => page.goBack() },
];

for (const { name, press } of exits)
  test(`${name} ends the app`, async ({ page }) => {
    const probes = [];
    page.on('request', (r) => { if (r.url().startsWith('http://127.0.0.1:9/')) probes.push(Date.now()); });
    await openApp(page, '2025-03-15', phones.tall);
    await page.keyboard.press('a');  // any other key does nothing
    await expect(page.locator('iframe')).toHaveCount(3);

    await expect.poll(() => probes.length, 'the monitor probes while the app runs').toBeGreaterThan(0);
    await press(page);
    await expect(page.getByText('యాప్ మూసివేయబడింది')).toBeVisible();
    await expect(page.locator('.surface, iframe, img.banner')).toHaveCount(0);
    const probesAtExit = probes.length;
    await page.mouse.click(200, 300);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(2200);
    expect(probes.length, 'no probe after the exit').toBe(probesAtExit);
    expect(page.errors).toEqual([]);

    await page.reload();
    await expect(page.locator('iframe')).toHaveCount(3);
    expect(await dayPanelPages(page)).toEqual(dayPages(2025, 3, 15).dayTap);
  });
