// A headless game run driven over the control protocol: the native binary, or the browser
// build's node module (same flags, same lines).
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import { root } from './game.mjs';

export const nodeModule = process.env.CHOMP_NODE_MODULE || join(root, 'build-web', 'chomp-arena-node.js');

// Extra flags for node (a profile: CHOMP_NODE_FLAGS="--cpu-prof --cpu-prof-dir=/tmp/prof").
const nodeFlags = (process.env.CHOMP_NODE_FLAGS || '').split(' ').filter(Boolean);

export function startSession(kind, args) {
  const gameArgs = ['--headless', '--control', ...args];
  const [cmd, argv] = kind === 'native'
    ? [process.env.CHOMP_NATIVE || join(root, 'build-test', 'chomp-arena'), gameArgs]
    : [process.execPath, ['--no-experimental-fetch', ...nodeFlags, nodeModule, ...gameArgs]];
  const child = spawn(cmd, argv, { stdio: ['pipe', 'pipe', 'pipe'] });
  const waiting = [];
  const lines = createInterface({ input: child.stdout });
  lines.on('line', (line) => { const next = waiting.shift(); if (next) next(JSON.parse(line)); });
  let log = '';
  let gone = null;
  child.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
  const exited = new Promise((done) => child.on('exit', (code) => {
    gone = `exited with ${code}: ${log}`;
    for (const next of waiting.splice(0)) next({ error: `exited with ${code}: ${log}` });
    done(code);
  }));
  return {
    send(command) {
      return new Promise((resolve) => {
        if (gone) return resolve({ error: gone });
        waiting.push(resolve);
        child.stdin.write(JSON.stringify(command) + '\n');
      });
    },
    async close() {
      child.stdin.end('{"cmd":"quit"}\n');
      return exited;
    },
    log: () => log,
  };
}
