// The page in headless Chromium, held like a phone: loading, the menu, a run by touch,
// a hidden tab, and settings that outlast a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { element, openGame, send, startBrowser, state, touch, touchElement, waitForState } from './game.mjs';

const inScene = (n) => (s) => s.scene === n;
const has = (name) => (s) => Boolean(element(s, name));

describe('the page on a phone', () => {
  let env;
  let page;
  before(async () => { env = await startBrowser(); });
  after(async () => { await env.close(); });

  test('loads behind its own screen, then the game opens on its menu', async (t) => {
    const started = Date.now();
    page = await env.browser.newPage();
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

  test('sound waits for the first touch, which starts a run on the prize wheel', async () => {
    const audio = () => page.evaluate(() => {
      const sdl = window.chomp.module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    });
    assert.notEqual(await audio(), 'running');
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
    const playing = await waitForState(page, (s) => s.game && s.game.isPlaying, 'the run to start', 20000);
    if (has('HideTut')(playing)) await touchElement(page, playing, 'HideTut');
    await waitForState(page, (s) => !s.popup.isPopupShow, 'no popup over the arena', 20000);
  });

  test('a drag steers the player, and a second finger does not take the stick away', async () => {
    const start = (await state(page)).player.position;
    await touch(page, 'touchStart', [{ x: 540, y: 1500, id: 1 }]);
    for (let i = 1; i <= 10; ++i) await touch(page, 'touchMove', [{ x: 540 + 25 * i, y: 1500, id: 1 }]);
    // Another finger lands and lifts far away while the first one holds the stick.
    await touch(page, 'touchStart', [{ x: 790, y: 1500, id: 1 }, { x: 200, y: 400, id: 2 }]);
    await touch(page, 'touchEnd', [{ x: 790, y: 1500, id: 1 }]);
    const moved = await waitForState(page, (s) => s.player.position[0] > start[0] + 0.5, 'the player to move right', 10000);
    assert.ok(moved.joystick.joystickVec[0] > 0.5, `stick ${moved.joystick.joystickVec}`);
    await touch(page, 'touchEnd', []);
    await waitForState(page, (s) => s.joystick.joystickVec[0] === 0, 'the stick to let go', 10000);
  });

  test('touching a smaller dinosaur is a meal', async () => {
    const before = await state(page);
    const [x, y] = before.player.position;
    assert.equal((await send(page, { cmd: 'spawn', what: 'enemy', level: 0, x, y })).ok, true);
    const fed = await waitForState(page, (s) => s.player.playerExpTotal > before.player.playerExpTotal, 'experience from the meal', 10000);
    assert.ok(fed.player.playerExpTotal > before.player.playerExpTotal);
  });

  test('a hidden tab stands still, like a phone app in the background', async () => {
    const before = await state(page);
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
    await touchElement(page, await state(page), 'SettingsButton');
    const panel = await waitForState(page, has('SoundButton'), 'the settings panel');
    const muted = panel.settings.soundMuted;
    await touchElement(page, panel, 'SoundButton');
    await waitForState(page, (s) => s.settings.soundMuted === !muted, 'the sound switch');
    await page.evaluate(() => window.chomp.module.dataStored());
    await page.reload();
    await page.waitForFunction(() => window.chomp && window.chomp.ready, { timeout: 60000 });
    const menu = await waitForState(page, (s) => s.scene === 1 && has('StartButton')(s), 'the menu again');
    assert.equal(menu.settings.soundMuted, !muted);
  });
});
