// The page `make web` makes for players takes no control lines: the QA control protocol is
// only in the test build, whatever the address asks for.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { openGame, root, startBrowser } from './game.mjs';

let env;
before(async () => { env = await startBrowser({}, join(root, 'build-web', 'page')); });
after(async () => { await env.close(); });

test("the players' page has no control entry point", async () => {
  const context = await env.browser.createBrowserContext();
  const page = await openGame(context, env.url, 'control&seed=7');
  const reach = await page.evaluate(() => ({
    send: window.chomp.send === null,
    module: window.chomp.module === null,
    entry: [...document.scripts].some((s) => s.src.endsWith('chomp-arena.js')),
  }));
  assert.deepEqual(reach, { send: true, module: true, entry: true });
  const script = await (await fetch(`${env.url}chomp-arena.js`)).text();
  assert.ok(!script.includes('chomp_control'), 'the module exports a control entry point');
  await context.close();
});
