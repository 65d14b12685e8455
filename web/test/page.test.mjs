// The page in headless Chromium, held like a phone: loading, the menu, a run by touch,
// a hidden tab, and settings that outlast a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { element, openGame, send, startBrowser, state, touch, touchElement, waitForState } from './game.mjs';

const has = (name) => (s) => Boolean(element(s, name));

// The arena is live: big dinosaurs can end a run at any moment. Before each check that
// needs the player steering, answer whatever the run shows (touching the buttons) until
// the player is out in an open arena with full hearts.
const answers = ['Later', 'HideTut', 'BreakthroughCloseButton', 'Resume', 'CloseBombPopup', 'CloseDoublePopup',
                 'CloseStackPopup', 'AdCloseButton', 'ReplayButton', 'NextButton', 'NoThanksButton', 'CloseButton'];
class Eaten extends Error {}
// A big dinosaur may end the run in the middle of a check: open a new arena and try again.
async function inArena(page, check) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await check(await openArena(page));
    } catch (e) {
      if (!(e instanceof Eaten) || attempt === 3) throw e;
    }
  }
}
const alive = (s) => {
  if (!s.player?.position || s.player.health <= 0 || s.popups?.includes(0))
    throw new Eaten(`the player was eaten: ${JSON.stringify(s).slice(0, 400)}`);
  return s;
};

// A popup may open in the same moment as the touch on the gear (and take it): try again.
async function openSettings(page, touchGear) {
  for (let attempt = 1; ; ++attempt) {
    await touchGear();
    try {
      return await waitForState(page, has('SoundButton'), 'the settings panel', 5000);
    } catch (e) {
      if (attempt === 3) throw e;
    }
  }
}

async function openArena(page) {
  const until = Date.now() + 60000;
  let s;
  while (Date.now() < until) {
    s = await state(page);
    if (s.scene === 2 && s.game.isPlaying && s.popups.length === 0 && s.player.position) {
      await send(page, { cmd: 'set', target: 'player', fields: { health: 3 } });
      return s;
    }
    if (s.scene === 1 && has('StartButton')(s)) await touchElement(page, s, 'StartButton');
    else if (has('SpinButton')(s)) await send(page, { cmd: 'invoke', op: 'PopupManager.BeginPlay' });
    else {
      const name = answers.find((n) => has(n)(s));
      if (name) await touchElement(page, s, name);
    }
    await new Promise((r) => setTimeout(r, 300));
  }
  const buttons = (s.ui || []).filter((e) => e.kind === 'button').map((e) => e.name);
  throw new Error(`the arena never opened: scene ${s.scene}, popups ${s.popups}, buttons ${buttons}`);
}

