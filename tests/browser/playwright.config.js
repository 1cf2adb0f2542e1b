// The browser tests run against the built site, served on loopback, in the
// Chromium found on PATH (no browser is downloaded).
const { defineConfig } = require('@playwright/test');
const { execFileSync } = require('child_process');
const path = require('path');

const chromium = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const port = Number(process.env.PANCHANG_TEST_PORT || 8181);
const site = process.env.PANCHANG_SITE_DIR || path.join(__dirname, '../../build-web/site');

module.exports = defineConfig({
  testDir: 'specs',
  outputDir: path.join(process.env.PANCHANG_ARTIFACTS || path.join(__dirname, '../../build/browser-artifacts'), 'results'),
  fullyParallel: true,
  workers: 4,
  timeout: 60_000,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    launchOptions: {
      executablePath: chromium,
      args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run'],
    },
  },
  webServer: {
    command: `/usr/bin/python3 ${path.join(__dirname, '../../scripts/serve_site.py')} ${site} ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
  },
});
