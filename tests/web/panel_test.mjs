// SPDX-License-Identifier: GPL-3.0-or-later
// The panel below the window in headless Chromium, against the native
// diplexer-cli: the window driven as a user drives it (trusted input through
// the DevTools protocol), then the panel's table equal to `diplexer-cli
// parts`, each saved file equal byte for byte to what diplexer-cli writes,
// the Monte Carlo's lines equal to the command's for the same seed while the
// window keeps answering, its cancel, the line for texts the strict reading
// refuses, the panel on a phone and offline.
//   node panel_test.mjs PAGE_DIR DIPLEXER_CLI
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {controlSpot, launchChromium, servePage} from './browser.mjs';

const [pageArgument, cliArgument] = process.argv.slice(2);
if (!pageArgument || !cliArgument) {
  console.error('usage: node panel_test.mjs PAGE_DIR DIPLEXER_CLI');
  process.exit(64);
}
const cli = path.resolve(cliArgument);
const C = {FreqInput: 5, ResistanceInput: 6, QkInput: 7, QdInput: 8, ResponsePlot: 9,
           CalculateButton: 14, KOutput: 18, FiOutput: 20};
const inputs = [C.FreqInput, C.ResistanceInput, C.QkInput, C.QdInput];

const server = await servePage(path.resolve(pageArgument));
const browser = await launchChromium('ru');
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'diplexer-panel-'));
let page;
let failures = 0;
// Every request the page makes: none but its own files (a saved file is a Blob).
const foreign = [];

function check(condition, what) {
  if (!condition) {
    failures += 1;
    console.log(`    FAILED: ${what}`);
  }
}
function checkEqual(actual, expected, what) {
  check(actual === expected,
        `${what}:\n${JSON.stringify(actual)}\n  expected\n${JSON.stringify(expected)}`);
}

// diplexer-cli's standard output, as bytes.
function runCli(words) {
  const result = spawnSync(cli, words);
  return {status: result.status, out: result.stdout, err: result.stderr.toString()};
}

async function settle() {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}
async function spot(control, x, y) {
  // The panel's buttons scroll the page.
  await page.evaluate((n) => document.querySelector(`[data-control="${n}"]`)
                                  .scrollIntoView({block: 'nearest'}), control);
  return controlSpot(page, control, x, y);
}
async function clickAt(control, x, y) {
  const [px, py] = await spot(control, x, y);
  await page.mouse.click(px, py);
  await settle();
}
async function fieldText(control) {
  return page.evaluate((n) => document.querySelector(`[data-control="${n}"]`).value, control);
}
const panelPresses = () => page.evaluate(() => Number(document.getElementById('panel').dataset.presses || 0));

// Types the four texts into the window's fields and presses «РАСЧЕТ»; waits
// until the panel has taken the press.
async function calculate(texts) {
  for (let i = 0; i < 4; ++i) {
    await clickAt(inputs[i], 5, 5);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    await page.keyboard.type(texts[i]);
  }
  const before = await panelPresses();
  await clickAt(C.CalculateButton, 65, 20);
  await page.waitForFunction((n) => Number(document.getElementById('panel').dataset.presses || 0) > n,
                             {}, before);
}

async function chooseSeries(capacitors, coils) {
  for (const [id, value] of [['panel-capacitors', capacitors], ['panel-coils', coils]]) {
    const before = await panelPresses();
    const changed = await page.evaluate((id, value) => document.getElementById(id).value !== value,
                                        id, value);
    await page.select(`#${id}`, value);
    if (changed) {
      await page.waitForFunction(
          (n) => Number(document.getElementById('panel').dataset.presses || 0) > n, {}, before);
    }
  }
}
const text = (id) => page.evaluate((id) => document.getElementById(id).textContent, id);
const hidden = (id) => page.evaluate((id) => document.getElementById(id).hidden, id);

// The window has started and the panel is set up below it.
const panelReady = () => page.waitForFunction(
    () => document.documentElement.dataset.waits >= 1 &&
          document.getElementById('panel').dataset.ready === 'yes');

