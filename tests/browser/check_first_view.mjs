// Opens a kelpran --html report of a large program in headless Chromium and
// checks its first view, and a line far down reached by its anchor:
//   node check_first_view.mjs REPORT_DIR SOURCE_FILE
// Prints one line per check, the time from opening the page to its first
// view (both panes showing their first lines), and a closing "N passed,
// N failed"; exits 1 when any failed.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Checks, withChromium } from './browser_page.mjs';

const checks = new Checks();

const [reportDir, sourceFile] = process.argv.slice(2);
if (!reportDir || !sourceFile) {
  console.error('usage: node check_first_view.mjs REPORT_DIR SOURCE_FILE');
  process.exit(2);
}
const source = readFileSync(sourceFile, 'utf8').split('\n');
if (source[source.length - 1] === '') source.pop();

// The text of the lines a pane shows in its box, without number and marks.
function shownLines(page, id) {
  return page.evaluate((id) => {
    const code = document.querySelector('#' + id + ' .code');
    const box = code.getBoundingClientRect();
    return Array.from(code.querySelectorAll('.l[id]'), (l) => {
      const r = l.getBoundingClientRect();
      if (r.bottom <= box.top + 1 || r.top >= box.bottom - 1) return null;
      const text = l.cloneNode(true);
      for (const extra of text.querySelectorAll('.ln, .mk, .xr')) extra.remove();
      return { id: l.id, text: text.textContent };
    }).filter((l) => l !== null);
  }, id);
}

await withChromium(async (browser) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 900 });
  const problems = [];
  page.on('pageerror', (error) => problems.push('script: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push('console: ' + message.text());
  });
  const url = pathToFileURL(resolve(reportDir)).href + '/index.html';
  const start = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  await page.waitForSelector('#source .l[id=s1]', { timeout: 120000 });
  await page.waitForSelector('#translated .l[id=t1]', { timeout: 120000 });
  const seconds = (Date.now() - start) / 1000;
  console.log('first view shown in ' + seconds.toFixed(2) + ' s');

  const counts = await page.evaluate(() => ({
    s: kelpranPanes.s.count, t: kelpranPanes.t.count }));
  checks.check('the panes hold the ' + source.length + ' source lines and ' +
               counts.t + ' translated lines', counts.s === source.length &&
               counts.t > 0, JSON.stringify(counts));
  const first = await shownLines(page, 'source');
  checks.check('the source pane shows the program\'s first ' + first.length +
               ' lines', first.length > 10 && first.every((l, i) =>
                 l.id === 's' + (i + 1) && l.text === source[i]),
               JSON.stringify(first.slice(0, 2)));
  const translated = await shownLines(page, 'translated');
  checks.check('the translated pane shows its first lines',
               translated.length > 10 &&
               translated.every((l, i) => l.id === 't' + (i + 1)),
               JSON.stringify(translated.slice(0, 2)));

  // The last line, by its anchor: its page is loaded and it is shown.
  const last = source.length;
  await page.evaluate((n) => { location.hash = 's' + n; }, last);
  await page.waitForSelector('#s' + last + '.hit', { timeout: 20000 })
    .catch(() => {});
  const end = await shownLines(page, 'source');
  const shown = end.find((l) => l.id === 's' + last);
  checks.check('the last source line, ' + last + ', is shown by its anchor',
               shown !== undefined && shown.text === source[last - 1],
               JSON.stringify(end.slice(-2)));
  const followed = await shownLines(page, 'translated');
  checks.check('the translated pane shows what the last lines became',
               followed.length > 0 &&
               Number(followed[0].id.slice(1)) > counts.t / 2,
               JSON.stringify(followed.slice(0, 1)));
  checks.check('nothing went wrong on the page', problems.length === 0,
               problems.join('; '));
});
checks.finish();
