// Helpers for the browser tests: a phone-sized page with touch, the game's control
// protocol through the page's entry point, and touches at reference-pixel positions.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// The test build of the page: the players' one has no control entry point.
export const pageFolder = process.env.CHOMP_PAGE || join(root, 'build-web', 'test-page');
const REF_W = 1080;
const REF_H = 1920;

// A mid-sized phone held upright.
export const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

export async function startBrowser(routes = {}, folder = pageFolder) {
  const { server, url } = await serve(folder, 0, routes);
  const profile = await mkdtemp(join(tmpdir(), 'chomp-browser-'));
  // As on a phone, sound may only start after the player touches the page.
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio',
                '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox refuses to start as root; a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true, args, userDataDir: profile, protocolTimeout: 120000,
  });
  // An address the game opens (a house ad's store page, the feedback form) comes up in a
  // new tab, which would hide the game's: shut it, as a player would go back.
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'page' || !target.opener()) return;
    const opened = await target.page();
    const opener = await target.opener().page();
    await opened?.close();
    await opener?.bringToFront();
  });
  return {
    browser, url,
    async close() {
      await browser.close();
      server.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

export async function openGame(browser, url, query = 'control&seed=7&online') {
  const page = await browser.newPage();
  await page.emulate({
    viewport: phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/120.0 Mobile Safari/537.36',
  });
  page.on('pageerror', (e) => console.error('page error:', e.message));
  if (process.env.CHOMP_PAGE_LOG) page.on('console', (m) => console.error('page:', m.text()));
  await page.goto(`${url}?${query}`);
  await page.waitForFunction(() => window.chomp && window.chomp.ready, { timeout: 60000 });
  return page;
}

export async function send(page, command) {
  const reply = await page.evaluate((line) => window.chomp.send(line), JSON.stringify(command));
  return JSON.parse(reply);
}

export const state = (page) => send(page, { cmd: 'state' });

/// Polls the game's state until `test(state)` holds; returns that state.
export async function waitForState(page, test, what, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  let last;
  while (Date.now() < until) {
    last = await state(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 300)}`);
}

export function element(s, name) {
  return (s.ui || []).find((e) => e.name === name);
}

/// Page (CSS pixel) position of a reference-pixel point: the 9:16 picture is letterboxed
/// into the canvas.
export async function toPage(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / REF_W, box.height / REF_H);
  const offX = (box.width - REF_W * scale) / 2;
  const offY = (box.height - REF_H * scale) / 2;
  return { x: box.left + offX + x * scale, y: box.top + offY + y * scale };
}

export async function touchElement(page, s, name) {
  const e = element(s, name);
  if (!e) throw new Error(`no element ${name} on screen`);
  const [x, y, w, h] = e.rect;
  const p = await toPage(page, x + w / 2, y + h / 2);
  await page.touchscreen.tap(p.x, p.y);
}

/// Raw touch points through the browser's input pipeline (several fingers at once).
/// `points` are all the fingers on the glass after the event (the browser works out which
/// one landed, moved or lifted); one session per page keeps track of them.
const sessions = new WeakMap();
export async function touch(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const touchPoints = [];
  for (const pt of points) {
    const p = await toPage(page, pt.x, pt.y);
    touchPoints.push({ x: p.x, y: p.y, id: pt.id ?? 0 });
  }
  await sessions.get(page).send('Input.dispatchTouchEvent', { type, touchPoints });
}