// A new page (in the browser, or in a context of its own) showing `site`.
async function openPage(viewport = {width: 1000, height: 900}, {owner = browser, site = server} = {}) {
  page = await owner.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
  page.on('console', (message) => console.log(`    page: ${message.text()}`));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(site.address) && !/^(data|blob):/.test(url)) foreign.push(url);
  });
  await page.goto(site.address, {waitUntil: 'load'});
  await panelReady();
}

// Saves a file through the panel's button; gives its bytes once the browser
// has written it.
async function save(name) {
  const session = await page.createCDPSession();
  const folder = fs.mkdtempSync(path.join(downloads, 'd-'));
  await session.send('Browser.setDownloadBehavior',
                     {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
  const done = new Promise((resolve) => {
    session.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed' || event.state === 'canceled') resolve(event.state);
    });
  });
  await page.click(`button[data-file="${name}"]`);
  checkEqual(await done, 'completed', `the download of ${name}`);
  await session.detach();
  return fs.readFileSync(path.join(folder, name));
}

// The README's designs and others, each with a choice of series.
const designs = [
  {texts: ['10', '50', '60', '4'], series: ['E12', 'E12']},
  {texts: ['10', '50', '60', '4'], series: ['E24', 'E24']},
  {texts: ['3.5', '75', '100', '2'], series: ['E6', 'E192']},
  {texts: ['7.1', '50', '200', '8'], series: ['E96', 'E12']},
  {texts: ['28', '300', '40', '3'], series: ['E48', 'E6']},
  {texts: ['1.8', '50', '60', '1'], series: ['E192', 'E192']},
  {texts: ['+14', '5e1', '60.0', '4.0'], series: ['E12', 'E24']},
];

