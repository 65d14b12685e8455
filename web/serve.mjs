// A small static server for the built page, on 127.0.0.1 only.
//   node web/serve.mjs [FOLDER] [PORT]     (PORT 0: any free one)
// Tests import serve() and may add routes of their own (a remote configuration stand-in).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
};

export function serve(folder, port = 0, routes = {}) {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const route = routes[path];
    if (route) return route(req, res);
    // Only files inside the folder: the normalised path may not climb out of it.
    const file = normalize(join(root, path === '/' ? '/index.html' : path));
    if (!file.startsWith(root + '/')) {
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404).end('not found');
    }
  });
  return new Promise((done) => {
    server.listen(port, '127.0.0.1', () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build-web/page';
  const { url } = await serve(folder, Number(process.argv[3] ?? 8080));
  console.log(`Serving ${folder} at ${url} (Ctrl+C stops)`);
}
