// Checks a kelpran --html report in headless Chromium:
//   node check_report.mjs REPORT_DIR XREF_JSON picture|split|list [SCREENSHOT_DIR]
// REPORT_DIR holds the report, XREF_JSON the --xref-json document of the same
// run (what the page must show), picture|split|list the form the call graph
// must take: one picture, a picture per section and procedure, or the nested
// list. With SCREENSHOT_DIR, a picture of the page is left there. Prints one
// line per check and a closing "N passed, N failed"; exits 1 when any failed.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checks, reportPage, withChromium } from './browser_page.mjs';

const [reportDir, jsonFile, graphForm, screenshotDir] = process.argv.slice(2);
if (!reportDir || !jsonFile ||
    !['picture', 'split', 'list'].includes(graphForm)) {
  console.error('usage: node check_report.mjs REPORT_DIR XREF_JSON ' +
                'picture|split|list [SCREENSHOT_DIR]');
  process.exit(2);
}
const xref = JSON.parse(readFileSync(jsonFile, 'utf8'));

const checks = new Checks();
const check = checks.check.bind(checks);

await withChromium(async (browser) => {
  const { page, problems, open } = await reportPage(browser, reportDir);
  await open();

  check('the page loads without console errors or outside requests',
        problems.length === 0, problems.join('; '));
  const loaded = await page.evaluate(() => ({
    style: getComputedStyle(document.body).marginTop,
    script: document.getElementById('filter-count').textContent,
  }));
  check('the style and the script are loaded',
        loaded.style === '0px' && / rows$/.test(loaded.script),
        JSON.stringify(loaded));

  // Every link of the page, SVG ones too, leads to an anchor there is.
  const links = await page.evaluate(() => {
    const bad = [];
    let count = 0;
    for (const a of document.querySelectorAll('a')) {
      const href = a.getAttribute('href') ||
        a.getAttributeNS('http://www.w3.org/1999/xlink', 'href');
      if (href === null) continue;
      count++;
      if (!href.startsWith('#') || !document.getElementById(href.slice(1)))
        bad.push(href);
    }
    return { count: count, bad: bad };
  });
  check('every one of ' + links.count + ' links leads to an existing anchor',
        links.count > 0 && links.bad.length === 0,
        links.bad.slice(0, 10).join(' '));

  // Each name of the document: its rows are one per kind it occurs as.
  const kindsOf = (name) => new Set(name.occurrences.map((o) => o[2])).size;
  const totalRows = xref.names.reduce((sum, n) => sum + kindsOf(n), 0);
  const shown = () => page.$$eval('#xref-table tbody tr:not([hidden])',
    (rows) => rows.map((r) => ({ name: r.dataset.name, class: r.dataset.class,
                                 kind: r.dataset.kind })));
  check('the table has a row per name and kind',
        (await shown()).length === totalRows);

  async function filterByName(text, whole) {
    await page.$eval('#filter-whole', (box, on) => {
      if (box.checked !== on) box.click();
    }, whole);
    await page.$eval('#filter-name', (box) => { box.value = ''; });
    await page.type('#filter-name', text);
  }
  // A data name, a paragraph and a name that is part of another, where the
  // program has them.
  const picks = [];
  const dataName = xref.names.find((n) => n.class === 'data');
  if (dataName) picks.push(dataName);
  const paragraph = xref.names.find((n) => n.class === 'paragraph');
  if (paragraph) picks.push(paragraph);
  const part = xref.names.find((n) => n.name.length > 3 &&
    xref.names.some((m) => m !== n && m.name.includes(n.name)));
  if (part) picks.push(part);
  for (const name of picks) {
    await filterByName(name.name, true);
    const rows = await shown();
    check('filtering by the whole name ' + name.name + ' shows only its ' +
          kindsOf(name) + ' rows',
          rows.length === kindsOf(name) &&
          rows.every((r) => r.name === name.name.toUpperCase()),
          JSON.stringify(rows.slice(0, 5)));
  }
  if (part) {
    await filterByName(part.name.toLowerCase(), false);
    const rows = await shown();
    const expected = xref.names.filter((n) => n.name.includes(part.name))
      .reduce((sum, n) => sum + kindsOf(n), 0);
    check('filtering by part of a name (' + part.name.toLowerCase() +
          ') shows every name that holds it',
          rows.length === expected &&
          rows.every((r) => r.name.includes(part.name.toUpperCase())));
  }
  await filterByName('', false);
  await page.select('#filter-class', 'data');
  await page.select('#filter-kind', 'modification');
  {
    const rows = await shown();
    const expected = xref.names.filter((n) => n.class === 'data' &&
      n.occurrences.some((o) => o[2] === 'modification')).length;
    check('filtering by class and kind shows the ' + expected +
          ' data modification rows',
          rows.length === expected && rows.every((r) =>
            r.class === 'data' && r.kind === 'modification'));
  }
  // A link to an entry the filters hide shows it again.
  const hiddenEntry = await page.$eval('#xref-table tbody tr[hidden][id]',
                                       (row) => row.id).catch(() => null);
  if (hiddenEntry) {
    await page.evaluate((id) => { location.hash = id; }, hiddenEntry);
    await page.waitForFunction((id) => !document.getElementById(id).hidden,
                               { timeout: 2000 }, hiddenEntry).catch(() => {});
    check('a link to a hidden entry clears the filters',
          await page.$eval('#' + hiddenEntry, (row) => !row.hidden));
  }
  await page.select('#filter-class', '');
  await page.select('#filter-kind', '');

  // A name's occurrence copied from a copybook: its row names the copybook
  // and the line there beside the line of the COPY.
  {
    const macroFiles = new Set(xref.macro_calls.map((c) => c.file));
    const copied = [];
    for (const n of xref.names)
      for (const o of n.occurrences)
        if (o[3] !== 0 && o[4] !== null && !macroFiles.has(xref.files[o[3]]))
          copied.push({ name: n.name.toUpperCase(), kind: o[2],
                        place: '(' + xref.files[o[3]] + ':' + o[4] + ')' });
    if (copied.length > 0) {
      const cells = await page.$$eval('#xref-table tbody tr', (rows) =>
        rows.map((r) => ({ name: r.dataset.name, kind: r.dataset.kind,
                           lines: r.querySelector('td.lines').textContent })));
      const unshown = copied.filter((c) => !cells.some((cell) =>
        cell.name === c.name && cell.kind === c.kind &&
        cell.lines.includes(c.place)));
      check('each of the ' + copied.length + ' occurrences from a copybook ' +
            'names its copybook and line', unshown.length === 0,
            unshown.map((c) => c.name + ' ' + c.place).join(' '));
    }
  }

  // Sorting: by name descending after two clicks, by first line ascending.
  await page.click('th button[data-key=name]');
  await page.click('th button[data-key=name]');
  const names = await page.$$eval('#xref-table tbody tr',
                                  (rows) => rows.map((r) => r.dataset.name));
  check('sorting by name twice puts the names in descending order',
        names.every((n, i) => i === 0 || names[i - 1] >= n));
  await page.click('th button[data-key=line]');
  const lines = await page.$$eval('#xref-table tbody tr',
    (rows) => rows.map((r) => Number(r.dataset.line)));
  check('sorting by line puts the first lines in ascending order',
        lines.every((n, i) => i === 0 || lines[i - 1] <= n));

  // The call graph: a box for every paragraph, and a frame for every
  // procedure and every section outside them. Where there is a picture per
  // group the list below the view holds them all.
  const graph = await page.evaluate(() => {
    const picture = document.querySelector('#graph .graph.picture:not(.split) svg');
    const split = document.querySelector('#graph .graph.split');
    const list = document.querySelector('#graph .graph-list');
    const boxes = picture
      ? Array.from(picture.querySelectorAll('g.node'))
        .filter((g) => /^g\d+$/.test(g.id)).map((g) => ({
          name: g.querySelector('text').textContent,
          linked: g.querySelector('a') !== null }))
      : Array.from(document.querySelectorAll('.graph-list a.node:not(.group-box)'),
        (a) => ({ name: a.textContent, linked: true }));
    const frames = picture
      ? Array.from(picture.querySelectorAll('g.cluster'),
        (g) => g.querySelector('text').textContent)
      : Array.from(document.querySelectorAll('.graph-list a.group-box'),
        (a) => a.textContent);
    return { form: picture ? 'picture' : split ? 'split' : list ? 'list' : 'none',
             boxes: boxes, frames: frames,
             how: document.querySelector('#graph .how').textContent };
  });
  check('the call graph is a ' + graphForm + ' (' + graph.how + ')',
        graph.form === graphForm, graph.form);
  const boxNames = graph.boxes.map((b) => b.name);
  const missing = xref.paragraphs.filter((p) => !boxNames.includes(p.name));
  check('the graph has a box for each of the ' + xref.paragraphs.length +
        ' paragraphs, each a link',
        graph.boxes.length === xref.paragraphs.length && missing.length === 0 &&
        graph.boxes.every((b) => b.linked),
        missing.map((p) => p.name).join(' '));
  const groups = new Set();
  for (const p of xref.paragraphs) {
    if (p.procedure !== null) {
      const procedure = xref.procedures[p.procedure];
      groups.add(procedure.kind + ' ' + procedure.name);
    } else if (p.in_section !== null) {
      groups.add(xref.paragraphs[p.in_section].name + ' SECTION');
    }
  }
  const frames = graph.frames.filter((f) => f !== 'Outside every section');
  const missingFrames = [...groups].filter((g) => !frames.includes(g));
  check('the graph frames each of the ' + xref.procedures.length +
        ' procedures and the sections outside them (' + groups.size +
        ' frames)',
        frames.length === groups.size && missingFrames.length === 0,
        missingFrames.join(' ') + ' / ' + frames.slice(0, 5).join(' '));

  if (screenshotDir) {
    await open('#program');
    await page.screenshot({ path: join(screenshotDir, 'report.png') });
  }
  check('nothing went wrong on the page while it was used',
        problems.length === 0, problems.join('; '));
});
checks.finish();
