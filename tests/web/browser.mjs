// SPDX-License-Identifier: GPL-3.0-or-later
// The page's folder served from 127.0.0.1 as any static web server serves
// it, and headless Chromium to open it in, for the web tests and tools.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

// Files compressed once: file -> {modified, body}.
const compressed = new Map();
function gzipped(file) {
  const modified = fs.statSync(file).mtimeMs;
  const kept = compressed.get(file);
  if (!kept || kept.modified !== modified) {
    compressed.set(file, {modified, body: zlib.gzipSync(fs.readFileSync(file), {level: 9})});
  }
  return compressed.get(file).body;
}

// Serves `folder`, gzip-compressed for a browser that takes it, as a web
// server set up for a page usually does: each file compressed once, not at
// every request (a static server keeps the compressed files), with the
// validators a static server sends (ETag, Last-Modified), so that a browser
// asking again for a file it has is answered "not modified", without the
// file; returns {address, requests, refused, sent, close}. Every request's
// path is kept in `requests`; a path put in the set `refused` is answered
// 503, as by a server that is down; `sent()` gives the bytes sent so far,
// headers and bodies, whoever asked (the page or its service worker).
export async function servePage(folder) {
  const root = path.resolve(folder);
  const requests = [];
  const refused = new Set();
  for (const entry of fs.readdirSync(root, {withFileTypes: true})) {
    if (entry.isFile()) gzipped(path.join(root, entry.name));
  }
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    requests.push(name);
    if (refused.has(name)) {
      response.writeHead(503);
      response.end();
      return;
    }
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const stat = fs.statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'ETag': tag, 'Last-Modified': stat.mtime.toUTCString(), 'Vary': 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && path.extname(file) !== '.woff2') {
      body = gzipped(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  // Bytes written on closed connections, and the connections still open.
  let sent = 0;
  const open = new Set();
  server.on('connection', (socket) => {
    open.add(socket);
    socket.on('close', () => {
      sent += socket.bytesWritten;
      open.delete(socket);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    requests,
    refused,
    sent: () => sent + [...open].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    close: () => server.close(),
  };
}

// Page coordinates of the pixel (x, y) inside control `number`'s content,
// the window scaled as the page shows it (on a narrow screen).
export function controlSpot(page, number, x, y) {
  return page.evaluate((n, x, y) => {
    const element = document.querySelector(`[data-control="${n}"]`);
    const box = element.getBoundingClientRect();
    const scale = box.width / element.offsetWidth;
    return [box.left + (element.clientLeft + x + 0.5) * scale,
            box.top + (element.clientTop + y + 0.5) * scale];
  }, number, x, y);
}

// Debian's Chromium, headless, in the browser locale `lang`, with a fresh
// profile of its own (puppeteer makes one for each start).
export function launchChromium(lang) {
  return puppeteer.launch({
    executablePath: process.env.DIPLEXER_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--lang=${lang}`],
    env: {...process.env, LANGUAGE: lang},
  });
}
