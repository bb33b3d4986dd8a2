// What the server answers about an open program: where names are defined
// and used, its outline and folds, hovers with the COBOL a line becomes,
// the translation with its line map, renames, semantic tokens, the call
// hierarchy and the workspace's symbols. Lines and characters are the
// protocol's (from 0).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer } from '../lsp_harness.mjs';

const program = [
  '       IDENTIFICATION DIVISION.',            // 0
  '       PROGRAM-ID. FEATURES.',               // 1
  '       DATA DIVISION.',                      // 2
  '       WORKING-STORAGE SECTION.',            // 3
  '       01  COUNTER                 PIC 99.', // 4
  '       01  TOTAL                   PIC 999.',// 5
  '       PROCEDURE DIVISION.',                 // 6
  '       MAIN SECTION.',                       // 7
  '       M-START.',                            // 8
  '           MOVE 0 TO COUNTER',               // 9
  '           PERFORM P-EXIT',                  // 10
  '           PERFORM P-EXIT OF OTHER-S',       // 11
  '           PERFORM COUNT-UP',                // 12
  '           STOP RUN.',                       // 13
  '       P-EXIT.',                             // 14
  '           EXIT.',                           // 15
  '       OTHER-S SECTION.',                    // 16
  '       O-START.',                            // 17
  '           GO TO P-EXIT.',                   // 18
  '       P-EXIT.',                             // 19
  '           EXIT.',                           // 20
  '       PROC COUNT-UP',                       // 21
  '       PROCBEGIN',                           // 22
  '       :SCAN',                               // 23
  '           WHILE COUNTER < 9',               // 24
  '           BEGIN',                           // 25
  '               ADD 1 TO COUNTER',            // 26
  '               IF COUNTER = 5',              // 27
  '                   QUIT :SCAN',              // 28
  '               !BUMP TOTAL',                 // 29
  '           FI',                              // 30
  "           DISPLAY 'COUNTER' COUNTER",       // 31
  '       EPROC',                               // 32
  '',
].join('\n');

const bump = [
  '       MACRO FIELD',
  '       MACBEGIN',
  '           ADD COUNTER TO &FIELD',
  '       MACEND',
  '',
].join('\n');

// Runs `check` on a server with the program open; a check that fails
// still ends the server.
async function withProgram(check) {
  const server = await startServer({
    files: { 'FEATURES.CBL': program, 'macros/BUMP.DEF': bump },
    initializationOptions: { kelpran: { parameters: ['MDIR=macros'] } },
  });
  try {
    const uri = await server.open('FEATURES.CBL');
    const published = await server.diagnostics(uri);
    assert.deepEqual(published.diagnostics, []);
    await check({ server, uri, textDocument: { uri } });
    assert.equal(await server.stop(), 0);
  } finally {
    if (server.child.exitCode === null) server.child.kill();
  }
}

const range = (line, start, end) => ({
  start: { line, character: start },
  end: { line, character: end },
});

test('definitions, references and highlights', () => withProgram(async ({ server, uri, textDocument }) => {
  const definition = (line, character) =>
    server.request('textDocument/definition', { textDocument, position: { line, character } });

  // COUNTER in ADD 1 TO COUNTER leads to its entry.
  assert.deepEqual(await definition(26, 26), [{ uri, range: range(4, 11, 18) }]);
  // Each PERFORM P-EXIT leads to the P-EXIT of the right section.
  assert.deepEqual(await definition(10, 21), [{ uri, range: range(14, 7, 13) }]);
  assert.deepEqual(await definition(11, 21), [{ uri, range: range(19, 7, 13) }]);
  assert.deepEqual(await definition(18, 19), [{ uri, range: range(19, 7, 13) }]);
  // QUIT :SCAN leads to the WHILE it leaves.
  assert.deepEqual(await definition(28, 26), [{ uri, range: range(24, 11, 16) }]);
  // The macro call leads to its file.
  const [macro] = await definition(29, 16);
  assert.equal(macro.uri, server.uri('macros/BUMP.DEF'));
  assert.deepEqual(macro.range.start, { line: 0, character: 0 });

  const references = (includeDeclaration) =>
    server.request('textDocument/references', {
      textDocument, position: { line: 9, character: 23 }, context: { includeDeclaration },
    });
  const uses = await references(false);
  assert.deepEqual(uses.map((l) => [l.uri === uri ? 'doc' : 'macro', l.range.start.line]),
    [['doc', 9], ['doc', 24], ['doc', 26], ['doc', 27], ['macro', 2], ['doc', 31]]);
  assert.equal((await references(true)).length, uses.length + 1);

  const highlights = await server.request('textDocument/documentHighlight', {
    textDocument, position: { line: 27, character: 20 },
  });
  assert.deepEqual(highlights.map((h) => [h.range.start.line, h.kind]),
    [[4, 3], [9, 3], [24, 2], [26, 3], [27, 2], [31, 2]]);
}));

