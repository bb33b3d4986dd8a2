#include "report/html_assets.h"

namespace kelpran {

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
.code { height: 70vh; overflow: auto; padding: 4px 0;
  font: 13px/1.5 ui-monospace, "DejaVu Sans Mono", Menlo, monospace; }
.l { padding: 0 10px 0 0; white-space: pre; tab-size: 8; scroll-margin-top: 30vh; }
.l:target { background: var(--mark); }
.ln { display: inline-block; width: 5.5ch; padding-right: 1ch; text-align: right;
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
    R"js(// KELPRAN report: sorting and filtering the cross-reference table.
'use strict';

(function () {
  const table = document.getElementById('xref-table');
  if (!table) return;
  const body = table.tBodies[0];
  const rows = Array.from(body.rows);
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
  function revealTarget() {
    if (location.hash.length < 2) return;
    const target = document.getElementById(location.hash.slice(1));
    if (target && target.hidden && body.contains(target)) {
      clearFilters();
      target.scrollIntoView({ block: 'center' });
    }
  }

  for (const box of [nameBox, wholeBox, classBox, kindBox]) {
    box.addEventListener('input', applyFilters);
    box.addEventListener('change', applyFilters);
  }
  for (const button of table.tHead.querySelectorAll('button[data-key]')) {
    button.addEventListener('click', function () { sortBy(button); });
  }
  window.addEventListener('hashchange', revealTarget);
  applyFilters();
  revealTarget();
})();
)js";

}  // namespace kelpran
