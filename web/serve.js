// Serves the built page folder over HTTP: `node web/serve.js SITE [HOST] [PORT]`. The tests start it
// on a free port through startServer.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

function startServer(site, host = '127.0.0.1', port = 0) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    // Nothing outside the page folder is served.
    if (!file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end('not found'); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

module.exports = { startServer };

if (require.main === module) {
  const [site, host = '127.0.0.1', port = '8080'] = process.argv.slice(2);
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
    console.error('usage: node web/serve.js SITE [HOST] [PORT] (SITE holds the built index.html; make web builds it)');
    process.exit(2);
  }
  startServer(site, host, Number(port)).then((server) => {
    const { address, port: bound } = server.address();
    console.log(`Serving ${site} at http://${address}:${bound}/ (Ctrl+C stops)`);
  });
}
