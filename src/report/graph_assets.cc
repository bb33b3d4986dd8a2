/*
 * Gives the report's call graph its looks and its behaviour, as two texts: a style sheet and a
 * browser script. The script keeps one picture (svg), its extent (bounds), and the view's centre
 * and scale; zooming, dragging and fitting change these and go through apply(), which writes them
 * into the svg's viewBox. On a split graph the list supplies the names and picks the picture
 * through showPicture(); otherwise the svg already in the view is taken. Both texts lean on ids
 * and classes that the list and dot code write, such as "gn" and an index, so these must change
 * together.
 */
#include "report/graph_assets.h"

namespace kelpran {

// The extern declaration in the header gives this external linkage; a const at namespace scope is
// otherwise local to its file. The raw string keeps CSS escapes such as \2014 as written and ends
// at the first )css", which must not occur in the text. The script sets the classes live,
// dragging, found, missing and showing: without live the view simply scrolls, with it overflow is
// hidden and touch-action is none, so that touch drags reach the script. The legend's colours
// repeat those of ArrowStyle in graph_dot.cc and have to follow them.
const std::string_view kGraphStyleText =
    R"css(/* KELPRAN report: the call graph */
.how { color: var(--muted); }
.legend { font-size: 13px; }
.legend span { margin-right: 14px; }
.legend span::before { margin-right: 4px; }
.legend .edge-perform::before { content: "\2014\2192"; color: #2f5d9b; }
.legend .edge-goto::before { content: "\2014\2192"; color: #b03a2e; }
.legend .edge-fall::before { content: "\00B7\00B7\2192"; color: #7a7a7a; }
.legend .edge-ambiguous::before { content: "- -\2192"; color: #2f5d9b; font-weight: 700; }
.legend .other-box::before { content: ""; display: inline-block; width: 1.8em;
  height: 0.9em; vertical-align: -1px;
  border: 1px dashed #8795a8; border-radius: 3px; }
.legend .help { color: var(--muted); margin-left: 6px; }
.graph-viewer { border: 1px solid var(--rule); border-radius: 6px; overflow: hidden; }
.graph-tools { display: flex; flex-wrap: wrap; align-items: center; gap: 6px;
  padding: 6px 10px; background: var(--band); border-bottom: 1px solid var(--rule);
  font-size: 14px; }
.graph-tools input { width: 14em; }
.graph-tools button { min-width: 2.4em; padding: 1px 8px; font: inherit; cursor: pointer; }
#graph-caption { margin-left: 10px; font-weight: 600; }
#graph-status { color: var(--muted); }
#graph-status.missing { color: var(--error); font-weight: 600; }
.graph-view { height: 70vh; overflow: auto; background: var(--paper); }
.graph-view:focus-visible { outline: 2px solid var(--link); outline-offset: -2px; }
.graph-view.live { overflow: hidden; cursor: grab; touch-action: none; user-select: none; }
.graph-view.live.dragging { cursor: grabbing; }
.graph-view.live svg { display: block; width: 100%; height: 100%; }
.graph-view a { cursor: pointer; }
.graph-view a:hover path, .graph-view a:hover polygon { stroke-width: 2; }
.graph-view g.node.found path, .graph-view g.node.found polygon {
  stroke: #d9480f; stroke-width: 3; fill: var(--mark); }
.graph-view g.edge.ambiguous path { stroke-width: 2; }
.graph.split .graph-list { margin-top: 14px; }
.graph-list, .graph-list ul { list-style: none; padding-left: 18px; }
.graph-list { padding-left: 0; font-size: 14px; }
.graph-list a.node { font-family: ui-monospace, monospace; border: 1px solid #2f5d9b;
  border-radius: 4px; padding: 0 5px; background: #eef3fa; }
.graph-list a.group-box { font-weight: 600; background: #f7f9fc; }
.graph-list li { margin: 3px 0; }
.graph-list li:target > a.node, .graph-list li.showing > a.group-box { background: var(--mark); }
.graph-list .lines { color: var(--muted); font-size: 12px; }
.graph-list .show-picture { font-size: 12px; padding: 0 6px; cursor: pointer; }
.edges li { font-size: 13px; color: var(--muted); }
.edges li.edge-goto { color: #b03a2e; }
.edges li.ambiguous { font-style: italic; }
)css";

// A view of 800 by 600 pixels and a picture of 1600 by 600 units fit at min(0.5, 1, 1.5) = 0.5, so
// apply() writes a viewBox 1600 wide and 1200 high about the picture's centre, and zoom() stops at
// 0.25 and at 8. While the view has no size, fitted stays false and the ResizeObserver's apply()
// tries fit() again. reveal() must change the picture before it looks up the box, as show()
// replaces the svg and clears found. The click handler runs in the capture phase, so a drag's
// click is stopped before the link acts.
const std::string_view kGraphScriptText =
    R"js(// KELPRAN report: the call graph's view. A picture is fitted to the view
// when it is shown; the wheel, the buttons and the keys zoom, dragging and
// the arrow keys move it, Fit shows it whole again, and the find box (or
// the address of a paragraph's entry) goes to a paragraph by its name.
// Where the graph has a picture per section and procedure, the view shows
// one of them at a time, and the list below leads to the others.
'use strict';

// The view is started once it is in the page: at once, or when the graph
// is put into the page later (a large one may come from a file of its own).
function kelpranStartGraphView() {
  const view = document.getElementById('graph-view');
  if (!view || view.dataset.started) return Boolean(view);
  view.dataset.started = '1';
  const viewer = document.getElementById('graph-viewer');
  const findBox = document.getElementById('graph-find');
  const caption = document.getElementById('graph-caption');
  const status = document.getElementById('graph-status');
  const list = document.querySelector('#graph .graph-list');
  const split = view.closest('.split') !== null;
  const MOST_FITTED = 1.5;  // a small picture is not blown up beyond this
  const READABLE = 1;       // the least scale a found box is shown at
  const MOST_SCALE = 8;

  let svg = null;
  let bounds = null;        // the picture's extent, in its own units
  let scale = 1;            // pixels of the view per unit of the picture
  // A view not laid out (hidden, say) has no size to fit to: the picture
  // is fitted when it gets one.
  let fitted = false;
  let centre = { x: 0, y: 0 };
  let shownPicture = null;  // the group whose picture is shown
  let found = null;
  let known = null;
  let matches = [];
  let matchText = '';
  let matchAt = 0;

  function fittedScale() {
    return Math.min(view.clientWidth / bounds.width,
                    view.clientHeight / bounds.height, MOST_FITTED);
  }

  function apply() {
    if (!fitted) {
      fit();
      return;
    }
    const width = view.clientWidth / scale;
    const height = view.clientHeight / scale;
    svg.setAttribute('viewBox', [centre.x - width / 2, centre.y - height / 2,
                                 width, height].join(' '));
    view.dataset.scale = scale.toFixed(4);
  }

  function fit() {
    if (!svg) return;
    fitted = view.clientWidth > 0 && view.clientHeight > 0;
    if (!fitted) return;
    scale = fittedScale();
    centre = { x: bounds.x + bounds.width / 2, y: bounds.y + bounds.height / 2 };
    apply();
  }

  // The point of the picture at (x, y) of the view.
  function toPicture(x, y) {
    return { x: centre.x + (x - view.clientWidth / 2) / scale,
             y: centre.y + (y - view.clientHeight / 2) / scale };
  }

  // Zooms by `factor`; the point of the picture under (x, y) of the view
  // (its middle when not given) stays where it is.
  function zoom(factor, x, y) {
    if (!svg) return;
    if (x === undefined) {
      x = view.clientWidth / 2;
      y = view.clientHeight / 2;
    }
    const fixed = toPicture(x, y);
    const least = Math.min(fittedScale(), READABLE) / 2;
    scale = Math.min(Math.max(scale * factor, least), MOST_SCALE);
    centre = { x: fixed.x - (x - view.clientWidth / 2) / scale,
               y: fixed.y - (y - view.clientHeight / 2) / scale };
    apply();
  }

  // The tooltip of a box, frame or arrow is the title of its link; dot's
  // own titles name the graph and its boxes by their numbers.
  function nameTitles() {
    for (const title of svg.querySelectorAll('g.graph > title')) title.remove();
    for (const title of svg.querySelectorAll(
      'g.node > title, g.edge > title, g.cluster > title')) {
      const link = title.parentElement.querySelector('a');
      const text = link && link.getAttribute('xlink:title');
      if (text) title.textContent = text;
      else title.remove();
    }
  }

  function show(picture) {
    view.replaceChildren();
    svg = picture;
    found = null;
    if (!svg) return;
    view.appendChild(svg);
    const box = svg.viewBox.baseVal;
    bounds = { x: box.x, y: box.y, width: box.width || 1,
               height: box.height || 1 };
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    nameTitles();
    view.classList.add('live');
    fitted = false;
    fit();
  }

  function showPicture(number) {
    const template = document.getElementById('gt' + number);
    if (!template) return false;
    if (shownPicture === number) return true;
    shownPicture = number;
    const copy = document.importNode(template.content, true);
    show(copy.querySelector('svg'));
    caption.textContent = template.dataset.title;
    if (list) {
      for (const entry of list.querySelectorAll('li.showing'))
        entry.classList.remove('showing');
      const entry = list.querySelector('li[data-picture="' + number + '"]');
      if (entry) entry.classList.add('showing');
    }
    return true;
  }

  // Every paragraph by its name and index: where the graph is split, from
  // the list, with the picture it is in; else from the picture's boxes.
  function paragraphs() {
    if (known) return known;
    known = [];
    if (split) {
      for (const item of list.querySelectorAll('li[id]')) {
        if (!/^g\d+$/.test(item.id)) continue;
        const group = item.closest('[data-picture]');
        known.push({ name: item.querySelector('a.node').textContent.toUpperCase(),
                     index: item.id.slice(1),
                     picture: group ? group.dataset.picture : null });
      }
    } else if (svg) {
      for (const box of svg.querySelectorAll('g.node')) {
        if (!/^g\d+$/.test(box.id)) continue;
        known.push({ name: box.querySelector('text').textContent.toUpperCase(),
                     index: box.id.slice(1), picture: null });
      }
    }
    return known;
  }

  function boxOf(paragraph) {
    return view.querySelector('#' + (split ? 'gn' : 'g') + paragraph.index);
  }

  // Shows a paragraph's box in the middle of the view, marked, at a scale
  // its name can be read at; one in a group that has no picture is shown
  // in the list.
  function reveal(paragraph) {
    if (paragraph.picture !== null) showPicture(paragraph.picture);
    const box = svg ? boxOf(paragraph) : null;
    if (!box) {
      location.hash = 'g' + paragraph.index;
      return false;
    }
    if (found) found.classList.remove('found');
    found = box;
    box.classList.add('found');
    const shape = box.getBoundingClientRect();
    const frame = view.getBoundingClientRect();
    centre = toPicture(shape.left + shape.width / 2 - frame.left,
                       shape.top + shape.height / 2 - frame.top);
    if (scale < READABLE) scale = READABLE;
    apply();
    return true;
  }

  function find(text) {
    const wanted = text.trim().toUpperCase();
    status.classList.remove('missing');
    if (wanted === '') {
      status.textContent = '';
      matchText = '';
      return;
    }
    if (wanted !== matchText) {
      const all = paragraphs();
      matches = all.filter((p) => p.name === wanted).concat(
        all.filter((p) => p.name !== wanted && p.name.includes(wanted)));
      matchText = wanted;
      matchAt = 0;
    } else if (matches.length > 0) {
      matchAt = (matchAt + 1) % matches.length;
    }
    if (matches.length === 0) {
      status.textContent = 'No paragraph matches ' + text.trim();
      status.classList.add('missing');
      return;
    }
    const match = matches[matchAt];
    reveal(match);
    status.textContent = match.name + (matches.length > 1
      ? ' (' + (matchAt + 1) + ' of ' + matches.length + '; Enter for the next)'
      : '');
  }

  // A link to a paragraph's entry ("#g" and its index) shows its box.
  function revealLink(link, event) {
    const href = link.getAttribute('href') || link.getAttribute('xlink:href');
    const target = /^#g(\d+)$/.exec(href || '');
    if (!target) return;
    const paragraph = paragraphs().find((p) => p.index === target[1]);
    if (paragraph && paragraph.picture !== null) {
      event.preventDefault();
      reveal(paragraph);
      viewer.scrollIntoView({ block: 'nearest' });
    }
  }

  // Dragging moves the picture; a drag does not follow the link it began
  // on.
  let drag = null;
  let dragged = false;
  view.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || !svg) return;
    drag = { x: event.clientX, y: event.clientY, centre: centre };
    dragged = false;
  });
  window.addEventListener('pointermove', (event) => {
    if (!drag) return;
    const dx = event.clientX - drag.x;
    const dy = event.clientY - drag.y;
    if (!dragged && Math.abs(dx) + Math.abs(dy) < 4) return;
    dragged = true;
    view.classList.add('dragging');
    centre = { x: drag.centre.x - dx / scale, y: drag.centre.y - dy / scale };
    apply();
  });
  window.addEventListener('pointerup', () => {
    drag = null;
    view.classList.remove('dragging');
  });
  view.addEventListener('click', (event) => {
    if (dragged) {
      dragged = false;
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    const link = event.target.closest('a');
    if (link && split) revealLink(link, event);
  }, true);
  view.addEventListener('wheel', (event) => {
    if (!svg) return;
    event.preventDefault();
    const frame = view.getBoundingClientRect();
    const step = event.deltaMode === 1 ? 0.05 : 0.002;
    zoom(Math.exp(-event.deltaY * step), event.clientX - frame.left,
         event.clientY - frame.top);
  }, { passive: false });
  document.getElementById('graph-zoom-in').addEventListener('click',
    () => zoom(1.25));
  document.getElementById('graph-zoom-out').addEventListener('click',
    () => zoom(0.8));
  document.getElementById('graph-fit').addEventListener('click', fit);
  findBox.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    find(findBox.value);
  });
  new ResizeObserver(() => { if (svg) apply(); }).observe(view);
  // With the view focused, + and - zoom, 0 fits, the arrows move.
  const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0],
                  ArrowUp: [0, -1], ArrowDown: [0, 1] };
  view.addEventListener('keydown', (event) => {
    if (!svg || event.ctrlKey || event.metaKey || event.altKey) return;
    if (event.key === '+' || event.key === '=') zoom(1.25);
    else if (event.key === '-') zoom(0.8);
    else if (event.key === '0') fit();
    else if (steps[event.key]) {
      const [dx, dy] = steps[event.key];
      centre = { x: centre.x + dx * 60 / scale, y: centre.y + dy * 60 / scale };
      apply();
    } else return;
    event.preventDefault();
  });

  if (split && list) {
    list.addEventListener('click', (event) => {
      const button = event.target.closest('.show-picture');
      if (button) {
        showPicture(button.closest('[data-picture]').dataset.picture);
        viewer.scrollIntoView({ block: 'nearest' });
        return;
      }
      const link = event.target.closest('.edges a');
      if (link) revealLink(link, event);
    });
    const first = list.querySelector('[data-picture]');
    if (first) showPicture(first.dataset.picture);
  } else {
    show(view.querySelector('svg'));
  }

  // A paragraph's entry reached by its address ("#g" and its index) is
  // shown in its picture too.
  function revealAddressed() {
    const target = /^#g(\d+)$/.exec(location.hash);
    if (!target) return;
    const paragraph = paragraphs().find((p) => p.index === target[1]);
    if (paragraph && (!split || paragraph.picture !== null)) reveal(paragraph);
  }
  window.addEventListener('hashchange', revealAddressed);
  revealAddressed();
  return true;
}

(function () {
  if (kelpranStartGraphView()) return;
  const section = document.getElementById('graph');
  if (!section) return;
  const watch = new MutationObserver(() => {
    if (kelpranStartGraphView()) watch.disconnect();
  });
  watch.observe(section, { childList: true, subtree: true });
})();
)js";

}  // namespace kelpran