describe('the page on a phone', () => {
  let env;
  let page;
  before(async () => { env = await startBrowser(); });
  after(async () => { await env.close(); });

  test('loads behind its own screen, then the game opens on its menu', async (t) => {
    const started = Date.now();
    page = await env.browser.newPage();
    if (process.env.CHOMP_PAGE_LOG) page.on('console', (m) => console.error('page:', m.text()));
    await page.emulate({ viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
                         userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(`${env.url}?control&seed=7&online`, { waitUntil: 'domcontentloaded' });
    assert.match(await page.$eval('#loading', (e) => e.textContent), /Loading/);
    await page.waitForFunction(() => window.chomp && window.chomp.ready, { timeout: 60000 });
    const menu = await waitForState(page, (s) => s.scene === 1 && has('StartButton')(s), 'the menu');
    t.diagnostic(`menu interactive ${Date.now() - started} ms after navigation`);
    assert.equal(await page.$eval('#loading', (e) => getComputedStyle(e).display), 'none');
    // Nothing scrolls, zooms or selects on the page itself.
    const css = await page.evaluate(() => ({
      overflow: getComputedStyle(document.body).overflow,
      select: getComputedStyle(document.body).userSelect,
      touch: getComputedStyle(document.getElementById('canvas')).touchAction,
      background: getComputedStyle(document.body).backgroundColor,
      scrollable: document.documentElement.scrollHeight > innerHeight,
    }));
    assert.deepEqual(css, { overflow: 'hidden', select: 'none', touch: 'none',
                            background: 'rgb(127, 191, 106)', scrollable: false });
    assert.ok(menu.frame > 0);
  });

  test('the first touch starts a run on the prize wheel, with sound', async (t) => {
    // Headless Chromium lets sound start without a touch, so only "running after the
    // first touch" can be checked here; a phone's browser holds it until then.
    const audio = () => page.evaluate(() => {
      const sdl = window.chomp.module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    });
    t.diagnostic(`sound before the first touch: ${await audio()}`);
    await touchElement(page, await state(page), 'StartButton');
    await waitForState(page, (s) => s.scene === 2 && has('SpinButton')(s), 'the prize wheel');
    await page.waitForFunction(() => window.chomp.module.SDL2.audioContext.state === 'running',
                               { timeout: 10000 });
  });

  test('the wheel spins by touch and hands over to the run', async () => {
    await touchElement(page, await state(page), 'SpinButton');
    const spun = await waitForState(page, (s) => s.wheel && s.wheel.chosen && (has('CloseButton')(s) || has('NoThanksButton')(s)),
                                    'the wheel to stop', 20000);
    assert.ok(spun.wheel.chosen.label);
    await touchElement(page, spun, has('CloseButton')(spun) ? 'CloseButton' : 'NoThanksButton');
    await waitForState(page, (s) => s.game && s.game.isPlaying, 'the run to start', 20000);
  });

  test('a drag steers the player, and a second finger does not take the stick away', async () => {
    await inArena(page, async (start) => {
      await touch(page, 'touchStart', [{ x: 540, y: 1500, id: 1 }]);
      for (let i = 1; i <= 10; ++i) await touch(page, 'touchMove', [{ x: 540 + 25 * i, y: 1500, id: 1 }]);
      // Another finger lands and lifts far away while the first one holds the stick (each
      // event lists the fingers still down).
      await touch(page, 'touchStart', [{ x: 790, y: 1500, id: 1 }, { x: 200, y: 400, id: 2 }]);
      await touch(page, 'touchMove', [{ x: 790, y: 1500, id: 1 }]);
      try {
        const held = await waitForState(page, (s) => alive(s).joystick.joystickVec[0] > 0.9, 'the stick to the right', 5000);
        await waitForState(page, (s) => alive(s).player.position[0] > start.player.position[0] + 0.5,
                           'the player to move right', 10000);
        assert.ok(held.joystick.joystickVec[0] > 0.9);
      } finally {
        await touch(page, 'touchEnd', []);
      }
      await waitForState(page, (s) => !s.joystick || s.joystick.joystickVec[0] === 0, 'the stick to let go', 10000);
    });
  });

  test('touching a smaller dinosaur is a meal', async () => {
    await inArena(page, async (before) => {
      const [x, y] = before.player.position;
      const spawned = await send(page, { cmd: 'spawn', what: 'enemy', level: 0, x, y });
      assert.equal(spawned.ok, true, JSON.stringify(spawned));
      await waitForState(page, (s) => alive(s).player.playerExpTotal > before.player.playerExpTotal,
                         'experience from the meal', 10000);
    });
  });

  test('a hidden tab stands still, like a phone app in the background', async () => {
    const before = await openArena(page);
    const other = await env.browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10000 });
    await new Promise((r) => setTimeout(r, 1500));
    await page.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 10000 });
    const back = await state(page);
    await other.close();
    // 1.5 s passed on the wall clock; the game's real clock moved by a frame or so.
    assert.ok(back.realtime - before.realtime < 0.6, `${back.realtime - before.realtime} s passed in the game`);
  });

  test('settings outlast a reload', async () => {
    await openSettings(page, async () => touchElement(page, await openArena(page), 'SettingsButton'));
    await new Promise((r) => setTimeout(r, 800));  // the panel grows in before it takes touches
    const panel = await state(page);
    const muted = panel.settings.soundMuted;
    await touchElement(page, panel, 'SoundButton');
    await waitForState(page, (s) => s.settings?.soundMuted === !muted, 'the sound switch');
    await page.evaluate(() => window.chomp.module.dataStored());
    await page.reload();
    await page.waitForFunction(() => window.chomp && window.chomp.ready, { timeout: 60000 });
    const menu = await waitForState(page, (s) => s.scene === 1 && has('StartButton')(s), 'the menu again');
    assert.equal(menu.settings.soundMuted, !muted);
  });

  test('turned sideways, the picture stays whole and touches still land', async () => {
    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      return c.width === Math.round(915 * devicePixelRatio) || c.clientWidth === 915;
    }, { timeout: 10000 });
    await openSettings(page, async () => touchElement(
      page, await waitForState(page, (s) => s.scene === 1 && has('StartButton')(s), 'the menu'), 'SettingsButton'));
    const fills = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return r.width === innerWidth && r.height === innerHeight;
    });
    assert.ok(fills, 'the canvas fills the turned page');
  });
});
