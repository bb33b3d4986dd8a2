// What the browser checks of the report share: headless Chromium started
// with a profile of its own, a report page opened from its folder with
// every request outside it refused, and the checks counted.
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, delimiter } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

function findOnPath(name) {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const file = join(folder || '.', name);
    if (existsSync(file)) return file;
  }
  return null;
}

// Counts the checks and prints a line for each.
export class Checks {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }
  check(what, ok, detail) {
    if (ok) {
      this.passed++;
      console.log('ok - ' + what);
    } else {
      this.failed++;
      console.log('not ok - ' + what + (detail ? ': ' + detail : ''));
    }
  }
  // Prints the closing count and ends the run: status 1 when any failed.
  finish() {
    console.log(this.passed + ' passed, ' + this.failed + ' failed');
    process.exit(this.failed === 0 ? 0 : 1);
  }
}

// Runs `use(browser)` in a fresh headless Chromium; exits 77 where there
// is none.
export async function withChromium(use) {
  const chromium = findOnPath('chromium');
  if (!chromium) {
    console.error('chromium is not on PATH');
    process.exit(77);
  }
  const profile = mkdtempSync(join(tmpdir(), 'kelpran-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, args: args,
    ignoreDefaultArgs: ['--enable-automation'], userDataDir: profile,
  });
  try {
    await use(browser);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A page of `browser` for the report in `reportDir`: its `problems` collect
// console errors, script errors and any request outside the folder (which
// is refused). `open(hash)` loads index.html.
export async function reportPage(browser, reportDir, width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width: width || 1400, height: height || 900 });
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push('console: ' + message.text());
  });
  page.on('pageerror', (error) => problems.push('script: ' + error.message));
  const folderUrl = pathToFileURL(resolve(reportDir)).href + '/';
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith(folderUrl) || url.startsWith('data:')) {
      request.continue();
    } else {
      problems.push('request outside the report: ' + url);
      request.abort();
    }
  });
  page.on('requestfailed', (request) => {
    if (request.url().startsWith(folderUrl))
      problems.push('failed to load ' + request.url());
  });
  const open = (hash) => page.goto(folderUrl + 'index.html' + (hash || ''),
                                   { waitUntil: 'load' });
  return { page: page, problems: problems, open: open };
}
