// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's page in headless Chromium, driven as a user drives it:
// trusted input through the DevTools protocol (puppeteer-core), texts read
// from the page's elements, pixels from its canvases. The same cases as the
// desktop's driven window test, in the browser locale named, and what only a
// page has: the focus at start, the fit of every text at the browser's
// fractional advances, the screen readers' names.
//   node page_test.mjs PAGE_DIR NATIVE_PLOT.ppm LANG [SCREENSHOT.png]
import fs from 'node:fs';
import path from 'node:path';

import {controlSpot, launchChromium, servePage} from './browser.mjs';

const [pageArgument, nativePlot, lang, screenshot] = process.argv.slice(2);
const pageDir = path.resolve(pageArgument || '.');
if (!pageArgument || !nativePlot || !lang) {
  console.error('usage: node page_test.mjs PAGE_DIR NATIVE_PLOT.ppm LANG [SCREENSHOT.png]');
  process.exit(64);
}

// The controls by number, with their places (the program's control table).
const C = {
  FreqLabel: 1, ResistanceLabel: 2, QkLabel: 3, QdLabel: 4, FreqInput: 5, ResistanceInput: 6,
  QkInput: 7, QdInput: 8, ResponsePlot: 9, SchematicView: 10, CreditLabel: 11, LossLabel: 12,
  LossOutput: 13, CalculateButton: 14, KLabel: 15, SwrLabel: 16, FiLabel: 17, KOutput: 18,
  SwrOutput: 19, FiOutput: 20, L1Output: 21, L2Output: 22, C1Output: 23, C2Output: 24,
  SeriesLoadROutput: 25, ParallelLoadROutput: 26, SourceROutput: 27,
};
// The plot's colours (display/plot_colours.h) as 0xAARRGGBB.
const kWhite = 0xffffffff, kBlack = 0xff000000, kGreen = 0xff009f00, kRed = 0xffdf0000;

const server = await servePage(pageDir);
const address = server.address;
// Every request the page makes: none but its own files.
const foreign = [];
const browser = await launchChromium(lang);

let page;
let failures = 0;
const failed = [];

