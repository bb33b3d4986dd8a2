// Diagnostics as the programmer types: a WHILE without its FI is shown at
// the line and word of its cause with the place it was opened, and goes
// away when the FI is typed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer } from '../lsp_harness.mjs';

test('a missing FI is shown at its cause and cleared when typed', async () => {
  const server = await startServer();
  const uri = await server.open('PROG.CBL');
  const first = await server.diagnostics(uri);
  assert.equal(first.version, 1);
  assert.equal(first.diagnostics.length, 1);
  const [missing] = first.diagnostics;
  assert.equal(missing.code, '0311E');
  assert.equal(missing.severity, 1);
  assert.equal(missing.source, 'kelpran');
  assert.equal(missing.message, 'End of procedure before end of structure');
  // EPROC, on line 12, ends the procedure while the WHILE is open.
  assert.deepEqual(missing.range, {
    start: { line: 11, character: 7 },
    end: { line: 11, character: 12 },
  });
  assert.equal(missing.relatedInformation.length, 1);
  const [opened] = missing.relatedInformation;
  assert.equal(opened.message, 'WHILE opened here');
  assert.equal(opened.location.uri, uri);
  assert.deepEqual(opened.location.range.start, { line: 8, character: 11 });

  // FI typed in front of EPROC, one keystroke at a time.
  const before = server.count(uri);
  let version = 1;
  for (const [character, text] of [[0, '\n'], [0, '           F'], [12, 'I']]) {
    version += 1;
    await server.change(uri, version, [{
      range: { start: { line: 11, character }, end: { line: 11, character } },
      text,
    }]);
  }
  const fixed = await server.diagnostics(uri, (p) => p.version === version, 10000, before);
  assert.deepEqual(fixed.diagnostics, []);
  assert.equal(await server.stop(), 0);
});

test('a whole-text change is taken as the new text', async () => {
  const server = await startServer();
  const uri = await server.open('PROG.CBL');
  await server.diagnostics(uri, (p) => p.diagnostics.length === 1);
  const before = server.count(uri);
  await server.change(uri, 2, [{
    text: '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. P.\n' +
      '       PROCEDURE DIVISION.\n           STOP RUN.\n',
  }]);
  const after = await server.diagnostics(uri, (p) => p.version === 2, 10000, before);
  assert.deepEqual(after.diagnostics, []);
  assert.equal(await server.stop(), 0);
});

test('the initialize result names the sync and the position encoding', async () => {
  const server = await startServer({
    capabilities: { general: { positionEncodings: ['utf-8', 'utf-16'] } },
  });
  const { capabilities, serverInfo } = server.initializeResult;
  assert.equal(capabilities.positionEncoding, 'utf-8');
  assert.equal(capabilities.textDocumentSync.change, 2);
  assert.equal(serverInfo.name, 'kelpran');
  await assert.rejects(server.request('kelpran/noSuchRequest', {}),
    (error) => error.code === -32601);
  assert.equal(await server.stop(), 0);
});

test('a burst of changes is published at its last version', async () => {
  const server = await startServer();
  const uri = await server.open('PROG.CBL');
  await server.diagnostics(uri);
  const before = server.count(uri);
  // Twenty keystrokes with no wait between them: the last one types the FI.
  for (let version = 2; version <= 21; version += 1) {
    const text = version === 21 ? '           FI\n' : '';
    await server.change(uri, version, [{
      range: { start: { line: 11, character: 0 }, end: { line: 11, character: 0 } },
      text,
    }]);
  }
  const last = await server.diagnostics(uri, (p) => p.version === 21, 10000, before);
  assert.deepEqual(last.diagnostics, []);
  // Each publication is of the version then current: none older follows.
  await new Promise((resolve) => setTimeout(resolve, 200));
  const after = server.published.get(uri).slice(before);
  assert.equal(after.at(-1).version, 21);
  const versions = after.map((p) => p.version);
  assert.deepEqual(versions, [...versions].sort((a, b) => a - b));
  assert.equal(await server.stop(), 0);
});
