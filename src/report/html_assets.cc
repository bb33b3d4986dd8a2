/*
 * Holds the style sheet and the script of the HTML report as two raw string constants. The script
 * builds a pane per program text and draws just the lines near the scroll position, asking for a
 * page of lines by appending a script element. That script calls kelpranPage, whose receive stores
 * the lines, redraws and then runs the callbacks that waited for them. A large call graph and a
 * large cross-reference table arrive the same way through kelpranGraph and kelpranRows. The script
 * looks up its elements as it runs, so they must already be in the document by then.
 */
#include "report/html_assets.h"

namespace kelpran {

// The script depends on several of these rules. It measures one `.l` and multiplies that height to
// place every line, so a line that wrapped or grew would shift the ones after it; hence the fixed
// height and `white-space: pre`. `.view` is absolute because the script moves it inside `.sizer`,
// whose height stands for the whole text. `.follow`, `.sel` and `.hit` weigh the same, so their
// order decides: a line bearing all three shows as hit. The 5.5ch fallback equals the script's
// width for four digits, 4 + 1.5. The raw string keeps `\25B2` as a CSS escape.
const std::string_view kReportStyleText = R"css(/* KELPRAN report */
:root {
  --ink: #1f2933; --muted: #5f6b7a; --rule: #d5dbe3; --paper: #ffffff;
  --band: #f4f6f9; --link: #1d4f91; --mark: #fff3bf;
  --error: #b3261e; --warning: #a15c00; --comment: #3d6b35;
}
* { box-sizing: border-box; }
body { margin: 0; color: var(--ink); background: var(--paper);
  font: 15px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; }
header { padding: 14px 24px 8px; background: var(--band);
  border-bottom: 1px solid var(--rule); }
h1 { font-size: 20px; margin: 0 0 4px; }
h2 { font-size: 17px; margin: 22px 0 8px; }
h3 { font-size: 14px; margin: 0; padding: 6px 10px; background: var(--band);
  border-bottom: 1px solid var(--rule); font-weight: 600; }
header p { margin: 2px 0; color: var(--muted); font-size: 13px; }
.parameters span { font-family: ui-monospace, "DejaVu Sans Mono", monospace;
  font-size: 12px; margin-right: 6px; }
nav { margin-top: 6px; }
nav a { margin-right: 16px; font-weight: 600; }
a { color: var(--link); text-decoration: none; }
a:hover { text-decoration: underline; }
main { padding: 0 24px 40px; }
section { scroll-margin-top: 8px; }
.panes { display: flex; gap: 16px; align-items: stretch; }
.pane { flex: 1 1 0; min-width: 0; border: 1px solid var(--rule);
  border-radius: 6px; overflow: hidden; }
.code { height: 70vh; overflow: auto; position: relative;
  font: 13px ui-monospace, "DejaVu Sans Mono", Menlo, monospace; }
.code:focus { outline: none; }
.sizer { position: relative; }
.view { position: absolute; left: 0; top: 0; min-width: 100%; }
.l { height: 20px; line-height: 20px; padding: 0 10px 0 0; white-space: pre;
  cursor: default; }
.l.follow { background: #eef4fc; }
.l.sel { background: #dce8f8; }
.l.hit { background: var(--mark); }
.ln { display: inline-block; width: var(--number-width, 5.5ch); padding-right: 1ch; text-align: right;
  color: var(--muted); border-right: 1px solid var(--rule); margin-right: 1ch;
  user-select: none; }
.mk { display: inline-block; width: 1.5ch; }
.dg { font-weight: 700; }
.dg.error, li.error .severity { color: var(--error); }
.dg.warning, li.warning .severity { color: var(--warning); }
.dg.comment, .dg.note, li.comment .severity, li.note .severity { color: var(--comment); }
.nm { color: inherit; border-bottom: 1px dotted #8aa2c4; }
.nm:hover { color: var(--link); text-decoration: none; }
.nd { position: relative; }
.xr { display: none; position: absolute; left: 100%; top: -0.9em; z-index: 1;
  font-size: 10px; line-height: 1; padding: 1px 3px; border-radius: 3px;
  background: var(--link); color: #fff; }
.nd:hover .xr, .nd:focus-within .xr { display: inline; }
ol.diagnostics { padding-left: 28px; }
ol.diagnostics li { margin: 2px 0; }
ol.diagnostics li:target { background: var(--mark); }
.where { display: inline-block; min-width: 6em; }
.severity { font-weight: 600; }
.diagnostics .code { font-family: ui-monospace, monospace; color: var(--muted); }
.filters { display: flex; flex-wrap: wrap; gap: 14px; align-items: center;
  margin: 8px 0; font-size: 14px; }
.filters input[type=search] { width: 16em; }
#filter-count { color: var(--muted); }
table { border-collapse: collapse; width: 100%; font-size: 13px; }
thead th { position: sticky; top: 0; background: var(--band); z-index: 1;
  text-align: left; border-bottom: 2px solid var(--rule); padding: 0; }
th button { all: unset; cursor: pointer; display: block; padding: 5px 8px;
  font-weight: 600; }
th[aria-sort=ascending] button::after { content: " \25B2"; font-size: 10px; }
th[aria-sort=descending] button::after { content: " \25BC"; font-size: 10px; }
td { padding: 3px 8px; border-bottom: 1px solid #edf0f4; vertical-align: top; }
td.name { font-family: ui-monospace, "DejaVu Sans Mono", monospace; white-space: nowrap; }
td.lines a { margin-right: 2px; }
td.count { text-align: right; }
tr:target td { background: var(--mark); }
tbody tr { scroll-margin-top: 40px; }
tr[hidden] { display: none; }
.unused { font: 600 11px system-ui, sans-serif; color: var(--warning);
  border: 1px solid currentColor; border-radius: 3px; padding: 0 3px; }
@media (max-width: 900px) { .panes { flex-direction: column; } }
)css";

const std::string_view kReportScriptText =
    R"js(// KELPRAN report: the program's two panes, shown a page of lines at a time
// and following each other, and the sorting and filtering of the
// cross-reference table.
'use strict';

// The panes by the letter of their anchors: 's' the source, 't' the
// translated program.
const kelpranPanes = {};

// Each page of lines is a script of its own that hands its lines here.
function kelpranPage(pane, page, lines, links) {
  if (kelpranPanes[pane]) kelpranPanes[pane].receive(page, lines, links);
}

(function () {
  // No box is made taller than this: past it the scroll bar stands for
  // more than a pixel of lines per pixel.
  const kMostHeight = 8000000;
  // The lines made beyond each edge of the box, for a smooth scroll.
  const kMargin = 60;

  // The short form of a name's links in the pages: <i d="s6" x="3">NAME</i>
  // leads to line 6 and entry 3, <i x="3">NAME</i> to the entry alone.
  const kShortLink = /<i (?:d="([st]\d+)" )?x="(\d+)">([^<]*)<\/i>/g;
  function wholeLink(all, definition, entry, name) {
    const toEntry = 'href="#x' + entry + '" title="in the cross-reference"';
    if (!definition) return '<a class="nm" ' + toEntry + '>' + name + '</a>';
    return '<span class="nd"><a class="nm" href="#' + definition +
      '" title="to the definition">' + name + '</a><a class="xr" ' + toEntry +
      '>x</a></span>';
  }

  function attributeText(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
      .replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  }

  // The marks of the source lines with diagnostics, each leading to its
  // diagnostic in the list and showing its text.
  const diagnosticMarks = new Map();
  for (const item of document.querySelectorAll('ol.diagnostics li[id]')) {
    const where = item.querySelector('.where a[href^="#s"]');
    if (!where) continue;
    const line = Number(where.getAttribute('href').slice(2));
    const mark = '<a class="dg ' + item.className + '" href="#' + item.id +
      '" title="' + attributeText(item.lastChild.textContent.trim()) + '">!</a>';
    diagnosticMarks.set(line, (diagnosticMarks.get(line) || '') + mark);
  }

  class Pane {
    constructor(element, letter) {
      this.element = element;
      this.letter = letter;
      this.code = element.querySelector('.code');
      this.sizer = element.querySelector('.sizer');
      this.view = element.querySelector('.view');
      this.count = Number(element.dataset.lines);
      this.perPage = Number(element.dataset.pageLines);
      this.pages = new Map();
      this.waiting = new Map();
      this.marks = { hit: null, sel: null, follow: null };
      this.shown = '';
      this.expected = null;
      this.other = null;
      this.lineHeight = this.measureLine();
      this.total = this.count * this.lineHeight;
      this.height = Math.min(this.total, kMostHeight);
      this.sizer.style.height = this.height + 'px';
      this.code.addEventListener('scroll', () => this.scrolled());
      this.code.addEventListener('click', (event) => this.clicked(event));
    }

    measureLine() {
      const probe = document.createElement('div');
      probe.className = 'l';
      probe.textContent = ' ';
      this.view.appendChild(probe);
      const height = probe.getBoundingClientRect().height;
      probe.remove();
      return height > 0 ? height : 20;
    }

    // Where the lines stand under the box's top edge, in pixels of lines:
    // the scroll offset itself, or in proportion where the box is capped.
    contentTop() {
      if (this.total <= this.height) return this.code.scrollTop;
      const range = this.height - this.code.clientHeight;
      if (range <= 0) return 0;
      return this.code.scrollTop / range * (this.total - this.code.clientHeight);
    }

    scrollOffsetFor(contentTop) {
      const box = this.code.clientHeight;
      let top = contentTop;
      if (this.total > this.height) {
        const lines = this.total - box;
        top = lines > 0 ? contentTop / lines * (this.height - box) : 0;
      }
      return Math.max(0, Math.min(top, this.height - box));
    }

    boxLines() {
      return Math.max(1, Math.ceil(this.code.clientHeight / this.lineHeight));
    }

    // The first line wholly in the box, from 1.
    topLine() {
      return Math.min(this.count,
        Math.ceil(this.contentTop() / this.lineHeight - 0.01) + 1);
    }

    isShown(line) {
      const top = this.contentTop();
      const at = (line - 1) * this.lineHeight;
      return at >= top - 1 &&
        at + this.lineHeight <= top + this.code.clientHeight + 1;
    }

    pageOf(line) { return Math.floor((line - 1) / this.perPage) + 1; }

    // The page's lines and links, once its script has run; else null.
    pageHolding(line) { return this.pages.get(this.pageOf(line)) || null; }

    // A line as the pane shows it: its number, which leads to the other
    // pane, a source line's diagnostic marks, and its text with the links
    // of its names made whole; null until its page is here.
    lineHtml(line) {
      const page = this.pageHolding(line);
      if (!page) return null;
      const text = page.lines[(line - 1) % this.perPage].replace(kShortLink, wholeLink);
      const to = this.counterpart(line)[0];
      if (this.letter === 's') {
        return '<div class="l" id="s' + line + '">' + (to > 0
          ? '<a class="ln" href="#t' + to + '" title="to the translated program">'
          : '<a class="ln" href="#s' + line + '">') + line +
          '</a><span class="mk">' + (diagnosticMarks.get(line) || '') +
          '</span>' + text + '</div>';
      }
      return '<div class="l" id="t' + line + '">' + (to > 0
        ? '<a class="ln" href="#s' + to + '" title="from source line ' + to +
          '">' + to + '</a>'
        : '<span class="ln"></span>') + text + '</div>';
    }

    // What a line leads to in the other pane: for a source line the first
    // and last translated lines made from it ([0, 0] for none), for a
    // translated line its source line twice; null until its page is here.
    counterpart(line) {
      const page = this.pageHolding(line);
      if (!page) return null;
      const i = (line - 1) % this.perPage;
      if (this.letter === 's') return [page.links[2 * i], page.links[2 * i + 1]];
      return [page.links[i], page.links[i]];
    }

    // The source line a line comes from: a source line is its own.
    sourceOf(line) {
      if (this.letter === 's') return line;
      const to = this.counterpart(line);
      return to ? to[0] : -1;
    }

    load(page, done) {
      if (page < 1 || (page - 1) * this.perPage >= this.count) return;
      if (this.pages.has(page)) {
        if (done) done();
        return;
      }
      if (this.waiting.has(page)) {
        if (done) this.waiting.get(page).push(done);
        return;
      }
      this.waiting.set(page, done ? [done] : []);
      const script = document.createElement('script');
      script.src = 'pages/' + this.letter + String(page).padStart(5, '0') + '.js';
      script.onerror = () => console.error('kelpran report: cannot load ' + script.src);
      document.head.appendChild(script);
    }

    // `done` runs once every page of lines `from` to `to` is here.
    loadLines(from, to, done) {
      const first = this.pageOf(Math.max(1, from));
      const last = this.pageOf(Math.min(this.count, to));
      let missing = last - first + 1;
      for (let page = first; page <= last; page++) {
        this.load(page, () => { if (--missing === 0 && done) done(); });
      }
    }

    receive(page, lines, links) {
      this.pages.set(page, { lines: lines, links: links });
      const waiting = this.waiting.get(page) || [];
      this.waiting.delete(page);
      this.render(true);
      for (const done of waiting) done();
    }

    // Shows the lines in and around the box: those whose pages are not
    // here yet as blank lines, until they are.
    render(again) {
      const contentTop = this.contentTop();
      const first = Math.floor(contentTop / this.lineHeight);
      const start = Math.max(0, first - kMargin);
      const end = Math.min(this.count, first + this.boxLines() + kMargin);
      this.loadLines(start + 1, end);
      this.view.style.top =
        (this.code.scrollTop - (contentTop - start * this.lineHeight)) + 'px';
      const lines = start + ' ' + end;
      if (!again && lines === this.shown) return;
      this.shown = lines;
      const parts = [];
      for (let line = start + 1; line <= end; line++) {
        parts.push(this.lineHtml(line) || '<div class="l pending"></div>');
      }
      this.view.innerHTML = parts.join('');
      this.showMarks(start, end);
    }

    showMarks(start, end) {
      for (const kind of Object.keys(this.marks)) {
        const mark = this.marks[kind];
        if (!mark) continue;
        const from = Math.max(mark.from, start + 1);
        const to = Math.min(mark.to, end);
        for (let line = from; line <= to; line++) {
          if (mark.source !== 0 && this.sourceOf(line) !== mark.source) continue;
          const element = this.view.children[line - 1 - start];
          if (element) element.classList.add(kind);
        }
      }
    }

    // Marks lines `from` to `to` as `kind`; with `source`, only those made
    // from that source line.
    mark(kind, from, to, source) {
      this.marks[kind] = from > 0 ? { from: from, to: to, source: source || 0 } : null;
      this.render(true);
    }

    // Scrolls so that `line` stands `at` pixels below the box's top edge.
    scrollToLine(line, at) {
      const top = this.scrollOffsetFor((line - 1) * this.lineHeight - at);
      if (Math.abs(this.code.scrollTop - top) >= 1) {
        this.code.scrollTop = top;
        this.expected = this.code.scrollTop;
        requestAnimationFrame(() => { this.expected = null; });
      }
      this.render(false);
    }

    scrolled() {
      this.render(false);
      const ours = this.expected !== null &&
        Math.abs(this.code.scrollTop - this.expected) < 1;
      this.expected = null;
      if (!ours) this.follow();
    }

    // The other pane shows the lines that the top line of this one became,
    // or came from, at the same height, and marks them.
    follow() {
      const other = this.other;
      if (!other) return;
      const top = this.topLine();
      const last = Math.min(this.count, top + this.boxLines());
      for (let line = top; line <= last; line++) {
        const to = this.counterpart(line);
        if (to === null) {
          // Followed once the page is here.
          this.load(this.pageOf(line), () => this.follow());
          return;
        }
        if (to[0] === 0) continue;
        const at = (line - 1) * this.lineHeight - this.contentTop();
        other.scrollToLine(to[0], at);
        other.mark('follow', to[0], to[1], this.letter === 's' ? line : 0);
        return;
      }
    }

    clicked(event) {
      if (event.target.closest('a')) return;
      const element = event.target.closest('.l[id]');
      if (element) this.select(Number(element.id.slice(1)), false);
    }

    // Marks `line` and the lines it became or came from in the other pane,
    // which shows them where it did not.
    select(line, hit) {
      this.mark(hit ? 'hit' : 'sel', line, line, 0);
      if (hit) this.mark('sel', 0);
      const other = this.other;
      if (!other) return;
      this.loadLines(line, line, () => {
        const to = this.counterpart(line);
        if (!to || to[0] === 0) {
          other.mark('sel', 0);
          return;
        }
        other.mark('sel', to[0], to[1], this.letter === 's' ? line : 0);
        if (!other.isShown(to[0]))
          other.scrollToLine(to[0], other.code.clientHeight * 0.3);
      });
    }

    // Shows `line` a third of the way down the box, marked, with the pane
    // brought into the window.
    reveal(line) {
      if (line < 1 || line > this.count) return;
      const box = this.code.getBoundingClientRect();
      if (box.top < 0 || box.bottom > window.innerHeight)
        this.element.scrollIntoView({ block: 'nearest' });
      this.scrollToLine(line, this.code.clientHeight * 0.3);
      this.select(line, true);
    }
  }

  for (const [id, letter] of [['source', 's'], ['translated', 't']]) {
    const element = document.getElementById(id);
    if (element && element.dataset.lines) kelpranPanes[letter] = new Pane(element, letter);
  }
  if (kelpranPanes.s && kelpranPanes.t) {
    kelpranPanes.s.other = kelpranPanes.t;
    kelpranPanes.t.other = kelpranPanes.s;
  }
  // Both panes number their lines by the source's: room for its largest.
  if (kelpranPanes.s) {
    const digits = Math.max(4, String(kelpranPanes.s.count).length);
    for (const pane of Object.values(kelpranPanes))
      pane.element.style.setProperty('--number-width', (digits + 1.5) + 'ch');
  }

  // A line's anchor ("s12", "t40") names a line of a pane, which is shown
  // whether its page is here yet or not.
  function revealLine(id) {
    const found = /^([st])(\d+)$/.exec(id);
    if (!found || !kelpranPanes[found[1]]) return false;
    kelpranPanes[found[1]].reveal(Number(found[2]));
    return true;
  }

  document.addEventListener('click', function (event) {
    const link = event.target.closest('a');
    if (!link) return;
    const href = link.getAttribute('href') ||
      link.getAttribute('xlink:href') || '';
    if (!href.startsWith('#') || !revealLine(href.slice(1))) return;
    event.preventDefault();
    if (location.hash !== href) history.pushState(null, '', href);
  });
  window.addEventListener('hashchange', function () {
    revealLine(location.hash.slice(1));
  });
  // A box that changes its height shows more lines, or fewer.
  window.addEventListener('resize', function () {
    for (const pane of Object.values(kelpranPanes)) pane.render(false);
  });
  for (const pane of Object.values(kelpranPanes)) pane.render(true);
  revealLine(location.hash.slice(1));
})();

// A call graph too large for the page is a page of its own, loaded when
// it comes into view or a link leads into it; it hands its HTML here a
// line at a time.
function kelpranGraph(lines) {
  const frame = document.querySelector('#graph .graph-frame[data-page]');
  if (!frame) return;
  frame.innerHTML = lines.join('\n');
  frame.removeAttribute('data-page');
  const target = location.hash.length > 1 &&
    document.getElementById(location.hash.slice(1));
  if (target && frame.contains(target)) target.scrollIntoView();
}

(function () {
  const frame = document.querySelector('#graph .graph-frame[data-page]');
  if (!frame) return;
  let loading = false;
  function load() {
    if (loading) return;
    loading = true;
    const script = document.createElement('script');
    script.src = frame.dataset.page;
    script.onerror = () => console.error('kelpran report: cannot load ' + script.src);
    document.head.appendChild(script);
  }
  if ('IntersectionObserver' in window) {
    new IntersectionObserver(function (seen) {
      if (seen.some((entry) => entry.isIntersecting)) load();
    }, { rootMargin: '600px' }).observe(frame);
  } else {
    load();
  }
  function intoGraph() {
    if (/^#g\d+$/.test(location.hash)) load();
  }
  window.addEventListener('hashchange', intoGraph);
  intoGraph();
})();

// The rows of a cross-reference table too large for the page are pages of
// their own, each of which hands its rows here.
let kelpranRowsArrived = null;
function kelpranRows(page, rows) {
  if (kelpranRowsArrived) kelpranRowsArrived(page, rows);
}

// The cross-reference table: sorting and filtering.
(function () {
  const table = document.getElementById('xref-table');
  if (!table) return;
  const body = table.tBodies[0];
  let rows = Array.from(body.rows);

  // Rows in pages of their own are loaded when the table comes into view,
  // when a filter or a heading is used, or when a link leads to an entry;
  // `then` runs once they are in the table.
  const rowPages = Number(body.dataset.pages || 0);
  const arrived = [];
  let arrivedCount = 0;
  let waiting = null;
  function withRows(then) {
    if (!body.dataset.pages) {
      then();
      return;
    }
    if (waiting) {
      waiting.push(then);
      return;
    }
    waiting = [then];
    kelpranRowsArrived = function (page, list) {
      if (arrived[page - 1]) return;
      arrived[page - 1] = list;
      if (++arrivedCount < rowPages) return;
      body.insertAdjacentHTML('beforeend', arrived.flat().join(''));
      body.removeAttribute('data-pages');
      rows = Array.from(body.rows);
      for (const done of waiting) done();
    };
    for (let page = 1; page <= rowPages; page++) {
      const script = document.createElement('script');
      script.src = 'pages/x' + String(page).padStart(5, '0') + '.js';
      script.onerror = () => console.error('kelpran report: cannot load ' + script.src);
      document.head.appendChild(script);
    }
  }
  const nameBox = document.getElementById('filter-name');
  const wholeBox = document.getElementById('filter-whole');
  const classBox = document.getElementById('filter-class');
  const kindBox = document.getElementById('filter-kind');
  const countText = document.getElementById('filter-count');

  // A row is shown when its name holds the text typed (or is it, with
  // "whole name"), and its class and kind are the ones chosen.
  function applyFilters() {
    const text = nameBox.value.trim().toUpperCase();
    const whole = wholeBox.checked;
    let shown = 0;
    for (const row of rows) {
      const name = row.dataset.name;
      const visible =
        (text === '' || (whole ? name === text : name.includes(text))) &&
        (classBox.value === '' || row.dataset.class === classBox.value) &&
        (kindBox.value === '' || row.dataset.kind === kindBox.value);
      row.hidden = !visible;
      if (visible) shown++;
    }
    countText.textContent = shown === rows.length
      ? rows.length + ' rows' : shown + ' of ' + rows.length + ' rows';
  }

  function clearFilters() {
    nameBox.value = '';
    wholeBox.checked = false;
    classBox.value = '';
    kindBox.value = '';
    applyFilters();
  }

  // Rows that compare equal keep their order, so sorting by one column
  // after another sorts by both.
  function sortBy(button) {
    const key = button.dataset.key;
    const numeric = button.dataset.numeric === '1';
    const heading = button.parentElement;
    const ascending = heading.getAttribute('aria-sort') !== 'ascending';
    for (const other of table.tHead.rows[0].cells) {
      other.removeAttribute('aria-sort');
    }
    heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    const sign = ascending ? 1 : -1;
    const order = Array.from(body.rows, function (row, index) {
      const value = row.dataset[key];
      return { row: row, index: index, value: numeric ? Number(value) : value };
    });
    order.sort(function (a, b) {
      if (a.value < b.value) return -sign;
      if (a.value > b.value) return sign;
      return a.index - b.index;
    });
    const sorted = document.createDocumentFragment();
    for (const item of order) sorted.appendChild(item.row);
    body.appendChild(sorted);
  }

  // An entry reached by a link is shown even where the filters hid it.
  // Rows loaded after the page are not where the page's link went.
  function revealTarget() {
    if (!/^#x\d+$/.test(location.hash)) return;
    const loaded = !body.dataset.pages;
    withRows(function () {
      const target = document.getElementById(location.hash.slice(1));
      if (!target || !body.contains(target)) return;
      if (target.hidden) clearFilters();
      if (target.hidden || !loaded) target.scrollIntoView({ block: 'center' });
    });
  }

  for (const box of [nameBox, wholeBox, classBox, kindBox]) {
    box.addEventListener('focus', () => withRows(() => {}));
    box.addEventListener('input', () => withRows(applyFilters));
    box.addEventListener('change', () => withRows(applyFilters));
  }
  for (const button of table.tHead.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', () => withRows(() => sortBy(button)));
  }
  if (body.dataset.pages && 'IntersectionObserver' in window) {
    const seen = new IntersectionObserver(function (entries) {
      if (!entries.some((entry) => entry.isIntersecting)) return;
      seen.disconnect();
      withRows(applyFilters);
    }, { rootMargin: '600px' });
    seen.observe(table);
  } else {
    withRows(applyFilters);
  }
  window.addEventListener('hashchange', revealTarget);
  revealTarget();
})();
)js";

}  // namespace kelpran