function check(condition, what) {
  if (!condition) {
    failures += 1;
    console.log(`    FAILED: ${what}`);
  }
}
function checkEqual(actual, expected, what) {
  check(actual === expected, `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// Opens the page afresh and waits until the program waits for input.
async function openWindow() {
  page = await browser.newPage();
  await page.setViewport({width: 1000, height: 800});
  page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
  page.on('console', (message) => console.log(`    page: ${message.text()}`));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(address) && !url.startsWith('data:')) foreign.push(url);
  });
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
  await settle();
  await page.mouse.move(995, 795);  // away from the window
  await settle();
}

// The program has handled every input given so far: the page's input is
// handed on before the browser takes the next task, so a round trip through
// the page's task queue finds it waiting again.
async function settle() {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

async function place(control) {
  return page.evaluate((number) => {
    const element = document.querySelector(`[data-control="${number}"]`);
    const box = element.getBoundingClientRect();
    const edge = element.clientLeft;  // a sunken edge
    return {x: box.left + edge, y: box.top + edge};
  }, control);
}
async function movePointer(control, x, y) {
  const at = await place(control);
  await page.mouse.move(at.x + x + 0.5, at.y + y + 0.5);
  await settle();
}
async function clickLeft(control, x, y) {
  await movePointer(control, x, y);
  await page.mouse.down();
  await page.mouse.up();
  await settle();
}
async function clickAway() {
  const root = await page.evaluate(() => {
    const box = document.querySelector('.window').getBoundingClientRect();
    return {x: box.left, y: box.top};
  });
  await page.mouse.move(root.x + 845.5, root.y + 625.5);
  await page.mouse.down();
  await page.mouse.up();
  await settle();
}
async function press() {
  await clickLeft(C.CalculateButton, 65, 20);
  await clickAway();
}
async function pressKey(key) {
  if (key === 'ShiftTab') {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  } else {
    await page.keyboard.press(key);
  }
  await settle();
}
async function focus(control) {
  await clickLeft(control, 5, 5);
}
async function focusedControl() {
  return page.evaluate(() => Number(document.activeElement?.dataset?.control || 0));
}
async function typeInto(control, text) {
  await focus(control);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await settle();
}
async function shownText(control) {
  return page.evaluate((number) => {
    const element = document.querySelector(`[data-control="${number}"]`);
    return element.tagName === 'INPUT' ? element.value : element.textContent;
  }, control);
}
async function expectTexts(expected) {
  for (const [control, text] of expected) {
    checkEqual(await shownText(control), text, `control ${control}`);
  }
}
async function shownPixels(control) {
  return page.evaluate((number) => {
    const canvas = document.querySelector(`[data-control="${number}"]`);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return {width: canvas.width, height: canvas.height, rgba: Array.from(data)};
  }, control);
}
function at(pixels, x, y) {
  const i = 4 * (y * pixels.width + x);
  const p = pixels.rgba;
  return ((p[i + 3] << 24) | (p[i] << 16) | (p[i + 1] << 8) | p[i + 2]) >>> 0;
}
async function pointerShapeShown() {
  const at = await page.evaluate(() => [window.lastX, window.lastY]);
  return page.evaluate(([x, y]) => {
    const element = document.elementFromPoint(x, y);
    return element ? getComputedStyle(element).cursor : '';
  }, at);
}

// The plot's columns (20 pixels a MHz) and its zero row.
const columnOfMHz = (mhz) => mhz * 20;
const kZeroRow = 310;

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 20).match(/^P6\n(\d+) (\d+)\n255\n/);
  const width = Number(header[1]);
  const height = Number(header[2]);
  return {width, height, rgb: bytes.subarray(header[0].length)};
}

const cases = {
  async ShowsTheInitialTexts() {
    await expectTexts([[C.FreqLabel, 'частота Мгц                 F='],
                       [C.KLabel, '                     K='],
                       [C.SwrLabel, '                 КСВ='],
                       [C.FreqInput, '10'], [C.ResistanceInput, '50'], [C.QkInput, '60'],
                       [C.QdInput, '4'], [C.LossOutput, ''], [C.CalculateButton, 'РАСЧЕТ'],
                       [C.KOutput, 'K'], [C.SwrOutput, 'KSW'], [C.FiOutput, 'Fi'],
                       [C.L1Output, 'L1'], [C.SourceROutput, '']]);
    checkEqual(await page.title(), 'Диплексер (Зорвин2)', 'title');
    checkEqual(await page.evaluate(() => document.documentElement.lang), 'ru', 'page language');
  },

  async TheFirstFieldHasTheFocusAtStart() {
    checkEqual(await focusedControl(), C.FreqInput, 'focused control');
    await page.keyboard.type('5');
    await settle();
    checkEqual(await shownText(C.FreqInput), '105', 'typed at start');
  },

  // Every label's text on one line (the credit on two) within the room inside
  // its edge, measured at the browser's fractional advances, in the page's
  // own Liberation Sans at 11 pixels; every field's text within its field.
  async EveryTextFitsItsControl() {
    await press();
    const fits = await page.evaluate(async () => {
      await document.fonts.ready;
      const faces = [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
      const result = {faces, controls: []};
      for (const element of document.querySelectorAll('.control')) {
        if (element.tagName === 'CANVAS') continue;
        const style = getComputedStyle(element);
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = element.tagName === 'INPUT' ? element.value : element.textContent;
        let width;
        let height;
        if (element.tagName === 'INPUT') {
          width = element.scrollWidth;
          height = element.scrollHeight;
        } else {
          const box = range.getBoundingClientRect();
          width = box.width;
          height = box.height;
        }
        const lineHeight = parseFloat(style.lineHeight);
        const lines = element.tagName === 'DIV' ? Math.ceil(height / lineHeight) : 1;
        result.controls.push({number: Number(element.dataset.control), text, width, height, lines,
                              inside: element.clientWidth, insideHeight: element.clientHeight,
                              family: style.fontFamily, size: style.fontSize,
                              button: element.tagName === 'BUTTON'});
      }
      return result;
    });
    check(fits.faces.includes('Liberation Sans'), `the page's face is loaded: ${fits.faces}`);
    for (const c of fits.controls) {
      console.log(`    control ${String(c.number).padStart(2)}: ${c.family} ${c.size}, text ` +
                  `${c.width.toFixed(2)} x ${c.height.toFixed(2)}, inside ${c.inside} x ` +
                  `${c.insideHeight}, ${c.lines} line(s)`);
      checkEqual(c.size, '11px', `control ${c.number} size`);
      check(c.family.startsWith('"Liberation Sans"'), `control ${c.number} family ${c.family}`);
      check(c.width <= c.inside, `control ${c.number} "${c.text}" ${c.width} wide in ${c.inside}`);
      check(c.height <= c.insideHeight, `control ${c.number} ${c.height} high in ${c.insideHeight}`);
      if (!c.button && c.number !== C.CreditLabel) {
        check(c.lines <= 1, `control ${c.number} "${c.text}" on ${c.lines} lines`);
      }
    }
    checkEqual(fits.controls.find((c) => c.number === C.FreqLabel).inside, 126, 'room in a label');
  },

  async APressFillsTheFieldsAndDrawsThePlot() {
    const before = await shownPixels(C.ResponsePlot);
    checkEqual(before.width, 656, 'plot width');
    checkEqual(before.height, 336, 'plot height');
    let white = 0;
    for (let y = 0; y < before.height; ++y) {
      for (let x = 0; x < before.width; ++x) white += at(before, x, y) === kWhite ? 1 : 0;
    }
    checkEqual(white, 656 * 336, 'white plot before a press');
    await press();
    await expectTexts([[C.L1Output, '0.199 мкгн'], [C.L2Output, '3.185 мкгн'],
                       [C.C1Output, '1273.885 пф'], [C.C2Output, '79.618 пф'],
                       [C.SeriesLoadROutput, '50.00 ом'], [C.ParallelLoadROutput, '50.00 ом'],
                       [C.SourceROutput, '50.00 ом'], [C.LossOutput, '0.5606           '],
                       [C.KOutput, '0.08365'], [C.SwrOutput, '1.00139'], [C.FiOutput, 'Fi']]);
    const plot = await shownPixels(C.ResponsePlot);
    for (const x of [columnOfMHz(10), columnOfMHz(20), columnOfMHz(30)]) {
      checkEqual(at(plot, x, 320), kBlack, `grid at ${x}, 320`);
      checkEqual(at(plot, x, 321), kWhite, `below the grid at ${x}`);
    }
    checkEqual(at(plot, 201, 29), kGreen, 'K peak');
    checkEqual(at(plot, 201, 28), kWhite, 'above the K peak');
    for (let x = 651; x <= 655; ++x) {
      checkEqual(at(plot, x, 285), kGreen, `K end at ${x}`);
      checkEqual(at(plot, x, 303), kRed, `SWR end at ${x}`);
    }
    checkEqual(at(plot, 0, kZeroRow), kRed, 'both curves start at the zero row, SWR last');
    // Every pixel as the native build shows it.
    const native = readPpm(nativePlot);
    checkEqual(`${native.width}x${native.height}`, `${plot.width}x${plot.height}`, 'native size');
    let differing = 0;
    for (let i = 0, j = 0; i < native.rgb.length; i += 3, j += 4) {
      if (native.rgb[i] !== plot.rgba[j] || native.rgb[i + 1] !== plot.rgba[j + 1] ||
          native.rgb[i + 2] !== plot.rgba[j + 2]) {
        differing += 1;
      }
    }
    checkEqual(differing, 0, "pixels differing from the native build's plot");
    await typeInto(C.QdInput, '2.5');
    await typeInto(C.FreqInput, '-10');
    checkEqual(await shownText(C.FreqInput), '-10', 'typed F');
    checkEqual(await shownText(C.L1Output), '0.199 мкгн', 'L1 before the next press');
    await press();
    await expectTexts([[C.L1Output, '-0.398 мкгн'], [C.C2Output, '-159.236 пф']]);
  },

  async ThePointerReadsThePlotAfterAPress() {
    await movePointer(C.ResponsePlot, 200, 100);
    await clickLeft(C.ResponsePlot, 210, 100);
    await expectTexts([[C.FiOutput, 'Fi'], [C.KOutput, 'K'], [C.SwrOutput, 'KSW']]);
    await clickAway();
    await press();
    await movePointer(C.ResponsePlot, 200, 100);
    await expectTexts([[C.FiOutput, '10.00  Мгц    '], [C.KOutput, '0.93749'],
                       [C.SwrOutput, '1.00098']]);
    for (const [x, fi] of [[1, '0.05  Мгц    '], [247, '12.35  Мгц    '],
                           [655, '32.75  Мгц    ']]) {
      await movePointer(C.ResponsePlot, x, 50);
      checkEqual(await shownText(C.FiOutput), fi, `Fi at ${x}`);
    }
    checkEqual(await shownText(C.KOutput), '0.08380', 'K at 32.75 MHz');
    await movePointer(C.ResponsePlot, 0, 50);
    checkEqual(await shownText(C.FiOutput), '32.75  Мгц    ', 'Fi at the leftmost column');
    await clickLeft(C.ResponsePlot, 100, 300);
    checkEqual(await shownText(C.FiOutput), '5.00  Мгц    ', 'Fi after a click');
  },

  async TheCrosshairIsOverThePlotOnly() {
    await page.evaluate(() => document.addEventListener('mousemove', (event) => {
      window.lastX = event.clientX;
      window.lastY = event.clientY;
    }));
    for (const [control, x, y, shape] of [[C.ResponsePlot, 100, 100, 'crosshair'],
                                          [C.ResponsePlot, 655, 335, 'crosshair'],
                                          [C.SchematicView, 100, 100, 'default'],
                                          [C.FreqLabel, 10, 10, 'default'],
                                          [C.ResponsePlot, 0, 0, 'crosshair']]) {
      await movePointer(control, x, y);
      checkEqual(await pointerShapeShown(), shape, `pointer over ${control} at ${x}, ${y}`);
    }
  },

  async TheWheelOverThePlotReadsItOut() {
    await press();
    await movePointer(C.ResponsePlot, 300, 100);
    await expectTexts([[C.FiOutput, '15.00  Мгц    ']]);
    const k15 = await shownText(C.KOutput);
    await page.focus(`[data-control="${C.CalculateButton}"]`);
    await pressKey('Space');
    await expectTexts([[C.FiOutput, '15.00  Мгц    '], [C.KOutput, '0.08365'],
                       [C.SwrOutput, '1.00139']]);
    await page.mouse.wheel({deltaY: 100});
    await settle();
    checkEqual(await shownText(C.KOutput), k15, 'K after the wheel');
    check(k15 !== '0.08365', 'K at 15 MHz differs from K at 32.8 MHz');
  },

  async TabWalksTheFieldsAndTheButtonInCreationOrder() {
    const order = [C.FreqInput, C.ResistanceInput, C.QkInput, C.QdInput, C.LossOutput,
                   C.CalculateButton, C.KOutput, C.SwrOutput, C.FiOutput, C.L1Output, C.L2Output,
                   C.C1Output, C.C2Output, C.SeriesLoadROutput, C.ParallelLoadROutput,
                   C.SourceROutput];
    await focus(C.FreqInput);
    checkEqual(await focusedControl(), C.FreqInput, 'focus');
    // From the last stop Tab leaves the window for the browser's own
    // controls, and Shift+Tab comes back to it.
    for (let i = 1; i < 16; ++i) {
      await pressKey('Tab');
      checkEqual(await focusedControl(), order[i], `stop ${i}`);
    }
    for (let i = 14; i >= 0; --i) {
      await pressKey('ShiftTab');
      checkEqual(await focusedControl(), order[i], `back to stop ${i}`);
    }
    await clickLeft(C.FreqLabel, 10, 10);
    await clickLeft(C.SchematicView, 10, 10);
    checkEqual(await focusedControl(), C.FreqInput, 'a click on a label or a canvas takes no focus');
  },

  async SpacePressesTheButtonAndEnterDoesNot() {
    await focus(C.FreqInput);
    await pressKey('Enter');
    checkEqual(await shownText(C.L1Output), 'L1', 'after Enter in a field');
    for (let i = 0; i < 5; ++i) await pressKey('Tab');
    checkEqual(await focusedControl(), C.CalculateButton, 'the button has the focus');
    await pressKey('Enter');
    checkEqual(await shownText(C.L1Output), 'L1', 'after Enter on the button');
    await pressKey('Space');
    checkEqual(await shownText(C.L1Output), '0.199 мкгн', 'after Space on the button');
  },

  // What a screen reader finds: every field and canvas by its name.
  async ScreenReadersFindTheNames() {
    const tree = await page.accessibility.snapshot({interestingOnly: true});
    const names = [];
    const walk = (node) => {
      if (node.name) names.push(node.name);
      (node.children || []).forEach(walk);
    };
    walk(tree);
    for (const name of ['частота F, Мгц', 'входное сопротивление R, ом', 'добротность контуров Qk',
                        'добротность диплексера Qd', 'график K и КСВ', 'схема диплексера',
                        'РАСЧЕТ', 'L1, катушка параллельной ветви', 'частота под указателем Fi']) {
      check(names.includes(name), `the accessibility tree names "${name}"`);
    }
  },

  // Bursts of input as a fast typist or a quick hand gives them, sent to the
  // browser at once (the desktop's input order test's table): the texts and
  // the program's events they end in.
  async BurstsOfInputKeepTheirOrder() {
    const plot = (x, y) => [12 + x, 272 + y];
    const button = [85, 190];
    const bare = [700, 450];
    const move = (at) => ({move: at});
    const key = (name, modifier) => ({key: name, modifier});
    const down = {down: true};
    const up = {up: true};
    const times = (n, event) => Array(n).fill(event);
    const bursts = [
      {name: 'keys right after a press reach the field that has the focus at their turn',
       pressFirst: false, typed: [[C.QdInput, '4']], focus: C.QdInput, rest: bare,
       steps: [key('Tab'), key('Tab'), key('Space'), key('Tab', 'Shift'), key('Tab', 'Shift'),
               key('KeyA', 'Control'), key('2'), key('Tab'), key('Tab'), key('Space')],
       texts: [[C.QdInput, '2'], [C.L1Output, '0.398 мкгн']],
       events: times(2, [C.CalculateButton, 0])},
      {name: 'a press is handled before the move that came after it',
       pressFirst: true, typed: [[C.QdInput, '2']], focus: C.CalculateButton, rest: plot(200, 100),
       steps: [down, up, key('Space'), move(plot(220, 100))],
       texts: [[C.FiOutput, '11.00  Мгц    '], [C.KOutput, '0.90351'], [C.SwrOutput, '1.00529']],
       events: [...times(3, [C.ResponsePlot, 200]), [C.CalculateButton, 0], [C.ResponsePlot, 220]]},
      {name: 'the leave carries where the pointer left, not where it went on to',
       pressFirst: true, typed: [], focus: C.FreqInput, rest: plot(300, 100),
       steps: [move([5, 400]), move([400, 100])],
       texts: [[C.FiOutput, '15.00  Мгц    ']],
       events: [[C.ResponsePlot, 5 - 12], ...times(2, [C.SchematicView, 100])]},
      {name: 'a press outside the plot, then moves into it, give readouts',
       pressFirst: true, typed: [], focus: C.FreqInput, rest: bare,
       steps: [down, move(plot(300, 100)), move(plot(310, 100)), up],
       texts: [[C.FiOutput, '15.50  Мгц    ']],
       events: [...times(2, [C.ResponsePlot, 300]), ...times(3, [C.ResponsePlot, 310])]},
      {name: 'keys after a click on the plot follow the focus that a Tab among them moves',
       pressFirst: true, typed: [[C.FreqInput, 'f1']], focus: C.FreqInput, rest: plot(100, 100),
       steps: [down, up, key('x'), key('Tab'), key('y')],
       texts: [[C.FreqInput, 'f1x'], [C.ResistanceInput, 'y']],
       events: times(3, [C.ResponsePlot, 100])},
      {name: 'a click on the button reads what was typed before it',
       pressFirst: false, typed: [[C.FreqInput, '1']], focus: C.FreqInput, rest: plot(100, 100),
       steps: [down, up, key('0'), move(button), down, up],
       texts: [[C.FreqInput, '10'], [C.L1Output, '0.199 мкгн']],
       events: [...times(3, [C.ResponsePlot, 100]), [C.ResponsePlot, 85 - 12],
                [C.CalculateButton, 0]]},
    ];
    for (const burst of bursts) {
      console.log(`    burst: ${burst.name}`);
      await page.reload({waitUntil: 'load'});
      await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
      const root = await page.evaluate(() => {
        const box = document.querySelector('.window').getBoundingClientRect();
        return [box.left, box.top];
      });
      const at = ([x, y]) => [root[0] + x + 0.5, root[1] + y + 0.5];
      if (burst.pressFirst) await press();
      for (const [control, text] of burst.typed) await typeInto(control, text);
      await page.focus(`[data-control="${burst.focus}"]`);
      await page.mouse.move(...at(burst.rest));
      await settle();
      await page.evaluate(() => {
        window.events = [];
        Module.onEvent = (code, control, x) => { if (code === 2) window.events.push([control, x]); };
      });
      // Every activity sent without waiting for the one before, as the
      // DevTools protocol's input commands, which Chromium takes in order.
      const session = await page.createCDPSession();
      const keys = {
        Tab: {key: 'Tab', code: 'Tab', windowsVirtualKeyCode: 9},
        Space: {key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' '},
        Shift: {key: 'Shift', code: 'ShiftLeft', windowsVirtualKeyCode: 16},
        Control: {key: 'Control', code: 'ControlLeft', windowsVirtualKeyCode: 17},
      };
      const keyOf = (name) => keys[name] || (name.startsWith('Key') ?
          {key: name.slice(3).toLowerCase(), code: name, windowsVirtualKeyCode: name.charCodeAt(3)} :
          {key: name, code: /[0-9]/.test(name) ? `Digit${name}` : `Key${name.toUpperCase()}`,
           windowsVirtualKeyCode: name.toUpperCase().charCodeAt(0), text: name});
      const sent = [];
      let pointer = at(burst.rest);
      let held = 0;
      const mouse = (type) => sent.push(session.send('Input.dispatchMouseEvent', {
        type, x: pointer[0], y: pointer[1], button: type === 'mouseMoved' && !held ? 'none' : 'left',
        buttons: held, clickCount: type === 'mouseMoved' ? 0 : 1}));
      const keyEvent = (type, name, modifiers) => {
        const k = keyOf(name);
        const text = type === 'keyDown' && k.text && !(modifiers & 2) ? {text: k.text} : {};
        sent.push(session.send('Input.dispatchKeyEvent', {
          type: type === 'keyDown' && !text.text ? 'rawKeyDown' : type, modifiers,
          key: k.key, code: k.code, windowsVirtualKeyCode: k.windowsVirtualKeyCode, ...text}));
      };
      for (const step of burst.steps) {
        if (step.move) {
          pointer = at(step.move);
          mouse('mouseMoved');
        }
        if (step.down) {
          held = 1;
          mouse('mousePressed');
        }
        if (step.up) {
          held = 0;
          mouse('mouseReleased');
        }
        if (step.key) {
          const modifiers = step.modifier === 'Shift' ? 8 : step.modifier === 'Control' ? 2 : 0;
          if (step.modifier) keyEvent('keyDown', step.modifier, modifiers);
          keyEvent('keyDown', step.key, modifiers);
          keyEvent('keyUp', step.key, modifiers);
          if (step.modifier) keyEvent('keyUp', step.modifier, 0);
        }
      }
      await Promise.all(sent);
      await session.detach();
      await settle();
      checkEqual(JSON.stringify(await page.evaluate(() => window.events)),
                 JSON.stringify(burst.events), `events of "${burst.name}"`);
      for (const [control, text] of burst.texts) {
        checkEqual(await shownText(control), text, `control ${control} after "${burst.name}"`);
      }
    }
  },

  // On a phone's 390 pixels the window scales down whole, the plot keeping
  // its 656 pixels; a tap presses the button, and a finger along the plot
  // reads it out as the pointer does, without scrolling the page.
  async OnAPhoneTheWindowScalesAndAFingerReadsThePlot() {
    await page.setViewport({width: 390, height: 844, isMobile: true, hasTouch: true,
                            deviceScaleFactor: 3});
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
    const scaled = await page.evaluate(() => {
      const root = document.querySelector('.window').getBoundingClientRect();
      const plot = document.querySelector('[data-control="9"]');
      return {width: root.width, height: root.height, plot: plot.width,
              page: document.documentElement.scrollWidth};
    });
    check(Math.abs(scaled.width - 390) < 0.5, `the window is ${scaled.width} wide`);
    check(Math.abs(scaled.height - 630 * 390 / 850) < 0.5, `the window is ${scaled.height} high`);
    checkEqual(scaled.plot, 656, "the plot's own pixels");
    check(scaled.page <= 390, `the page is ${scaled.page} wide`);
    const spot = (number, x, y) => controlSpot(page, number, x, y);
    const [bx, by] = await spot(C.CalculateButton, 65, 20);
    await page.touchscreen.tap(bx, by);
    await settle();
    await expectTexts([[C.L1Output, '0.199 мкгн'], [C.KOutput, '0.08365']]);
    // Where the finger is in the window's pixels, as the page's own pointer
    // events give it.
    await page.evaluate(() => {
      window.fingers = [];
      document.addEventListener('pointermove', (event) => {
        const box = document.querySelector('.window').getBoundingClientRect();
        const scale = box.width / 850;
        window.fingers.push(Math.floor((event.clientX - box.left) / scale) - 12);
      });
    });
    const [px, py] = await spot(C.ResponsePlot, 150, 100);
    await page.touchscreen.touchStart(px, py);
    for (const x of [160, 180, 200]) {
      const [mx, my] = await spot(C.ResponsePlot, x, 100);
      await page.touchscreen.touchMove(mx, my);
      await settle();
      const column = await page.evaluate(() => window.fingers.at(-1));
      checkEqual(await shownText(C.FiOutput), `${(column / 20).toFixed(2)}  Мгц    `,
                 `Fi under the finger at column ${column}`);
      check(Math.abs(column - x) <= 2, `the finger at column ${column} for ${x}`);
    }
    await page.touchscreen.touchEnd();
    await settle();
    checkEqual(await page.evaluate(() => window.scrollY), 0, 'the page did not scroll');
  },

  // The page is an application: a browser can install it, and after the
  // first visit it starts offline from its service worker's cache. It keeps
  // nothing else: no cookie, no storage.
  async InstallsAndStartsOffline() {
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    checkEqual(manifest.errors.length, 0, `manifest errors ${JSON.stringify(manifest.errors)}`);
    const installability = await session.send('Page.getInstallabilityErrors');
    checkEqual(installability.installabilityErrors.map((e) => e.errorId).join(','), '',
               'installability errors');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction(() => document.documentElement.dataset.waits >= 1);
    await press();
    await expectTexts([[C.L1Output, '0.199 мкгн'], [C.LossOutput, '0.5606           ']]);
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: (await caches.keys()).length,
    }));
    checkEqual(JSON.stringify(kept),
               JSON.stringify({cookie: '', local: 0, session: 0, databases: 0, caches: 1}),
               'what the page keeps');
    await page.setOfflineMode(false);
  },
};

const only = process.env.DIPLEXER_WEB_CASES ? process.env.DIPLEXER_WEB_CASES.split(',') : null;
let ran = 0;
for (const [name, run] of Object.entries(cases)) {
  if (only && !only.includes(name)) continue;
  const before = failures;
  ran += 1;
  await openWindow();
  try {
    await run();
  } catch (error) {
    check(false, `${error.stack}`);
  }
  if (name === 'APressFillsTheFieldsAndDrawsThePlot' && screenshot) {
    await movePointer(C.ResponsePlot, 200, 100);
    await page.screenshot({path: screenshot, clip: {x: 0, y: 0, width: 850, height: 630}});
  }
  await page.close();
  console.log(`${failures === before ? 'passed' : 'FAILED'}  ${lang}  ${name}`);
  if (failures !== before) failed.push(name);
}
check(foreign.length === 0, `requests outside the page's own files: ${foreign}`);
await browser.close();
server.close();
console.log(`${lang}: ${ran - failed.length} of ${ran} cases passed`);
process.exit(failures === 0 ? 0 : 1);
