// Serves the web build on 127.0.0.1 only: `node scripts/serve-web.mjs [FOLDER] [PORT]`
// (default build/web/app, port 8000; port 0 picks a free one). The page needs no server of its
// own, any static one will do; this one is here so that nothing else has to be installed.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Resolves once listening; files outside `folder` are refused.
export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': bytes.length,
        'Cache-Control': 'no-cache',
      });
      response.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const folder = process.argv[2] || path.join(here, '..', 'build', 'web', 'app');
  const port = Number(process.argv[3] ?? 8000);
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`${folder}: no web build here (run bash scripts/web.sh)`);
    process.exit(1);
  }
  const server = await serve(folder, port);
  console.log(`The game is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops the server)`);
}