const cases = {
  async TheTableAndTheFilesAreDiplexerClis() {
    let first = true;
    for (const {texts, series} of designs) {
      const design = ['--', ...texts];
      const name = `${texts.join(' ')} (${series.join(', ')})`;
      await calculate(texts);
      await chooseSeries(...series);
      const expected =
          runCli(['parts', '--series', series[0], '--inductor-series', series[1], ...design]);
      checkEqual(expected.status, 0, `diplexer-cli parts ${name}`);
      const table = await text('panel-table');
      checkEqual(table, expected.out.toString(), `the table for ${name}`);
      checkEqual(await hidden('panel-line'), true, `no line for ${name}`);
      if (first) {
        // The comparison sees a wrong figure: another series gives another table.
        const other = runCli(['parts', '--series', 'E6', ...design]).out.toString();
        check(table !== other, 'the table differs from the one of another series');
        first = false;
      }
      if (texts[0] === '3.5' || texts[0] === '10' && series[0] === 'E12') {
        const folder = fs.mkdtempSync(path.join(downloads, 'cli-'));
        const written = (words, file) => {
          const at = path.join(folder, file);
          execFileSync(cli, [...words, '-o', at, ...design]);
          return fs.readFileSync(at);
        };
        const files = {
          'diplexer.csv': runCli(['response', ...design]).out,
          'diplexer.s3p': written(['touchstone'], 'diplexer.s3p'),
          'diplexer.s2p': written(['touchstone', '--ports', '2'], 'diplexer.s2p'),
          'diplexer.cir': runCli(['spice', ...design]).out,
        };
        for (const [file, bytes] of Object.entries(files)) {
          check(bytes.length > 100, `diplexer-cli wrote ${file}`);
          const saved = await save(file);
          check(saved.equals(bytes), `${file} for ${name}: ${saved.length} bytes saved, ` +
                                     `${bytes.length} bytes from diplexer-cli, the same bytes`);
        }
      }
    }
  },

  // Texts the window reads leniently and diplexer-cli refuses: one line,
  // no figures, no files.
  async TheStrictReadingsRefusalIsOneLine() {
    const refused = [
      {texts: ['3,5', '50', '60', '4'], field: 'F', window: '3'},
      {texts: ['10', '50MHz', '60', '4'], field: 'R', window: '50'},
      {texts: ['10', '50', ' 60', '4'], field: 'Qk', window: '60'},
      {texts: ['10', '50', '60', '4.4'], field: 'Qd', window: '4'},
    ];
    for (const {texts, field, window} of refused) {
      await calculate(texts);
      check((await fieldText(C.KOutput)) !== '', `the window computed ${texts.join(' ')}`);
      const cli = runCli(['parts', '--', ...texts]);
      checkEqual(cli.status, 65, `diplexer-cli refuses ${texts.join(' ')}`);
      const reason = cli.err.trim().replace(/^diplexer-cli: /, '');
      const shown = texts[inputs.findIndex((_, i) => ['F', 'R', 'Qk', 'Qd'][i] === field)];
      checkEqual(await text('panel-line'),
                 `Поле ${field} «${shown}» окно прочло как ${window}, а diplexer-cli его не ` +
                     `принимает (${reason}): панель не считает этот расчёт.`,
                 `the line for ${texts.join(' ')}`);
      checkEqual(await hidden('panel-line'), false, 'the line shows');
      checkEqual(await hidden('panel-table'), true, 'no table');
      checkEqual(await page.evaluate(() => document.getElementById('panel-files').disabled), true,
                 'no files');
    }
    // Read alike, but a design diplexer-cli does not take: its reason.
    const beyond = ['1e-12', '50', '60', '4'];
    await calculate(beyond);
    const cliBeyond = runCli(['parts', '--', ...beyond]);
    checkEqual(cliBeyond.status, 65, 'diplexer-cli refuses a part beyond every standard value');
    checkEqual(await text('panel-line'), 'diplexer-cli не считает этот расчёт: ' +
                   cliBeyond.err.trim().replace(/^diplexer-cli: /, ''), 'the line for 1e-12 MHz');
    checkEqual(await hidden('panel-table'), true, 'no table for 1e-12 MHz');
    // A good design again: the table instead of the line.
    await calculate(['10', '50', '60', '4']);
    checkEqual(await hidden('panel-line'), true, 'the line goes');
    checkEqual(await text('panel-table'), runCli(['parts', '--', '10', '50', '60', '4']).out.toString(),
               'the table again');
  },

  // The Monte Carlo in its worker: its lines are diplexer-cli's for the same
  // seed; while 100,000 trials run, the window's readout answers the
  // pointer; a cancel stops a run.
  async TheMonteCarloIsDiplexerClisAndTheWindowAnswers() {
    await calculate(['10', '50', '60', '4']);
    await chooseSeries('E24', 'E12');
    const monteCarlo = async (percent, trials, seed) => {
      for (const [id, value] of [['panel-percent', percent], ['panel-trials', trials],
                                 ['panel-seed', seed]]) {
        await page.click(`#${id}`, {clickCount: 3});
        await page.keyboard.type(value);
      }
      await page.evaluate(() => { document.getElementById('panel').dataset.monteCarloDone = 0; });
      await page.click('#panel-run');
    };
    const expected = (percent, trials, seed) => {
      const out = runCli(['parts', '--series', 'E24', '--inductor-series', 'E12', '--tolerance',
                          percent, '--trials', trials, '--seed', seed, '--', '10', '50', '60',
                          '4']).out.toString();
      return out.slice(out.indexOf('Monte Carlo'));
    };
    const finished = () => page.waitForFunction(
        () => !document.getElementById('panel-spread').hidden);

    // While a long run goes on, readouts over the plot are handled; then a
    // cancel ends it: no figures, the button free again.
    await monteCarlo('5', '10000000', '4');
    await page.waitForFunction(() => Number(document.getElementById('panel').dataset.monteCarloDone) > 0);
    const readouts = [];
    for (const x of [100, 300]) {
      const [px, py] = await spot(C.ResponsePlot, x, 100);
      await page.mouse.move(px, py);
      await settle();
      readouts.push(await fieldText(C.FiOutput));
    }
    const done = Number(await page.evaluate(() => document.getElementById('panel').dataset.monteCarloDone));
    check(done < 10000000 && await hidden('panel-spread'),
          `the readouts came while the run went on (${done} trials done)`);
    checkEqual(readouts[0], `${(100 / 20).toFixed(2)}  Мгц    `, 'the readout at 5 MHz');
    checkEqual(readouts[1], `${(300 / 20).toFixed(2)}  Мгц    `, 'the readout at 15 MHz');
    await page.click('#panel-cancel');
    checkEqual(await text('panel-state'), 'Отменено.', 'the state after a cancel');
    checkEqual(await hidden('panel-spread'), true, 'no figures after a cancel');
    checkEqual(await page.evaluate(() => document.getElementById('panel-run').disabled), false,
               'the run button is free');

    // 100,000 trials: diplexer-cli's lines, and the histogram.
    await monteCarlo('5', '100000', '3');
    await finished();
    checkEqual(await text('panel-spread'), expected('5', '100000', '3'), '100,000 trials');
    checkEqual(await hidden('panel-histogram'), false, 'the histogram shows');
    const [red, blue] = await page.evaluate(() => {
      const canvas = document.getElementById('panel-histogram');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let red = 0, blue = 0;
      for (let i = 0; i < data.length; i += 4) {
        red += data[i] === 0xdf && data[i + 1] === 0 && data[i + 2] === 0;
        blue += data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0xc0;
      }
      return [red, blue];
    });
    check(red > 1000, `the histogram's bars: ${red} red pixels`);
    check(blue > 2 * 100, `the worst 5 % marked across the plot: ${blue} blue pixels`);
    // Another run after it: its own figures, the default 1000 trials, seed 1.
    await monteCarlo('2.5', '1000', '1');
    await finished();
    checkEqual(await text('panel-spread'), expected('2.5', '1000', '1'), '1000 trials after a cancel');
    // diplexer-cli's refusal of the tolerance, shown.
    await monteCarlo('75', '1000', '1');
    await page.waitForFunction(() => document.getElementById('panel-state').textContent.includes('75'));
    checkEqual(await text('panel-state'),
               'diplexer-cli не принимает: --tolerance "75": at most 50 (percent)',
               'a tolerance above 50 %');
  },

  // On a phone the panel stacks below the window, as wide as the screen.
  async OnAPhoneThePanelIsBelowTheWindow() {
    await page.close();
    await openPage({width: 390, height: 844, hasTouch: true, isMobile: true});
    const [bx, by] = await spot(C.CalculateButton, 65, 20);
    await page.touchscreen.tap(bx, by);
    await page.waitForFunction(() => Number(document.getElementById('panel').dataset.presses || 0) > 0);
    checkEqual(await text('panel-table'), runCli(['parts', '--', '10', '50', '60', '4']).out.toString(),
               'the table after a tap');
    await page.tap('#panel-run');
    await page.waitForFunction(() => !document.getElementById('panel-spread').hidden);
    const boxes = await page.evaluate(() => {
      const frame = document.querySelector('.window').getBoundingClientRect();
      const panel = document.getElementById('panel').getBoundingClientRect();
      return {windowBottom: frame.bottom, panelTop: panel.top, panelRight: panel.right,
              scrollWidth: document.documentElement.scrollWidth, viewport: window.innerWidth};
    });
    check(boxes.panelTop >= boxes.windowBottom - 0.5,
          `the panel below the window: ${JSON.stringify(boxes)}`);
    check(boxes.panelRight <= 390 && boxes.scrollWidth <= 390 && boxes.viewport === 390,
          `within the phone's width: ${JSON.stringify(boxes)}`);
  },

  // Every control of the panel has a name for a screen reader, and the
  // keyboard reaches them.
  async ThePanelsControlsAreNamed() {
    await calculate(['10', '50', '60', '4']);
    const snapshot = await page.accessibility.snapshot();
    const names = [];
    const walk = (node) => {
      if (['combobox', 'button', 'textbox', 'progressbar', 'img'].includes(node.role)) {
        names.push(`${node.role}:${node.name}`);
      }
      (node.children || []).forEach(walk);
    };
    walk(snapshot);
    for (const expected of ['combobox:Конденсаторы:', 'combobox:Катушки:', 'textbox:Допуск, %:',
                            'textbox:Испытаний:', 'button:Запустить', 'button:Отклик, diplexer.csv',
                            'button:Схема SPICE, diplexer.cir', 'progressbar:Ход расчёта']) {
      check(names.includes(expected), `a named control ${expected} among ${names}`);
    }
    await page.focus('#panel-capacitors');
    await page.keyboard.press('Tab');
    checkEqual(await page.evaluate(() => document.activeElement.id), 'panel-coils', 'Tab to the coils');
    // From the keyboard alone: Tab to the seed, a new seed, Enter runs.
    await page.focus('#panel-trials');
    await page.keyboard.press('Tab');
    checkEqual(await page.evaluate(() => document.activeElement.id), 'panel-seed', 'Tab to the seed');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type('9');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('panel-spread').hidden);
    const out = runCli(['parts', '--tolerance', '5', '--trials', '1000', '--seed', '9', '--', '10',
                        '50', '60', '4']).out.toString();
    checkEqual(await text('panel-spread'), out.slice(out.indexOf('Monte Carlo')),
               'a run started from the keyboard');
    checkEqual(await page.evaluate(() => document.activeElement.id), 'panel-run',
               'the focus on the run button after the run');
  },

  // A first visit without a press transfers the window alone: the panel's
  // module comes at the first press (one made offline says so, and the next
  // one online brings it), and from then on the panel works offline too,
  // from the service worker. (A browser context and a server of
  // its own: nothing kept from the other cases.)
  async ThePanelsModuleComesAtTheFirstPressAndStaysOffline() {
    const own = await servePage(path.resolve(pageArgument));
    const context = await browser.createBrowserContext();
    await page.close();
    await openPage(undefined, {owner: context, site: own});
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const module = ['/diplexer-panel.js', '/diplexer-panel.wasm', '/panel-worker.js'];
    checkEqual(own.requests.filter((name) => module.includes(name)).join(' '), '',
               'the panel\'s module asked for before a press');
    // The first press with the server down: the panel says why it has no
    // figures, and takes the next press once the server is back.
    for (const name of module) own.refused.add(name);
    await calculate(['7.1', '50', '200', '8']);
    checkEqual(await text('panel-line'),
               'Модуль панели не загрузился (нет связи?): панель посчитает при следующем ' +
               'нажатии «РАСЧЕТ».', 'the line without the module');
    check(await hidden('panel-table'), 'no table without the module');
    own.refused.clear();
    await calculate(['7.1', '50', '200', '8']);
    const table = runCli(['parts', '--', '7.1', '50', '200', '8']).out.toString();
    checkEqual(await text('panel-table'), table, 'the table at the first press');
    check(own.requests.includes('/diplexer-panel.wasm'), 'the module fetched at the first press');
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await panelReady();
    await calculate(['7.1', '50', '200', '8']);
    checkEqual(await text('panel-table'), table, 'the table offline');
    await page.setOfflineMode(false);
    own.close();
  },
};

const only = process.env.DIPLEXER_WEB_CASES ? process.env.DIPLEXER_WEB_CASES.split(',') : null;
let ran = 0, passed = 0;
for (const [name, run] of Object.entries(cases)) {
  if (only && !only.includes(name)) continue;
  const before = failures;
  ran += 1;
  await openPage();
  try {
    await run();
  } catch (error) {
    check(false, `${error.stack}`);
  }
  await page.close();
  passed += failures === before;
  console.log(`${failures === before ? 'passed' : 'FAILED'}  panel  ${name}`);
}
check(foreign.length === 0, `requests outside the page's own files: ${foreign}`);
await browser.close();
server.close();
fs.rmSync(downloads, {recursive: true, force: true});
console.log(`panel: ${passed} of ${ran} cases passed`);
process.exit(failures === 0 ? 0 : 1);
