// Work per frame during a busy arena, the native build beside the browser build (its
// node module, same wasm as the page). Headless both: no drawing, the game's frame only.
//   node web/bench/frames.mjs [NATIVE-BINARY]   (default build-release/chomp-arena)
import { join } from 'node:path';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { root } from '../test/game.mjs';
import { startSession } from '../test/session.mjs';

const FRAMES = 1200;
const ROUNDS = 5;
const SLICE = 60;
const CROWD = 30;
process.env.CHOMP_NATIVE = process.argv[2] || process.env.CHOMP_NATIVE || join(root, 'build-release', 'chomp-arena');

async function busyArena(kind) {
  const dataDir = await mkdtemp(join(tmpdir(), `chomp-bench-${kind}-`));
  const game = startSession(kind, ['--seed', '99', '--online', '--data-dir', dataDir]);
  for (let i = 0; i < 200; ++i) {
    await game.send({ cmd: 'step', frames: 10 });
    if ((await game.send({ cmd: 'state' })).scene === 1) break;
  }
  await game.send({ cmd: 'tap', target: 'StartButton' });
  await game.send({ cmd: 'step', frames: 120 });
  await game.send({ cmd: 'invoke', op: 'PopupManager.BeginPlay' });
  await game.send({ cmd: 'step', frames: 30 });
  await game.send({ cmd: 'tap', target: 'HideTut' });
  // A crowd around the player, topped up between slices of frames: small dinosaurs (the
  // player's level and one above) spread over the arena, so the run goes on.
  const crowd = async () => {
    const now = (await game.send({ cmd: 'state' })).enemies?.length ?? 0;
    for (let i = now; i < CROWD; ++i) {
      const a = i * 2.39996;
      await game.send({ cmd: 'spawn', what: 'enemy', level: i % 2, x: 3.5 * Math.cos(a), y: 3.5 * Math.sin(a) });
    }
    await game.send({ cmd: 'set', target: 'player', fields: { health: 3 } });
  };
  // Keep steering (a still stick lets the idle pause come) and close whatever opens.
  const answers = ['Resume', 'BreakthroughCloseButton', 'CloseBombPopup', 'CloseDoublePopup',
                   'CloseStackPopup', 'HideTut'];
  let turn = 0;
  const play = async () => {
    const s = await game.send({ cmd: 'state' });
    for (const e of s.ui || []) if (answers.includes(e.name)) await game.send({ cmd: 'tap', target: e.name });
    const a = 0.7 * ++turn;
    await game.send({ cmd: 'pointer', action: 'move', x: 540 + 200 * Math.cos(a), y: 1500 + 200 * Math.sin(a) });
  };
  const rounds = [];
  let enemies = 0;
  for (let r = 0; r < ROUNDS; ++r) {
    let spent = 0n;
    for (let f = 0; f < FRAMES; f += SLICE) {
      await crowd();
      await play();
      const start = process.hrtime.bigint();
      await game.send({ cmd: 'step', frames: SLICE });
      spent += process.hrtime.bigint() - start;
      const s = await game.send({ cmd: 'state' });
      enemies += s.enemies?.length ?? 0;
    }
    rounds.push(Number(spent) / 1e6 / FRAMES);
  }
  await game.close();
  await rm(dataDir, { recursive: true, force: true });
  rounds.sort((a, b) => a - b);
  return { min: rounds[0], median: rounds[Math.floor(rounds.length / 2)],
           enemies: Math.round(enemies / (ROUNDS * FRAMES / SLICE)) };
}

const native = await busyArena('native');
const web = await busyArena('web');
const row = (name, r) => `${name.padEnd(8)} min ${r.min.toFixed(3)} ms/frame, median ${r.median.toFixed(3)} ms/frame  (${r.enemies} enemies on average)`;
console.log(`Work per frame, busy arena, ${ROUNDS} rounds of ${FRAMES} frames (headless, no drawing):`);
console.log(row('native', native));
console.log(row('wasm', web));
console.log(`wasm / native: min ${(web.min / native.min).toFixed(2)}x, median ${(web.median / native.median).toFixed(2)}x`);
