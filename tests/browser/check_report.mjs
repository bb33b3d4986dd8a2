// Checks a kelpran --html report in headless Chromium:
//   node check_report.mjs REPORT_DIR XREF_JSON picture|split|list
//                         [SCREENSHOT_DIR] [--source=FILE]
// REPORT_DIR holds the report, XREF_JSON the --xref-json document of the same
// run (what the page must show), picture|split|list the form the call graph
// must take: one picture, a picture per section and procedure, or the nested
// list. With SCREENSHOT_DIR, a picture of the page is left there. With
// --source, the source pane's lines must show FILE's lines with their tabs
// expanded, each word at the column the translator gives it. Prints one
// line per check and a closing "N passed, N failed"; exits 1 when any failed.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checks, reportPage, withChromium } from './browser_page.mjs';

const options = process.argv.slice(2).filter((a) => a.startsWith('--'));
const [reportDir, jsonFile, graphForm, screenshotDir] =
  process.argv.slice(2).filter((a) => !a.startsWith('--'));
const sourceOption = options.find((a) => a.startsWith('--source='));
const sourceFile = sourceOption ? sourceOption.slice('--source='.length) : null;
if (!reportDir || !jsonFile ||
    !['picture', 'split', 'list'].includes(graphForm)) {
  console.error('usage: node check_report.mjs REPORT_DIR XREF_JSON ' +
                'picture|split|list [SCREENSHOT_DIR]');
  process.exit(2);
}
const xref = JSON.parse(readFileSync(jsonFile, 'utf8'));

const checks = new Checks();
const check = checks.check.bind(checks);

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The lines of a pane in its box, as shown: number, classes, and text
// without the number and the marks.
function shownLines(page, id) {
  return page.evaluate((id) => {
    const code = document.querySelector('#' + id + ' .code');
    const box = code.getBoundingClientRect();
    return Array.from(code.querySelectorAll('.l'), (l) => {
      const r = l.getBoundingClientRect();
      if (r.bottom <= box.top + 1 || r.top >= box.bottom - 1) return null;
      const ln = l.querySelector('.ln');
      // The text alone: no number, no marks, no link shown on hovering.
      const text = l.cloneNode(true);
      for (const extra of text.querySelectorAll('.ln, .mk, .xr')) extra.remove();
      return { id: l.id, classes: l.className,
               number: ln ? ln.textContent : '', text: text.textContent };
    }).filter((l) => l !== null);
  }, id);
}

// Tabs as the source reader expands them: to the next of every 8 columns.
function expandTabs(text) {
  let out = '';
  for (const c of text) {
    if (c === '\t') out += ' '.repeat(8 - out.length % 8); else out += c;
  }
  return out;
}

