// The run parameters reach the translation from the client's
// initializationOptions, from the workspace's kelpran.args and from a
// changed configuration; a bad one is shown as a warning.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer } from '../lsp_harness.mjs';

const cannotOpen = (p) =>
  p.diagnostics.length === 1 &&
  /macro HELO: cannot open HELO\.DEF/.test(p.diagnostics[0].message);

test('without MDIR the macro library is not found', async () => {
  const server = await startServer();
  const uri = await server.open('MACPROG.CBL');
  const published = await server.diagnostics(uri);
  assert.ok(cannotOpen(published), JSON.stringify(published));
  assert.equal(published.diagnostics[0].range.start.line, 4);
  assert.equal(await server.stop(), 0);
});

test('initializationOptions name the macro library', async () => {
  const server = await startServer({
    initializationOptions: { kelpran: { parameters: ['MDIR=macros'] } },
  });
  const uri = await server.open('MACPROG.CBL');
  const published = await server.diagnostics(uri);
  assert.deepEqual(published.diagnostics, []);
  assert.equal(await server.stop(), 0);
});

test('kelpran.args names the macro library', async () => {
  const server = await startServer({ files: { 'kelpran.args': 'MDIR=macros\n' } });
  const uri = await server.open('MACPROG.CBL');
  const published = await server.diagnostics(uri);
  assert.deepEqual(published.diagnostics, []);
  assert.equal(await server.stop(), 0);
});

test('a changed configuration translates the open documents again', async () => {
  const server = await startServer();
  const uri = await server.open('MACPROG.CBL');
  await server.diagnostics(uri, cannotOpen);
  const before = server.count(uri);
  await server.connection.sendNotification('workspace/didChangeConfiguration', {
    settings: { kelpran: { parameters: ['MDIR=macros'] } },
  });
  const published = await server.diagnostics(uri, () => true, 10000, before);
  assert.deepEqual(published.diagnostics, []);
  assert.equal(await server.stop(), 0);
});

test('a bad parameter is a warning and the others are used', async () => {
  const server = await startServer({
    initializationOptions: { kelpran: { parameters: ['FST=Q', 'MDIR=macros'] } },
  });
  const uri = await server.open('MACPROG.CBL');
  const published = await server.diagnostics(uri);
  assert.deepEqual(published.diagnostics, []);
  assert.deepEqual(server.messages, [{ type: 2, message: 'kelpran: FST=Q: not Y or N; N used' }]);
  assert.equal(await server.stop(), 0);
});

test('a macro file changed on the disk translates its program again', async () => {
  const server = await startServer({
    initializationOptions: { kelpran: { parameters: ['MDIR=macros'] } },
    capabilities: { workspace: { didChangeWatchedFiles: { dynamicRegistration: true } } },
  });
  await server.until(() => server.registrations.length > 0);
  const [registration] = server.registrations;
  assert.equal(registration.method, 'workspace/didChangeWatchedFiles');
  const uri = await server.open('MACPROG.CBL');
  assert.deepEqual((await server.diagnostics(uri)).diagnostics, []);
  // The macro loses its MACBEGIN on the disk; the client tells the server.
  server.write('macros/HELO.DEF', "           DISPLAY 'HELLO'\n");
  const before = server.count(uri);
  await server.connection.sendNotification('workspace/didChangeWatchedFiles', {
    changes: [{ uri: server.uri('macros/HELO.DEF'), type: 2 }],
  });
  const published = await server.diagnostics(uri, () => true, 10000, before);
  assert.notDeepEqual(published.diagnostics, []);
  assert.equal(await server.stop(), 0);
});
