// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in headless Chromium, medians of RUNS runs: what the
// first visit transfers (gzip as served), the time from navigation to ready
// for input (cold, and from the service worker), and a press and a readout
// from the input event to the texts in the page; beside a plain page with
// the same 27 elements and no WebAssembly, measured in the same run (the
// times to ready with their range over the runs).
//   node benchmark.mjs PAGE_DIR [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {launchChromium, servePage} from './browser.mjs';

const [pageDir, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 10);

// The plain page: the window's 27 elements at their places, no program.
const plainDir = fs.mkdtempSync(path.join(os.tmpdir(), 'diplexer-plain-'));
const index = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
const style = index.match(/<style>[\s\S]*<\/style>/)[0];
let elements = '';
for (let i = 1; i <= 27; ++i) {
  const tag = [5, 6, 7, 8, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27].includes(i) ? 'input' :
              i === 9 || i === 10 ? 'canvas' : i === 14 ? 'button' : 'div';
  const place = `style="left:${(i * 29) % 800}px;top:${(i * 23) % 600}px;width:70px;height:16px"`;
  elements += tag === 'input' ? `<input class="control" ${place} value="${i}">` :
              `<${tag} class="control" ${place}>${tag === 'canvas' ? '' : i}</${tag}>`;
}
fs.writeFileSync(path.join(plainDir, 'index.html'),
                 `<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8">${style}</head>` +
                 `<body><main id="diplexer"><div class="window" style="width:850px;height:630px">` +
                 `${elements}</div></main><script>window.Module = {waitingAt: performance.now()};` +
                 `document.documentElement.dataset.waits = 1;` +
                 `</script></body></html>`);
fs.copyFileSync(path.join(pageDir, 'liberation-sans.woff2'),
                path.join(plainDir, 'liberation-sans.woff2'));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const browser = await launchChromium('ru');

// Navigation to ready for input, in a fresh browser context (cold: no cache,
// no service worker), then once more from the service worker, offline.
async function readyTimes(folder, withWorker) {
  const server = await servePage(folder);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.address, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
  // Ready for input: the elements are there (the program waits for its first
  // event) and the text shows in the page's face.
  const readyAt = () => page.evaluate(async () => {
    await document.fonts.ready;
    const shown = performance.getEntriesByType('resource')
                      .filter((entry) => entry.name.endsWith('.woff2'))
                      .map((entry) => entry.responseEnd);
    return Math.max(Module.waitingAt, ...shown) -
           performance.getEntriesByType('navigation')[0].startTime;
  });
  const cold = await readyAt();
  let fromWorker = null;
  // What the visit transferred, all told: the page's own requests and its
  // service worker's, once that has kept the files it keeps.
  let transferred = server.sent();
  if (withWorker) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    transferred = server.sent();
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
    fromWorker = await readyAt();
  }
  await page.close();
  await context.close();
  server.close();
  return {cold, fromWorker, transferred};
}

// A press and a readout, from the input event's dispatch in the page to the
// texts in the page: the program has written them when it waits again.
// (Chromium dispatches pointer moves at the next frame; that wait is the
// browser's, the same for any page.)
async function inputTimes() {
  const server = await servePage(pageDir);
  const page = await browser.newPage();
  await page.goto(server.address, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
  await page.evaluate(() => {
    window.handled = [];
    const waiting = Module.onWaiting;
    let since = null;
    for (const type of ['click', 'pointermove']) {
      window.addEventListener(type, () => { since = performance.now(); }, true);
    }
    Module.onWaiting = () => {
      waiting();
      if (since !== null) window.handled.push(performance.now() - since);
      since = null;
    };
  });
  const spot = (number, x, y) => page.evaluate((n, x, y) => {
    const box = document.querySelector(`[data-control="${n}"]`).getBoundingClientRect();
    return [box.left + 2 + x + 0.5, box.top + 2 + y + 0.5];
  }, number, x, y);
  const [bx, by] = await spot(14, 63, 18);
  const presses = [];
  const readouts = [];
  for (let i = 0; i < runs; ++i) {
    await page.mouse.move(bx, by);
    await page.evaluate(() => { window.handled = []; });
    await page.mouse.down();
    await page.mouse.up();
    presses.push(await page.evaluate(() => window.handled.at(-1)));
    for (let x = 0; x < 20; ++x) {
      const [px, py] = await spot(9, 100 + 10 * x + i, 100);
      await page.evaluate(() => { window.handled = []; });
      await page.mouse.move(px, py);
      readouts.push(await page.evaluate(() => window.handled.at(-1)));
    }
  }
  await page.close();
  server.close();
  return {press: median(presses), readout: median(readouts.filter((t) => t !== undefined))};
}

const page = {cold: [], fromWorker: [], transferred: 0};
const plain = {cold: [], transferred: 0};
for (let i = 0; i < runs; ++i) {
  const p = await readyTimes(pageDir, true);
  page.cold.push(p.cold);
  page.fromWorker.push(p.fromWorker);
  page.transferred = p.transferred;
  const q = await readyTimes(plainDir, false);
  plain.cold.push(q.cold);
  plain.transferred = q.transferred;
}
const input = await inputTimes();
await browser.close();
fs.rmSync(plainDir, {recursive: true});

const range = (values) => `${ms(median(values))} (${ms(Math.min(...values))} to ${ms(Math.max(...values))})`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (value) => `${value.toFixed(2)} ms`;
console.log(`first visit transfers   page ${kb(page.transferred)}, plain page ${kb(plain.transferred)}`);
console.log(`ready for input, cold   page ${range(page.cold)}, plain page ${range(plain.cold)}`);
console.log(`ready, service worker   page ${range(page.fromWorker)}`);
console.log(`press to texts          ${ms(input.press)}`);
console.log(`readout to texts        ${ms(input.readout)}`);
console.log(`(medians of ${runs} runs)`);