// The panes: the first view, links to lines whose pages are not loaded
// yet, the panes following each other, and the source's columns.
async function checkPanes(page) {
  await page.goto(page.url().split('#')[0], { waitUntil: 'load' });
  const counts = await page.evaluate(() => ({
    s: kelpranPanes.s ? kelpranPanes.s.count : 0,
    t: kelpranPanes.t ? kelpranPanes.t.count : 0 }));
  await page.waitForSelector('#source .l[id=s1]');
  const first = await shownLines(page, 'source');
  check('the source pane shows its first lines, numbered from 1',
        first.length > 5 && first.every((l, i) => l.id === 's' + (i + 1) &&
                                        l.number === String(i + 1)),
        JSON.stringify(first.slice(0, 3)));
  if (sourceFile) {
    const lines = readFileSync(sourceFile, 'utf8').split('\n');
    const wrong = first.filter((l, i) => l.text !== expandTabs(lines[i]));
    check('the source lines show the file with its tabs expanded',
          wrong.length === 0, JSON.stringify(wrong.slice(0, 3)));
    // Each name stands at the column its expanded line gives it.
    const columns = await page.evaluate(() => {
      const out = [];
      for (const l of document.querySelectorAll('#source .l')) {
        const start = l.querySelector('.mk').getBoundingClientRect().right;
        for (const name of l.querySelectorAll('a.nm')) {
          out.push({ line: l.id, name: name.textContent,
                     left: name.getBoundingClientRect().left - start });
        }
      }
      const probe = document.createElement('span');
      probe.textContent = 'X'.repeat(100);
      document.querySelector('#source .l').appendChild(probe);
      const char = probe.getBoundingClientRect().width / 100;
      probe.remove();
      return { names: out, char: char };
    });
    const misplaced = columns.names.filter((n) => {
      const text = expandTabs(lines[Number(n.line.slice(1)) - 1]);
      const column = Math.round(n.left / columns.char);
      return text.substr(column, n.name.length) !== n.name;
    });
    check('each of the ' + columns.names.length + ' names of the first ' +
          'lines stands at its column',
          columns.names.length > 0 && misplaced.length === 0,
          JSON.stringify(misplaced.slice(0, 3)));
  }
  if (counts.t === 0) return;
  await page.waitForSelector('#translated .l[id=t1]');

  // A link to a line of a page not loaded yet: the last source line.
  const last = counts.s;
  await page.evaluate((n) => {
    const a = document.createElement('a');
    a.href = '#s' + n;
    a.id = 'link-to-last';
    document.body.appendChild(a);
  }, last);
  await page.evaluate(() => document.getElementById('link-to-last').click());
  await page.waitForSelector('#s' + last + '.hit', { timeout: 5000 }).catch(() => {});
  const lastShown = await shownLines(page, 'source');
  check('a link to the last source line (' + last + ') loads its page and ' +
        'shows it marked',
        lastShown.some((l) => l.id === 's' + last && /\bhit\b/.test(l.classes)),
        JSON.stringify(lastShown.slice(-2)));

  // Scrolling the source pane (where it can scroll): the translated pane
  // shows what the top line became, marked.
  const target = await page.evaluate(async (middle) => {
    const s = kelpranPanes.s;
    if (s.code.scrollHeight <= s.code.clientHeight + s.lineHeight) return null;
    // From the top, so that the offset changes wherever the pane stood.
    s.code.scrollTop = 0;
    await new Promise((done) => setTimeout(done, 100));
    s.code.scrollTop = (middle - 1) * s.lineHeight;
    await new Promise((done) => setTimeout(done, 100));
    const top = s.topLine();
    await new Promise((done) => s.loadLines(top, top + 200, done));
    for (let n = top; n < top + 200 && n <= s.count; n++) {
      if (s.counterpart(n)[0] > 0) return n;
    }
    return 0;
  }, Math.floor(counts.s / 2));
  if (target !== null) {
    await page.waitForFunction((n) => Array.from(
      document.querySelectorAll('#translated .l.follow .ln'))
      .some((ln) => ln.textContent === String(n)), { timeout: 5000 }, target)
      .catch(() => {});
    const followed = (await shownLines(page, 'translated'))
      .filter((l) => /\bfollow\b/.test(l.classes));
    check('scrolling the source pane to line ' + target + ' shows the lines ' +
          'it became in the translated pane, marked',
          target > 0 && followed.length > 0 &&
          followed.every((l) => l.number === String(target)),
          JSON.stringify(followed.slice(0, 3)));
  }

  // Clicking a source line selects it and the lines it became.
  const clicked = await page.evaluate(() => {
    const box = document.querySelector('#source .code').getBoundingClientRect();
    for (const l of document.querySelectorAll('#source .l[id]')) {
      const r = l.getBoundingClientRect();
      const n = Number(l.id.slice(1));
      if (r.top > box.top + 100 && r.bottom < box.bottom &&
          kelpranPanes.s.counterpart(n)[0] > 0) {
        return { n: n, x: r.right - 5, y: r.top + r.height / 2 };
      }
    }
    return null;
  });
  if (clicked) {
    await page.mouse.click(clicked.x, clicked.y);
    await sleep(300);
    const selected = (await shownLines(page, 'translated'))
      .filter((l) => /\bsel\b/.test(l.classes));
    const source = (await shownLines(page, 'source'))
      .filter((l) => /\bsel\b/.test(l.classes));
    check('clicking source line ' + clicked.n + ' marks it and shows the ' +
          'lines it became, marked',
          source.length === 1 && source[0].id === 's' + clicked.n &&
          selected.length > 0 &&
          selected.every((l) => l.number === String(clicked.n)),
          JSON.stringify({ source: source, selected: selected.slice(0, 3) }));
  }

  // Clicking a translated line selects it and the source line it came from.
  const clickedBack = await page.evaluate(() => {
    const box = document.querySelector('#translated .code').getBoundingClientRect();
    for (const l of document.querySelectorAll('#translated .l[id]')) {
      const r = l.getBoundingClientRect();
      const n = Number(l.id.slice(1));
      if (r.top > box.top + 100 && r.bottom < box.bottom &&
          kelpranPanes.t.counterpart(n)[0] > 0) {
        return { n: n, source: kelpranPanes.t.counterpart(n)[0],
                 x: r.right - 5, y: r.top + r.height / 2 };
      }
    }
    return null;
  });
  if (clickedBack) {
    await page.mouse.click(clickedBack.x, clickedBack.y);
    await page.waitForSelector('#source .l.sel[id=s' + clickedBack.source + ']',
                               { timeout: 5000 }).catch(() => {});
    const source = (await shownLines(page, 'source'))
      .filter((l) => /\bsel\b/.test(l.classes));
    const selected = (await shownLines(page, 'translated'))
      .filter((l) => /\bsel\b/.test(l.classes));
    check('clicking translated line ' + clickedBack.n + ' marks it and shows ' +
          'source line ' + clickedBack.source + ', marked',
          selected.length === 1 && selected[0].id === 't' + clickedBack.n &&
          source.length === 1 && source[0].id === 's' + clickedBack.source,
          JSON.stringify({ selected: selected, source: source }));
  }

  // And the other way: scrolling the translated pane shows the source line
  // its top line came from.
  const back = await page.evaluate(async () => {
    const t = kelpranPanes.t;
    if (t.code.scrollHeight <= t.code.clientHeight + t.lineHeight) return null;
    t.code.scrollTop = 0;
    await new Promise((done) => setTimeout(done, 100));
    t.code.scrollTop = (Math.floor(t.count / 3) - 1) * t.lineHeight;
    await new Promise((done) => setTimeout(done, 100));
    const top = t.topLine();
    await new Promise((done) => t.loadLines(top, top + 200, done));
    for (let m = top; m < top + 200 && m <= t.count; m++) {
      if (t.counterpart(m)[0] > 0) return { line: m, source: t.counterpart(m)[0] };
    }
    return { line: top, source: 0 };
  });
  if (back) {
    await page.waitForFunction((n) => document.querySelector(
      '#source .l.follow[id=s' + n + ']'), { timeout: 5000 }, back.source)
      .catch(() => {});
    const shown = (await shownLines(page, 'source'))
      .filter((l) => /\bfollow\b/.test(l.classes));
    check('scrolling the translated pane to line ' + back.line +
          ' shows source line ' + back.source + ', marked',
          shown.length === 1 && shown[0].id === 's' + back.source,
          JSON.stringify(shown));
  }
}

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

  // A table whose rows are pages of their own is filled when it comes into
  // view.
  if (await page.$('#xref-table tbody[data-pages]')) {
    // Counted in the page as written: the table may already be filling
    // when it is near enough to the view at the page's opening.
    const written = readFileSync(join(reportDir, 'index.html'), 'utf8');
    const before = await page.evaluate((html) => new DOMParser()
      .parseFromString(html, 'text/html')
      .querySelectorAll('#xref-table tbody tr').length, written);
    await page.$eval('#xref-table', (table) => table.scrollIntoView());
    await page.waitForSelector('#xref-table tbody:not([data-pages])',
                               { timeout: 20000 }).catch(() => {});
    const after = await page.$$eval('#xref-table tbody tr', (r) => r.length);
    check('the table, its rows pages of their own, is filled when it comes ' +
          'into view (' + after + ' rows)', before === 0 && after > 0,
          JSON.stringify({ before: before, after: after }));
  }

  // Every link of the page, SVG ones too, and of every line of the panes
  // (each page loaded), leads to an anchor there is: a line of a pane, or
  // an element of the page.
  const links = await page.evaluate(async () => {
    const panes = kelpranPanes;
    for (const pane of Object.values(panes)) {
      await new Promise((done) => pane.loadLines(1, pane.count, done));
    }
    const bad = [];
    let count = 0;
    let lineLinks = 0;
    function checkLink(href) {
      count++;
      if (!href.startsWith('#')) { bad.push(href); return; }
      const line = /^#([st])(\d+)$/.exec(href);
      if (line) {
        const pane = panes[line[1]];
        const n = Number(line[2]);
        if (!pane || n < 1 || n > pane.count) bad.push(href);
      } else if (!document.getElementById(href.slice(1))) {
        bad.push(href);
      }
    }
    for (const a of document.querySelectorAll('a')) {
      const href = a.getAttribute('href') || a.getAttribute('xlink:href');
      if (href !== null) checkLink(href);
    }
    for (const pane of Object.values(panes)) {
      for (let n = 1; n <= pane.count; n++) {
        for (const found of pane.lineHtml(n).matchAll(/href="([^"]*)"/g)) {
          lineLinks++;
          checkLink(found[1]);
        }
      }
    }
    return { count: count, lineLinks: lineLinks, bad: bad };
  });
  check('every one of ' + links.count + ' links (' + links.lineLinks +
        ' of them in the panes\' lines) leads to an existing anchor',
        links.count > 0 && links.lineLinks > 0 && links.bad.length === 0,
        links.bad.slice(0, 10).join(' '));

  await checkPanes(page);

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

  // A graph too large for the page is loaded when it comes into view, and
  // the graph's script then starts its view.
  await page.goto('about:blank');
  await open();
  const apart = await page.$('#graph .graph-frame[data-page]');
  if (apart) {
    // The page as written holds none of the graph: counted in its own text,
    // since the page may already be fetching the graph when the frame is
    // near enough to the view at its opening.
    const written = readFileSync(join(reportDir, 'index.html'), 'utf8');
    const before = await page.evaluate((html) => new DOMParser()
      .parseFromString(html, 'text/html')
      .querySelectorAll('#graph .graph-frame a').length, written);
    await page.$eval('#graph', (section) => section.scrollIntoView());
    await page.waitForSelector('#graph .graph-frame:not([data-page])',
                               { timeout: 10000 }).catch(() => {});
    const after = await page.$$eval('#graph .graph-frame a', (a) => a.length);
    check('the graph, a page of its own, is loaded when it comes into view (' +
          after + ' links)', before === 0 && after > 0,
          JSON.stringify({ before: before, after: after }));
    if (graphForm !== 'list') {
      await page.waitForFunction(() => {
        const view = document.getElementById('graph-view');
        return view && view.dataset.started && view.querySelector('svg');
      }, { timeout: 10000 }).catch(() => {});
      const view = await page.evaluate(() => {
        const v = document.getElementById('graph-view');
        return v ? { started: v.dataset.started || '', live: v.classList.contains('live'),
                     boxes: v.querySelectorAll('svg g.node').length } : null;
      });
      check('the graph loaded from its page has its view started, showing a ' +
            'picture', view !== null && view.started === '1' && view.live &&
            view.boxes > 0, JSON.stringify(view));
    }
  }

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
    // A fresh page, not the one the checks scrolled.
    await page.goto('about:blank');
    await open('#program');
    // A source line selected, with the lines it became marked beside it.
    await page.waitForSelector('#source .l[id=s19]');
    const line = await page.$eval('#source .l[id=s19]', (l) => {
      const r = l.getBoundingClientRect();
      return { x: r.right - 20, y: r.top + r.height / 2 };
    });
    await page.mouse.click(line.x, line.y);
    await sleep(300);
    await page.screenshot({ path: join(screenshotDir, 'report.png') });
  }
  check('nothing went wrong on the page while it was used',
        problems.length === 0, problems.join('; '));
});
checks.finish();
