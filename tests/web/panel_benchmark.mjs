// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's figures in headless Chromium, medians of RUNS runs: what its
// files transfer (gzip as served), and a Monte Carlo of
// 10,000 and 100,000 trials in the page (from the click on «Запустить» to
// its figures shown, the worker started and the module loaded in it
// included) beside the native diplexer-cli's `parts --tolerance` with the
// same trials and seed (the whole process); and readouts over the plot while
// a run of 1,000,000 trials goes on, from the pointer move's dispatch to the
// texts in the page, beside readouts with no run.
//   node panel_benchmark.mjs PAGE_DIR DIPLEXER_CLI [RUNS]
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {launchChromium, servePage} from './browser.mjs';

const [pageDir, cliArgument, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 10);
const cli = path.resolve(cliArgument);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

const server = await servePage(pageDir);
const browser = await launchChromium('ru');
const page = await browser.newPage();
await page.goto(server.address, {waitUntil: 'load'});
await page.waitForFunction(() => document.documentElement.dataset.waits >= 1 &&
                                 document.getElementById('panel').dataset.ready === 'yes');
await page.click('[data-control="14"]');
await page.waitForFunction(() => Number(document.getElementById('panel').dataset.presses) >= 1);
// The panel's files as the server sends them (gzip; the service worker
// fetches them once, as it does every file of the page).
const served = {};
for (const file of ['panel.js', 'panel-worker.js', 'diplexer-panel.js', 'diplexer-panel.wasm']) {
  served[file] = zlib.gzipSync(fs.readFileSync(path.join(pageDir, file)), {level: 9}).length;
}
const panelBytes = Object.values(served).reduce((a, b) => a + b, 0);

async function pageRun(trials) {
  await page.evaluate((trials) => {
    document.getElementById('panel-trials').value = String(trials);
    document.getElementById('panel-seed').value = '1';
    document.getElementById('panel-percent').value = '5';
  }, trials);
  return page.evaluate(() => new Promise((resolve) => {
    const spread = document.getElementById('panel-spread');
    spread.hidden = true;
    const start = performance.now();
    const seen = new MutationObserver(() => {
      if (!spread.hidden) {
        seen.disconnect();
        resolve(performance.now() - start);
      }
    });
    seen.observe(spread, {attributes: true});
    document.getElementById('panel-run').click();
  }));
}
function nativeRun(trials) {
  const start = process.hrtime.bigint();
  const result = spawnSync(cli, ['parts', '10', '50', '60', '4', '--tolerance', '5', '--trials',
                                 String(trials), '--seed', '1']);
  const took = Number(process.hrtime.bigint() - start) / 1e6;
  if (result.status !== 0) throw new Error(result.stderr.toString());
  return took;
}

console.log(`the panel's files (gzip)       ${(panelBytes / 1024).toFixed(1)} KB ${JSON.stringify(served)}`);
for (const trials of [10000, 100000]) {
  const inPage = [], native = [];
  for (let i = 0; i < runs; ++i) {
    inPage.push(await pageRun(trials));
    native.push(nativeRun(trials));
  }
  console.log(`Monte Carlo of ${trials} trials page ${ms(median(inPage))}` +
              ` (${ms(Math.min(...inPage))} to ${ms(Math.max(...inPage))}),` +
              ` native diplexer-cli ${ms(median(native))}`);
}
// Readouts: each pointer move's time from its dispatch to the program
// waiting again (the texts written), as the page's benchmark takes them.
await page.evaluate(() => {
  window.handled = [];
  const waiting = Module.onWaiting;
  let since = null;
  window.addEventListener('pointermove', () => { since = performance.now(); }, true);
  Module.onWaiting = () => {
    waiting();
    if (since !== null) window.handled.push(performance.now() - since);
    since = null;
  };
});
const running = () => page.evaluate(() => !document.getElementById('panel-cancel').disabled);
async function readouts(during) {
  if (during) {
    await page.evaluate(() => {
      document.getElementById('panel-trials').value = '1000000';
      document.getElementById('panel-run').click();
    });
  }
  const box = await page.evaluate(() => {
    // The run's focus on «Отменить» scrolls the page to the panel.
    const plot = document.querySelector('[data-control="9"]');
    plot.scrollIntoView({block: 'nearest'});
    const box = plot.getBoundingClientRect();
    return [box.left, box.top];
  });
  const times = [];
  for (let x = 0; x < 40; ++x) {
    await page.evaluate(() => { window.handled = []; });
    await page.mouse.move(box[0] + 100 + 10 * x, box[1] + 100);
    const took = await page.evaluate(() => window.handled.at(-1));
    if (took !== undefined && (!during || await running())) times.push(took);
  }
  if (during) await page.evaluate(() => document.getElementById('panel-cancel').click());
  return times;
}
const idle = await readouts(false);
const busy = await readouts(true);
console.log(`readout, no run                ${ms(median(idle))} (at most ${ms(Math.max(...idle))})`);
console.log(`readout during a Monte Carlo   ${ms(median(busy))} (at most ${ms(Math.max(...busy))},` +
            ` ${busy.length} readouts while it ran)`);
console.log(`(medians of ${runs} runs)`);
await browser.close();
server.close();
