// What the report's checks share: headless Chromium from PATH with a fresh
// profile, and the tally of the checks.
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';
import puppeteer from 'puppeteer-core';

function findOnPath(name) {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const file = join(folder || '.', name);
    if (existsSync(file)) return file;
  }
  return null;
}

// Runs `use(browser)` with Chromium started headless on a profile of its
// own, which is removed afterwards. Exits 77 (skipped) without chromium.
export async function withChromium(use) {
  const chromium = findOnPath('chromium');
  if (!chromium) {
    console.error('chromium is not on PATH');
    process.exit(77);
  }
  const profile = mkdtempSync(join(tmpdir(), 'kelpran-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--user-data-dir=' + profile];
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

// One line per check, "ok - WHAT" or "not ok - WHAT: DETAIL"; `finish`
// prints the closing "N passed, N failed" and exits 1 when any failed.
export const checks = {
  passed: 0,
  failed: 0,
  check(what, ok, detail) {
    if (ok) {
      this.passed++;
      console.log('ok - ' + what);
    } else {
      this.failed++;
      console.log('not ok - ' + what + (detail ? ': ' + detail : ''));
    }
  },
  finish() {
    console.log(this.passed + ' passed, ' + this.failed + ' failed');
    process.exit(this.failed === 0 ? 0 : 1);
  },
};
