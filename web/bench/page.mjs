// The page's own figures in headless Chromium held like a phone: what the first screen
// downloads (gzipped, as a server would send it), how long until the menu takes a touch,
// and the work of each animation frame during a busy arena.
//   node web/bench/page.mjs        (after `make web`)
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { element, openGame, pageFolder, send, startBrowser, state, touchElement, waitForState } from '../test/game.mjs';

// The size is the players' page's; the timings need the test page's control protocol.
const playerPage = join(pageFolder, '..', 'page');
const files = ['index.html', 'chomp-arena.js', 'chomp-arena.wasm', 'chomp-arena.data'];
let raw = 0;
let gz = 0;
for (const f of files) {
  const body = await readFile(join(playerPage, f));
  raw += body.length;
  gz += gzipSync(body, { level: 9 }).length;
  console.log(`${f.padEnd(18)} ${(body.length / 1024).toFixed(0).padStart(6)} KB, gzipped ${(gzipSync(body, { level: 9 }).length / 1024).toFixed(0).padStart(6)} KB`);
}
console.log(`download for the first screen: ${(raw / 1048576).toFixed(2)} MB, gzipped ${(gz / 1048576).toFixed(2)} MB`);

const env = await startBrowser();
const menuTimes = [];
for (let i = 0; i < 3; ++i) {
  // A fresh profile each time: a first start, like a new player's.
  const context = await env.browser.createBrowserContext();
  const started = Date.now();
  const page = await openGame(context, env.url, `control&seed=${i + 1}&online`);
  await waitForState(page, (s) => s.scene === 1 && Boolean(element(s, 'StartButton')), 'the menu');
  menuTimes.push(Date.now() - started);
  if (i < 2) await context.close();
  else {
    await new Promise((r) => setTimeout(r, 500));
    await touchElement(page, await state(page), 'StartButton');
    await waitForState(page, (s) => s.scene === 2 && Boolean(element(s, 'SpinButton')), 'the wheel');
    await send(page, { cmd: 'invoke', op: 'PopupManager.BeginPlay' });
    await new Promise((r) => setTimeout(r, 500));
    const s = await state(page);
    if (element(s, 'HideTut')) await touchElement(page, s, 'HideTut');
    for (let k = 0; k < 30; ++k) {
      const a = k * 2.39996;
      await send(page, { cmd: 'spawn', what: 'enemy', level: k % 7, x: 3.5 * Math.cos(a), y: 3.5 * Math.sin(a) });
    }
    await page.evaluate(() => { window.chomp.module.frameWork = []; });
    const t0 = await page.evaluate(() => performance.now());
    await new Promise((r) => setTimeout(r, 6000));
    const { work, t1 } = await page.evaluate(() => ({ work: window.chomp.module.frameWork.slice(), t1: performance.now() }));
    work.sort((a, b) => a - b);
    const pct = (p) => work[Math.min(work.length - 1, Math.floor(p * work.length))].toFixed(2);
    console.log(`busy arena in the page: ${work.length} frames in ${((t1 - t0) / 1000).toFixed(1)} s ` +
                `(${((t1 - t0) / work.length).toFixed(1)} ms apart), work per frame p50 ${pct(0.5)} ms, ` +
                `p95 ${pct(0.95)} ms, max ${work[work.length - 1].toFixed(1)} ms`);
  }
}
console.log(`menu takes a touch after: ${menuTimes.map((t) => `${t} ms`).join(', ')} (navigation to menu, headless Chromium, SwiftShader)`);
await env.close();
