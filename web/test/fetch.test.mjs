// The remote configuration through the browser's fetch: the answers mean what they mean
// natively (ok, a throttle with Retry-After, a broken body, a server error, an answer past
// the size cap, a server that trickles past the whole request's deadline).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, startBrowser, waitForState } from './game.mjs';

const answer = (status, body, headers = {}) => (req, res) => {
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(body);
};
// A good answer that keeps coming a byte at a time: only a deadline on the whole request
// ends it (the game's is 5 s).
const trickle = (req, res) => {
  res.writeHead(200, { 'Content-Type': 'application/json' });
  res.write('{"some_key": true');
  const timer = setInterval(() => res.write(' '), 200);
  res.on('close', () => clearInterval(timer));
};
const cases = [
  { name: 'a good answer is taken', path: '/config-ok.json', route: answer(200, '{"some_key": true}'),
    status: 'Success', reason: 'None' },
  { name: 'a 429 throttles for its Retry-After', path: '/config-busy.json',
    route: answer(429, '{}', { 'Retry-After': ' 7 ' }), status: 'Failure', reason: 'Throttled' },
  { name: 'a body that is not JSON fails', path: '/config-broken.json', route: answer(200, 'not json'),
    status: 'Failure', reason: 'Error' },
  { name: 'a server error fails', path: '/config-down.json', route: answer(500, 'oops'),
    status: 'Failure', reason: 'Error' },
  { name: 'an answer longer than the cap fails', path: '/config-huge.json',
    route: answer(200, `{"some_key": true, "pad": "${'x'.repeat(1.5 * 1024 * 1024)}"}`),
    status: 'Failure', reason: 'Error' },
  { name: 'a trickling answer fails at the deadline', path: '/config-slow.json', route: trickle,
    status: 'Failure', reason: 'Error' },
];

describe('remote configuration in the page', () => {
  let env;
  before(async () => {
    env = await startBrowser(Object.fromEntries(cases.map((c) => [c.path, c.route])));
  });
  after(async () => { await env.close(); });

  for (const c of cases) {
    test(c.name, async () => {
      const context = await env.browser.createBrowserContext();
      const page = await openGame(context, env.url, `control&online&now=2026-12-23T10:00:00&remote-config=${c.path}`);
      const s = await waitForState(page, (st) => st.services?.remoteConfig?.fetch?.status &&
                                   st.services.remoteConfig.fetch.status !== 'Pending', 'the fetch to end');
      const fetch = s.services.remoteConfig.fetch;
      assert.equal(fetch.status, c.status, JSON.stringify(fetch));
      assert.equal(fetch.failureReason, c.reason, JSON.stringify(fetch));
      if (c.reason === 'Throttled') assert.match(String(fetch.throttledEndTime), /2026-12-23T10:00:0[7-9]|T10:00:1/);
      await context.close();
    });
  }
});