test('the outline nests the procedure\'s structures, and they fold', () => withProgram(async ({ server, textDocument }) => {
  const symbols = await server.request('textDocument/documentSymbol', { textDocument });
  const shape = (list) => list.map((s) =>
    s.children.length ? { [s.name]: shape(s.children) } : s.name);
  assert.deepEqual(shape(symbols), [
    'IDENTIFICATION DIVISION',
    { 'DATA DIVISION': [{ 'WORKING-STORAGE SECTION': ['COUNTER', 'TOTAL'] }] },
    { 'PROCEDURE DIVISION': [
      { MAIN: ['M-START', 'P-EXIT'] },
      { 'OTHER-S': ['O-START', 'P-EXIT'] },
      { 'COUNT-UP': ['WHILE :SCAN'] },
    ] },
  ]);
  const procedure = symbols[2].children[2];
  assert.equal(procedure.detail, 'PROC');
  assert.deepEqual(procedure.range, {
    start: { line: 21, character: 0 }, end: { line: 32, character: 12 },
  });
  assert.deepEqual(procedure.selectionRange, range(21, 12, 20));

  const folds = await server.request('textDocument/foldingRange', { textDocument });
  assert.deepEqual(folds.map((f) => [f.startLine, f.endLine]),
    [[7, 15], [8, 13], [14, 15], [16, 20], [17, 18], [19, 20], [21, 32], [24, 30]]);
}));

test('hover shows a data entry, or the COBOL the line becomes', () => withProgram(async ({ server, textDocument }) => {
  const hover = (line, character) =>
    server.request('textDocument/hover', { textDocument, position: { line, character } });
  const data = await hover(26, 27);
  assert.deepEqual(data.contents, {
    kind: 'markdown', value: '**COUNTER**: level 01, PIC 99, DISPLAY, 2 bytes (line 5)',
  });
  assert.deepEqual(data.range, range(26, 24, 31));
  const loop = await hover(24, 12);
  assert.equal(loop.contents.value, '```cobol\n000025 AAA-SCAN-WHILE. IF COUNTER < 9\n```');

  const translation = await server.request('kelpran/translation', { textDocument });
  const lines = translation.text.split('\n');
  assert.equal(lines.pop(), '');
  assert.equal(lines.length, translation.lines.length);
  const at = lines.indexOf('000025 AAA-SCAN-WHILE. IF COUNTER < 9');
  assert.equal(translation.lines[at], 25);
  assert.equal(translation.lines[0], 1);
}));

test('rename changes every occurrence, and refuses what it must', () => withProgram(async ({ server, uri, textDocument }) => {
  const position = { line: 20 - 1, character: 9 };  // P-EXIT of OTHER-S
  const prepared = await server.request('textDocument/prepareRename', { textDocument, position });
  assert.deepEqual(prepared, { range: range(19, 7, 13), placeholder: 'P-EXIT' });
  const edit = await server.request('textDocument/rename', {
    textDocument, position, newName: 'OTHER-EXIT',
  });
  assert.deepEqual(edit.changes[uri].map((e) => [e.range.start.line, e.newText]),
    [[11, 'OTHER-EXIT'], [18, 'OTHER-EXIT'], [19, 'OTHER-EXIT']]);

  await assert.rejects(
    server.request('textDocument/rename', {
      textDocument, position: { line: 24, character: 12 }, newName: 'X',
    }),
    (error) => error.code === -32803 &&
      error.message === 'WHILE is a COBOL word, not a name of the program');
  await assert.rejects(
    server.request('textDocument/rename', { textDocument, position, newName: 'NOT A WORD' }),
    (error) => error.code === -32803 && /is no COBOL word/.test(error.message));
  await assert.rejects(
    server.request('textDocument/prepareRename', {
      textDocument, position: { line: 5, character: 13 },
    }),
    (error) => error.code === -32803 && /body of macro file/.test(error.message));
}));

test('semantic tokens mark keywords, labels and macro calls', () => withProgram(async ({ server, textDocument }) => {
  const { legend } = server.initializeResult.capabilities.semanticTokensProvider;
  assert.deepEqual(legend.tokenTypes, ['keyword', 'label', 'macro', 'variable']);
  const { data } = await server.request('textDocument/semanticTokens/full', { textDocument });
  const tokens = [];
  let line = 0;
  let start = 0;
  for (let i = 0; i < data.length; i += 5) {
    if (data[i] !== 0) start = 0;
    line += data[i];
    start += data[i + 1];
    tokens.push(`${line}:${start}+${data[i + 2]} ${legend.tokenTypes[data[i + 3]]}`);
  }
  assert.deepEqual(tokens, [
    '21:7+4 keyword', '22:7+9 keyword', '23:7+5 label', '24:11+5 keyword',
    '25:11+5 keyword', '28:19+4 keyword', '28:24+5 label', '29:15+5 macro',
    '30:11+2 keyword', '32:7+5 keyword',
  ]);
}));

test('the call hierarchy and the workspace symbols', () => withProgram(async ({ server, textDocument }) => {
  const [item] = await server.request('textDocument/prepareCallHierarchy', {
    textDocument, position: { line: 12, character: 22 },
  });
  assert.equal(item.name, 'COUNT-UP');
  assert.equal(item.detail, 'PROC');
  const incoming = await server.request('callHierarchy/incomingCalls', { item });
  assert.deepEqual(incoming.map((c) => [c.from.name, c.fromRanges.map((r) => r.start.line)]),
    [['M-START', [12]], ['P-EXIT', []]]);
  const [main] = await server.request('textDocument/prepareCallHierarchy', {
    textDocument, position: { line: 8, character: 8 },
  });
  const outgoing = await server.request('callHierarchy/outgoingCalls', { item: main });
  assert.deepEqual(outgoing.map((c) => [c.to.name, c.to.selectionRange.start.line]),
    [['P-EXIT', 14], ['P-EXIT', 19], ['COUNT-UP', 21]]);

  const symbols = await server.request('workspace/symbol', { query: 'cnt' });
  assert.deepEqual(symbols.map((s) => s.name), ['COUNTER', 'COUNT-UP']);
}));
