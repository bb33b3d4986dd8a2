// Checks the call graph's view of a kelpran --html report in headless
// Chromium:
//   node check_graph.mjs REPORT_DIR XREF_JSON picture|split [SCREENSHOT]
// REPORT_DIR holds the report, XREF_JSON the --xref-json document of the same
// run; picture|split says whether the graph is one picture or a picture per
// section and procedure. The first view must show boxes whose names can be
// read, each titled with its name and lines; the buttons, the wheel and the
// keys zoom, dragging and the arrow keys move the picture, Fit fits it
// again; the find box centres and marks the paragraph named, says when
// nothing matches and steps through several matches; so does the address
// of a paragraph's entry ("#g" and its index); a box's link leads to its
// source line; ambiguous arrows are drawn dashed and titled. Where the graph
// is split, a box of another group and a group's "picture" button show that
// group; a graph put into the page later starts its view when it arrives,
// as a large graph does that the page loads from a page of its own when it
// comes into view.
// With SCREENSHOT, the first view is left there as a PNG. Prints one
// line per check and a closing "N passed, N failed".
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checks, reportPage, withChromium } from './browser_page.mjs';

const [reportDir, jsonFile, form, screenshot] = process.argv.slice(2);
if (!reportDir || !jsonFile || !['picture', 'split'].includes(form)) {
  console.error('usage: node check_graph.mjs REPORT_DIR XREF_JSON ' +
                'picture|split [SCREENSHOT]');
  process.exit(2);
}
const xref = JSON.parse(readFileSync(jsonFile, 'utf8'));
// A large graph is not in the page but in a page of its own.
const apart = readFileSync(join(reportDir, 'index.html'), 'utf8')
  .includes('<div class="graph-frame" data-page="');
const split = form === 'split';
const boxPrefix = split ? 'gn' : 'g';
const checks = new Checks();
const check = checks.check.bind(checks);

// The title of the group paragraph `index` stands in, as the page gives it.
function groupTitle(index) {
  const p = xref.paragraphs[index];
  if (p.procedure !== null) {
    const procedure = xref.procedures[p.procedure];
    return procedure.kind + ' ' + procedure.name;
  }
  if (p.in_section !== null)
    return xref.paragraphs[p.in_section].name + ' SECTION';
  return 'Outside every section';
}
const named = (name) => xref.paragraphs.filter((p) => p.name === name).length;

// What the view shows: its scale, its middle, and the boxes wholly inside
// it with the height their names are drawn at.
function viewState() {
  const view = document.getElementById('graph-view');
  const frame = view.getBoundingClientRect();
  const boxes = [];
  for (const box of view.querySelectorAll('g.node')) {
    const r = box.getBoundingClientRect();
    if (r.left >= frame.left && r.right <= frame.right &&
        r.top >= frame.top && r.bottom <= frame.bottom) {
      boxes.push({ id: box.id, width: r.width,
                   x: r.left + r.width / 2, y: r.top + r.height / 2,
                   text: box.querySelector('text').getBoundingClientRect().height });
    }
  }
  return {
    scale: Number(view.dataset.scale),
    middle: { x: frame.left + frame.width / 2, y: frame.top + frame.height / 2 },
    inWindow: frame.top >= 0 && frame.bottom <= window.innerHeight,
    boxes: boxes,
    caption: document.getElementById('graph-caption').textContent,
    status: document.getElementById('graph-status').textContent,
    missing: document.getElementById('graph-status').classList.contains('missing'),
    found: Array.from(view.querySelectorAll('g.node.found'), (g) => g.id),
    hash: location.hash,
  };
}

const near = (a, b, within) => Math.abs(a - b) <= within;

