// Same seed, same run: one control script played by the native build and by the browser
// build under node must leave the game in the same state thousands of frames later.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startSession } from './session.mjs';

const STEER_FRAMES = 6000;

async function play(kind) {
  const dataDir = await mkdtemp(join(tmpdir(), `chomp-replay-${kind}-`));
  const game = startSession(kind, ['--seed', '20261225', '--online', '--now', '2026-12-23T10:00:00',
                                   '--data-dir', dataDir]);
  const untilScene = async (scene) => {
    for (let i = 0; i < 200; ++i) {
      await game.send({ cmd: 'step', frames: 10 });
      const s = await game.send({ cmd: 'state' });
      if (s.scene === scene) return s;
    }
    throw new Error(`${kind}: scene ${scene} never came: ${game.log()}`);
  };
  await untilScene(1);
  await game.send({ cmd: 'tap', target: 'StartButton' });
  await untilScene(2);
  await game.send({ cmd: 'invoke', op: 'PopupManager.BeginPlay' });
  await game.send({ cmd: 'step', frames: 30 });
  // Wander around the arena, changing course every second. Whatever the run shows is
  // answered the same way by both builds (a dead end is replayed, popups are closed), so
  // the script plays on for thousands of frames; any difference shows in the end state.
  const answers = ['HideTut', 'ReplayButton', 'NextButton', 'BreakthroughCloseButton', 'Resume',
                   'CloseBombPopup', 'CloseDoublePopup', 'CloseStackPopup', 'AdCloseButton'];
  let held = false;
  for (let f = 0, k = 0; f < STEER_FRAMES; f += 60, ++k) {
    const s = await game.send({ cmd: 'state' });
    const shown = new Set((s.ui || []).map((e) => e.name));
    if (shown.has('SpinButton')) await game.send({ cmd: 'invoke', op: 'PopupManager.BeginPlay' });
    if (s.scene === 1) await game.send({ cmd: 'tap', target: 'StartButton' });
    for (const name of answers) if (shown.has(name)) await game.send({ cmd: 'tap', target: name });
    const angle = k * 0.7;
    const free = s.scene === 2 && s.popups.length === 0;
    if (free && !held) await game.send({ cmd: 'pointer', action: 'down', x: 540, y: 1500 });
    if (!free && held) await game.send({ cmd: 'pointer', action: 'up', x: 540, y: 1500 });
    held = free;
    if (free) await game.send({ cmd: 'pointer', action: 'move', x: 540 + 220 * Math.cos(angle), y: 1500 + 220 * Math.sin(angle) });
    await game.send({ cmd: 'step', frames: 60 });
  }
  await game.send({ cmd: 'pointer', action: 'up', x: 540, y: 1500 });
  await game.send({ cmd: 'step', frames: 1 });
  const s = await game.send({ cmd: 'state' });
  await game.close();
  await rm(dataDir, { recursive: true, force: true });
  return s;
}

// What the run is made of: clocks, the player, every enemy and item, the stage, the flags.
function essence(s) {
  const pick = ({ scene, frame, time, realtime, player, enemies, items, stage, game, popup, camera, spawner }) =>
    ({ scene, frame, time, realtime, player, enemies, items, stage, game, popup, camera, spawner });
  return pick(s);
}

test('a seeded run replays alike natively and in the browser build', async (t) => {
  const [native, web] = await Promise.all([play('native'), play('web')]);
  assert.equal(native.scene, 2, 'the native run is in the arena');
  assert.ok(native.frame > STEER_FRAMES);
  t.diagnostic(`after ${native.frame} frames: player level ${native.player.playerLevel}, ` +
               `exp ${native.player.playerExpTotal}, health ${native.player.health}, ` +
               `${native.enemies.length} enemies, popups ${JSON.stringify(native.popups)}, ` +
               `at ${native.player.position}`);
  assert.deepEqual(essence(web), essence(native));
});
