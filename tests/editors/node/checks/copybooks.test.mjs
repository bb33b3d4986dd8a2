// Copybooks are looked for in the folders the settings name, as -I names
// them on the command line: in initializationOptions' parameters, in
// kelpran.args, in copybookFolders, then in the server's COBCPY. A name a
// copybook defines leads into that file; a missing copybook names the
// folders searched; a copybook changed on the disk or open in the editor
// is read as it now stands.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startServer, uriOf } from '../lsp_harness.mjs';

const program =
  '       IDENTIFICATION DIVISION.\n' +
  '       PROGRAM-ID. CUSTOMERS.\n' +
  '       DATA DIVISION.\n' +
  '       WORKING-STORAGE SECTION.\n' +
  '       COPY CUSTREC.\n' +
  '       PROCEDURE DIVISION.\n' +
  '           MOVE 42 TO CUST-ID\n' +
  '           DISPLAY CUST-ID\n' +
  '           STOP RUN.\n';
const copybook =
  '       01  CUST-REC.\n' +
  '           05  CUST-ID            PIC 9(4).\n';
const files = { 'CUSTOMERS.CBL': program, 'cpy/CUSTREC.cpy': copybook };

// Where DISPLAY CUST-ID's name leads.
async function definitionOfCustId(server, uri) {
  return server.request('textDocument/definition', {
    textDocument: { uri }, position: { line: 7, character: 22 },
  });
}

const at = (uri, line) => [{
  uri, range: { start: { line, character: 15 }, end: { line, character: 22 } },
}];

// A server on `options` with CUSTOMERS.CBL open; a check that fails ends
// it too, so that the run goes on.
async function opened(t, options) {
  const server = await startServer({ files, ...options });
  t.after(() => {
    server.child.kill();
    fs.rmSync(server.workspace, { recursive: true, force: true });
  });
  const uri = await server.open('CUSTOMERS.CBL');
  const published = await server.diagnostics(uri);
  return { server, uri, published };
}

test('without a folder the copybook is missing and the folders searched are named', async (t) => {
  const { server, published } = await opened(t, {
    initializationOptions: { kelpran: { parameters: ['-I', 'lib'] } },
  });
  assert.equal(published.diagnostics.length, 1, JSON.stringify(published));
  const [missing] = published.diagnostics;
  assert.equal(missing.code, '0520W');
  assert.equal(missing.range.start.line, 4);
  assert.deepEqual(missing.relatedInformation.map((r) => r.message),
    [`looked for in ${server.workspace}, lib`]);
  assert.equal(await server.stop(), 0);
});

for (const [how, options] of [
  ['-I and its folder in two entries', { initializationOptions: { kelpran: { parameters: ['-I', 'cpy'] } } }],
  ['-IDIR', { initializationOptions: { kelpran: { parameters: ['-Icpy'] } } }],
  ['-I DIR in kelpran.args', { files: { ...files, 'kelpran.args': '-I cpy\n' } }],
  ['copybookFolders', { initializationOptions: { kelpran: { copybookFolders: ['cpy'] } } }],
]) {
  test(`${how} finds the copybook and its definitions`, async (t) => {
    const { server, uri, published } = await opened(t, options);
    assert.deepEqual(published.diagnostics, []);
    assert.deepEqual(await definitionOfCustId(server, uri), at(server.uri('cpy/CUSTREC.cpy'), 1));
    assert.deepEqual(server.messages, []);
    assert.equal(await server.stop(), 0);
  });
}

test('COBCPY of the server comes after the folders given', async (t) => {
  const library = fs.mkdtempSync(path.join(os.tmpdir(), 'kelpran-cobcpy-'));
  try {
    fs.writeFileSync(path.join(library, 'CUSTREC.CPY'), `      * library\n${copybook}`);
    const { server, uri, published } = await opened(t, {
      files: { 'CUSTOMERS.CBL': program },
      env: { COBCPY: `/nonesuch:${library}` },
    });
    assert.deepEqual(published.diagnostics, []);
    assert.deepEqual(await definitionOfCustId(server, uri), at(uriOf(path.join(library, 'CUSTREC.CPY')), 2));
    // A folder of the settings is searched first.
    const before = server.count(uri);
    fs.mkdirSync(path.join(server.workspace, 'cpy'));
    server.write('cpy/CUSTREC.cpy', copybook);
    await server.connection.sendNotification('workspace/didChangeConfiguration', {
      settings: { kelpran: { copybookFolders: ['cpy'] } },
    });
    await server.diagnostics(uri, () => true, 10000, before);
    assert.deepEqual(await definitionOfCustId(server, uri), at(server.uri('cpy/CUSTREC.cpy'), 1));
    assert.equal(await server.stop(), 0);
  } finally {
    fs.rmSync(library, { recursive: true, force: true });
  }
});

test('a copybook changed on the disk translates its program again', async (t) => {
  const { server, uri } = await opened(t, {
    initializationOptions: { kelpran: { parameters: ['-I', 'cpy'] } },
    capabilities: { workspace: { didChangeWatchedFiles: { dynamicRegistration: true } } },
  });
  await server.until(() => server.registrations.length > 0);
  const globs = server.registrations[0].registerOptions.watchers.map((w) => w.globPattern);
  assert.ok(globs.some((g) => /cpy/.test(g)), JSON.stringify(globs));
  server.write('cpy/CUSTREC.cpy', `      * moved down\n      * and again\n${copybook}`);
  const before = server.count(uri);
  await server.connection.sendNotification('workspace/didChangeWatchedFiles', {
    changes: [{ uri: server.uri('cpy/CUSTREC.cpy'), type: 2 }],
  });
  await server.diagnostics(uri, () => true, 10000, before);
  assert.deepEqual(await definitionOfCustId(server, uri), at(server.uri('cpy/CUSTREC.cpy'), 3));
  assert.equal(await server.stop(), 0);
});

test('a copybook open in the editor is read as its buffer stands', async (t) => {
  const { server, uri } = await opened(t, {
    initializationOptions: { kelpran: { parameters: ['-I cpy'] } },
  });
  const before = server.count(uri);
  await server.open('cpy/CUSTREC.cpy', `      * unsaved\n${copybook}`);
  await server.diagnostics(uri, () => true, 10000, before);
  assert.deepEqual(await definitionOfCustId(server, uri), at(server.uri('cpy/CUSTREC.cpy'), 2));
  assert.equal(await server.stop(), 0);
});

test('an option the editor has no use for is a warning', async (t) => {
  const { server, published } = await opened(t, {
    initializationOptions: { kelpran: { parameters: ['-o', 'OUT.COB', '-I', 'cpy'] } },
  });
  assert.deepEqual(published.diagnostics, []);
  assert.deepEqual(server.messages, [{ type: 2, message: "kelpran: option '-o' is not used in the editor" }]);
  assert.equal(await server.stop(), 0);
});