await withChromium(async (browser) => {
  const report = await reportPage(browser, reportDir);
  const { page, problems } = report;
  // Opens the page and waits for the graph's view to start: at once, or
  // once a graph in a page of its own has come.
  const open = async (hash) => {
    await report.open(hash);
    await page.waitForSelector('#graph-view[data-started]', { timeout: 10000 })
      .catch(() => {});
  };
  const state = () => page.evaluate(viewState);
  const boxAt = (s, id) => s.boxes.find((b) => b.id === id);
  await open('#graph');

  // The first view.
  const first = await state();
  check('the first view lies in the window and shows ' + first.boxes.length +
        ' boxes', first.inWindow && first.boxes.length > 0,
        JSON.stringify(first).slice(0, 300));
  check('their names are drawn at least 9 pixels high',
        first.boxes.length > 0 && first.boxes.every((b) => b.text >= 9),
        first.boxes.map((b) => b.text.toFixed(1)).join(' '));
  if (split) {
    check('the first picture is the group the program starts in (' +
          groupTitle(0) + ')', first.caption.startsWith(groupTitle(0) + ', '),
          first.caption);
  }
  if (screenshot) await page.screenshot({ path: screenshot });
  const titles = await page.evaluate((prefix) => ({
    boxes: Array.from(document.querySelectorAll('#graph-view g.node'))
      .filter((g) => new RegExp('^' + prefix + '\\d+$').test(g.id))
      .map((g) => ({ index: Number(g.id.slice(prefix.length)),
                     title: g.querySelector('title').textContent })),
    graph: document.querySelectorAll('#graph-view g.graph > title').length,
  }), boxPrefix);
  const wrongTitles = titles.boxes.filter((b) => {
    const p = xref.paragraphs[b.index];
    const lines = p.first_line === p.last_line ? 'line ' + p.first_line
      : 'lines ' + p.first_line + '-' + p.last_line;
    return b.title !== p.name + (p.section ? ' SECTION, ' : ', ') + lines;
  });
  check('each of the ' + titles.boxes.length + ' boxes is titled with its ' +
        'name and lines, the picture itself not at all',
        titles.boxes.length > 0 && wrongTitles.length === 0 &&
        titles.graph === 0, JSON.stringify(wrongTitles.slice(0, 3)));

  // Zooming by the buttons and the wheel, and fitting again.
  const measured = first.boxes[0];
  await page.click('#graph-zoom-in');
  let now = await state();
  const grown = boxAt(now, measured.id);
  check('+ zooms in by a quarter',
        near(now.scale, first.scale * 1.25, 0.001) &&
        (!grown || near(grown.width, measured.width * 1.25, 1)),
        first.scale + ' -> ' + now.scale);
  await page.click('#graph-zoom-out');
  await page.click('#graph-zoom-out');
  now = await state();
  check('- zooms out', near(now.scale, first.scale * 1.25 * 0.64, 0.001),
        String(now.scale));
  await page.mouse.move(first.middle.x, first.middle.y);
  const beforeWheel = now.scale;
  await page.mouse.wheel({ deltaY: -200 });
  await page.waitForFunction((s) =>
    Number(document.getElementById('graph-view').dataset.scale) !== s,
  { timeout: 2000 }, beforeWheel).catch(() => {});
  now = await state();
  check('the wheel zooms', now.scale > beforeWheel * 1.2,
        beforeWheel + ' -> ' + now.scale);
  await page.click('#graph-fit');
  now = await state();
  check('Fit shows the picture as it first was',
        near(now.scale, first.scale, 0.0001) &&
        near(boxAt(now, measured.id).x, measured.x, 0.5), String(now.scale));

  // The keys, with the view focused.
  await page.focus('#graph-view');
  await page.keyboard.press('+');
  now = await state();
  check('+ on the focused view zooms in',
        near(now.scale, first.scale * 1.25, 0.001), String(now.scale));
  await page.keyboard.press('0');
  await page.keyboard.press('ArrowRight');
  now = await state();
  const shifted = boxAt(now, measured.id);
  check('0 fits again and an arrow key moves the picture',
        near(now.scale, first.scale, 0.0001) && shifted &&
        near(shifted.x, measured.x - 60, 1) && near(shifted.y, measured.y, 1),
        JSON.stringify(shifted));
  await page.keyboard.press('0');

  // Dragging from a box moves the picture and does not follow its link.
  await page.mouse.move(measured.x, measured.y);
  await page.mouse.down();
  await page.mouse.move(measured.x + 60, measured.y + 20, { steps: 4 });
  await page.mouse.move(measured.x + 120, measured.y + 40, { steps: 4 });
  await page.mouse.up();
  now = await state();
  const moved = boxAt(now, measured.id);
  check('dragging moves the picture with the pointer',
        moved && near(moved.x, measured.x + 120, 1) &&
        near(moved.y, measured.y + 40, 1), JSON.stringify(moved));
  check('a drag that starts on a box does not follow its link',
        now.hash === '#graph', now.hash);

  // Finding a paragraph: one whose name no other has, in a group other
  // than the first where the graph is split.
  async function find(text) {
    await page.$eval('#graph-find', (box) => { box.value = ''; });
    await page.type('#graph-find', text);
    await page.keyboard.press('Enter');
    return state();
  }
  const targetIndex = xref.paragraphs.findIndex((p, i) =>
    named(p.name) === 1 && (!split || groupTitle(i) !== groupTitle(0)) &&
    i > xref.paragraphs.length / 2);
  const target = xref.paragraphs[targetIndex];
  now = await find(target.name.toLowerCase());
  const foundBox = boxAt(now, boxPrefix + targetIndex);
  check('finding ' + target.name + ' marks its box alone',
        now.found.length === 1 && now.found[0] === boxPrefix + targetIndex,
        now.found.join(' '));
  check('and centres it in the view, its name readable',
        foundBox && near(foundBox.x, now.middle.x, 2) &&
        near(foundBox.y, now.middle.y, 2) && foundBox.text >= 9,
        JSON.stringify(foundBox) + ' ' + JSON.stringify(now.middle));
  check('the status names it', now.status === target.name, now.status);
  if (split) {
    check('the view shows its group\'s picture (' + groupTitle(targetIndex) +
          ')', now.caption.startsWith(groupTitle(targetIndex) + ', '),
          now.caption);
  }
  now = await find('NO-SUCH-PARAGRAPH');
  check('a name nothing matches is said so',
        now.status === 'No paragraph matches NO-SUCH-PARAGRAPH' && now.missing,
        now.status);
  const common = xref.paragraphs.find((p) => named(p.name) > 1);
  if (common) {
    const count = named(common.name);
    const one = await find(common.name);
    await page.keyboard.press('Enter');
    const two = await state();
    check('a name ' + count + ' paragraphs have: Enter steps to the next',
          one.status.startsWith(common.name + ' (1 of ' + count) &&
          two.status.startsWith(common.name + ' (2 of ' + count) &&
          one.found.length === 1 && two.found.length === 1 &&
          one.found[0] !== two.found[0],
          one.status + ' / ' + two.status);
  }

  // The address of a paragraph's entry shows its box, on opening the page
  // and on following a link.
  await page.goto('about:blank');
  await open('#g' + targetIndex);
  now = await state();
  check('opening the page at #g' + targetIndex + ' marks and centres the ' +
        'box of ' + target.name,
        now.found.length === 1 && now.found[0] === boxPrefix + targetIndex &&
        (!split || now.caption.startsWith(groupTitle(targetIndex) + ', ')),
        now.caption + ' ' + now.found.join(' '));
  await page.evaluate(() => { location.hash = 'g0'; });
  await page.waitForFunction((id) =>
    document.querySelector('#graph-view g.node.found#' + id) !== null,
  { timeout: 2000 }, boxPrefix + '0').catch(() => {});
  now = await state();
  check('going to #g0 marks the box of ' + xref.paragraphs[0].name,
        now.found.length === 1 && now.found[0] === boxPrefix + '0',
        now.found.join(' '));

  // A box's link leads to its source line.
  now = await find(target.name);
  const box = boxAt(now, boxPrefix + targetIndex);
  await page.mouse.click(box.x, box.y);
  // The pane shows the line, marked, from its page of lines.
  await page.waitForSelector('#source .l.hit[id=s' + target.first_line + ']',
                             { timeout: 5000 }).catch(() => {});
  const line = await page.evaluate((n) => {
    const shown = document.getElementById('s' + n);
    if (!shown) return { hash: location.hash };
    const r = shown.getBoundingClientRect();
    const pane = shown.closest('.code').getBoundingClientRect();
    return { hash: location.hash, id: shown.id,
             shown: shown.classList.contains('hit') &&
                    r.top >= pane.top && r.bottom <= pane.bottom &&
                    r.top >= 0 && r.bottom <= window.innerHeight };
  }, target.first_line);
  check('clicking the box of ' + target.name + ' goes to its source line ' +
        target.first_line,
        line.hash === '#s' + target.first_line &&
        line.id === 's' + target.first_line && line.shown,
        JSON.stringify(line));

  if (split) {
    // A box of another group shows that group's picture.
    await page.goto('about:blank');
    await open('#graph');
    const other = await page.evaluate(async () => {
      // Where the window stands once the page has settled.
      document.getElementById('graph-viewer').scrollIntoView();
      await new Promise((done) => requestAnimationFrame(() =>
        requestAnimationFrame(done)));
      const frame = document.getElementById('graph-view').getBoundingClientRect();
      const link = Array.from(
        document.querySelectorAll('#graph-view g.node:not([id^="gn"]) a'))
        .find((a) => {
          const r = a.getBoundingClientRect();
          return r.left >= frame.left && r.right <= frame.right &&
                 r.top >= frame.top && r.bottom <= frame.bottom;
        });
      const r = link.getBoundingClientRect();
      return { href: link.getAttribute('xlink:href'),
               x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    const otherIndex = Number(other.href.slice(2));
    await page.mouse.click(other.x, other.y);
    now = await state();
    check('clicking the box of ' + xref.paragraphs[otherIndex].name +
          ', in another group, shows its picture, the box marked',
          now.caption.startsWith(groupTitle(otherIndex) + ', ') &&
          now.found.length === 1 && now.found[0] === 'gn' + otherIndex,
          now.caption + ' ' + now.found.join(' '));
    const third = await page.evaluate(() => {
      const entry = document.querySelectorAll('#graph [data-picture]')[2];
      entry.querySelector('.show-picture').click();
      return entry.querySelector('a.group-box').textContent;
    });
    now = await state();
    check('a group\'s picture button shows its picture (' + third + ')',
          now.caption.startsWith(third + ', ') && now.boxes.length > 0,
          now.caption);
  }

  // Ambiguous arrows: one to each paragraph of the name, dashed, titled.
  if (!split) {
    let expected = 0;
    for (const p of xref.paragraphs)
      for (const e of p.edges) if (e.ambiguous) expected += named(e.target);
    const drawn = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#graph-view g.edge.ambiguous'),
        (g) => ({ dashed: g.querySelector('path').hasAttribute('stroke-dasharray'),
                  title: g.querySelector('title').textContent })));
    check('each of the ' + expected + ' ambiguous arrows is drawn dashed and ' +
          'titled "ambiguous"',
          drawn.length === expected &&
          drawn.every((d) => d.dashed && d.title.startsWith('ambiguous: ')),
          JSON.stringify(drawn));
  }
  check('nothing went wrong on the page while it was used',
        problems.length === 0, problems.join('; '));

  // A graph put into the page after its scripts have run starts its view
  // when it arrives: a large one comes from its own page when it comes into
  // view; a small one is taken out as the page loads and put back.
  const later = await reportPage(browser, reportDir);
  let arrived;
  if (apart) {
    // Whether the view was in the page when its scripts had run.
    await later.page.evaluateOnNewDocument(() => {
      document.addEventListener('readystatechange', () => {
        if (document.readyState !== 'interactive') return;
        window.viewAtFirst = document.getElementById('graph-view') !== null ||
          document.querySelector('#graph .graph-frame[data-page]') === null;
      });
    });
    await later.open();
    await later.page.$eval('#graph', (section) => section.scrollIntoView());
    await later.page.waitForSelector('#graph-view[data-started]',
                                     { timeout: 10000 }).catch(() => {});
    arrived = await later.page.evaluate(async () => {
      await new Promise((done) => requestAnimationFrame(() =>
        requestAnimationFrame(done)));
      const view = document.getElementById('graph-view');
      return { before: window.viewAtFirst !== false,
               scale: view ? Number(view.dataset.scale) : 0,
               boxes: view ? view.querySelectorAll('g.node').length : 0 };
    });
  } else {
    await later.page.evaluateOnNewDocument(() => {
      document.addEventListener('readystatechange', () => {
        if (document.readyState !== 'interactive') return;
        const frame = document.querySelector('#graph .graph');
        window.keptGraph = document.createDocumentFragment();
        while (frame.firstChild) window.keptGraph.appendChild(frame.firstChild);
      });
    });
    await later.open('#graph');
    arrived = await later.page.evaluate(async () => {
      const before = document.getElementById('graph-view');
      document.querySelector('#graph .graph').appendChild(window.keptGraph);
      await new Promise((done) => requestAnimationFrame(() =>
        requestAnimationFrame(done)));
      const view = document.getElementById('graph-view');
      return { before: before !== null, scale: Number(view.dataset.scale),
               boxes: view.querySelectorAll('g.node').length };
    });
  }
  check('a graph put into the page later' +
        (apart ? ', from a page of its own,' : '') + ' is fitted to its view',
        !arrived.before && arrived.scale > 0 && arrived.boxes > 0,
        JSON.stringify(arrived));
  check('nothing went wrong on the page the graph came into later',
        later.problems.length === 0, later.problems.join('; '));
});
checks.finish();
