// A client of kelpran --lsp on the protocol's own library, as an editor
// runs it: the server is spawned on a copy of a workspace folder, spoken to
// over its standard input and output, and its published diagnostics are
// kept per document. Check files (checks/*.test.mjs, run by node's test
// runner) start one with startServer() and close it with stop().
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import {
  createMessageConnection,
  StreamMessageReader,
  StreamMessageWriter,
} from 'vscode-jsonrpc/node.js';

const here = path.dirname(fileURLToPath(import.meta.url));
/** The fixture workspace every server starts on a copy of. */
export const fixtureWorkspace = path.resolve(here, '../workspace');

/** The kelpran the checks run: $KELPRAN, as the ctest wrapper sets it. */
export function kelpranPath() {
  const kelpran = process.env.KELPRAN;
  if (!kelpran) throw new Error('KELPRAN names no program');
  return kelpran;
}

/** A fresh copy of the fixture workspace, with `extra` files written in it. */
export function makeWorkspace(extra = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelpran-lsp-'));
  fs.cpSync(fixtureWorkspace, folder, { recursive: true });
  for (const [name, text] of Object.entries(extra)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), text);
  }
  return folder;
}

export function uriOf(file) {
  return pathToFileURL(file).href;
}

/**
 * Starts the server on a copy of the fixture workspace and initializes it.
 * options: files (extra files of the workspace), initializationOptions,
 * capabilities, env (variables added to the server's environment).
 * Returns the session.
 */
export async function startServer(options = {}) {
  const workspace = makeWorkspace(options.files);
  const child = spawn(kelpranPath(), ['--lsp'], {
    cwd: os.tmpdir(),
    env: { ...process.env, ...(options.env ?? {}) },
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const connection = createMessageConnection(
    new StreamMessageReader(child.stdout),
    new StreamMessageWriter(child.stdin),
  );
  const session = new Session(workspace, child, connection, exited, () => stderr);
  connection.listen();
  session.initializeResult = await connection.sendRequest('initialize', {
    processId: process.pid,
    rootUri: uriOf(workspace),
    workspaceFolders: [{ uri: uriOf(workspace), name: 'workspace' }],
    capabilities: options.capabilities ?? {},
    initializationOptions: options.initializationOptions,
  });
  await connection.sendNotification('initialized', {});
  return session;
}

class Session {
  constructor(workspace, child, connection, exited, stderr) {
    this.workspace = workspace;
    this.child = child;
    this.connection = connection;
    this.exited = exited;
    this.stderr = stderr;
    /** uri -> every publication of its diagnostics, in order. */
    this.published = new Map();
    /** Every window/showMessage the server sent. */
    this.messages = [];
    this.waiters = [];
    connection.onNotification('textDocument/publishDiagnostics', (params) => {
      if (!this.published.has(params.uri)) this.published.set(params.uri, []);
      this.published.get(params.uri).push(params);
      this.wake();
    });
    /** Every registration the server asked for. */
    this.registrations = [];
    connection.onRequest('client/registerCapability', (params) => {
      this.registrations.push(...params.registrations);
      this.wake();
      return null;
    });
    connection.onNotification('window/showMessage', (params) => {
      this.messages.push(params);
      this.wake();
    });
  }

  wake() {
    for (const waiter of [...this.waiters]) waiter();
  }

  /** The URI of a file of the workspace. */
  uri(name) {
    return uriOf(path.join(this.workspace, name));
  }

  /** Opens the workspace file `name` (or `text` under its name). */
  async open(name, text = undefined, version = 1) {
    const uri = this.uri(name);
    const content = text ?? fs.readFileSync(path.join(this.workspace, name), 'utf8');
    await this.connection.sendNotification('textDocument/didOpen', {
      textDocument: { uri, languageId: 'cobol', version, text: content },
    });
    return uri;
  }

  /** Writes the workspace file `name` on the disk. */
  write(name, text) {
    fs.writeFileSync(path.join(this.workspace, name), text);
  }

  /** Waits until `accept` holds, letting the server's messages in. */
  until(accept, ms = 10000) {
    return new Promise((resolve, reject) => {
      const look = () => {
        if (!accept()) return false;
        this.waiters = this.waiters.filter((w) => w !== look);
        clearTimeout(timer);
        resolve();
        return true;
      };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== look);
        reject(new Error(`not as awaited in ${ms} ms`));
      }, ms);
      if (!look()) this.waiters.push(look);
    });
  }

  /** Sends one didChange with the given content changes. */
  async change(uri, version, contentChanges) {
    await this.connection.sendNotification('textDocument/didChange', {
      textDocument: { uri, version },
      contentChanges,
    });
  }

  /**
   * The first publication for `uri` (at or after `since`, its count of
   * publications when asked) that `accept` takes; fails after `ms`.
   */
  diagnostics(uri, accept = () => true, ms = 10000, since = 0) {
    return new Promise((resolve, reject) => {
      const look = () => {
        const list = (this.published.get(uri) ?? []).slice(since);
        const found = list.find((p) => accept(p));
        if (!found) return false;
        this.waiters = this.waiters.filter((w) => w !== look);
        clearTimeout(timer);
        resolve(found);
        return true;
      };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== look);
        reject(new Error(`no diagnostics for ${uri} as awaited in ${ms} ms; ` +
          `published: ${JSON.stringify(this.published.get(uri) ?? [])}`));
      }, ms);
      if (!look()) this.waiters.push(look);
    });
  }

  /** How many times `uri`'s diagnostics were published so far. */
  count(uri) {
    return (this.published.get(uri) ?? []).length;
  }

  request(method, params) {
    return this.connection.sendRequest(method, params);
  }

  /** shutdown and exit; the server's exit status. */
  async stop() {
    await this.connection.sendRequest('shutdown');
    await this.connection.sendNotification('exit');
    const status = await this.exited;
    this.connection.dispose();
    fs.rmSync(this.workspace, { recursive: true, force: true });
    return status;
  }
}
