// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium after a press of «РАСЧЕТ», the pointer over
// the plot at 10 MHz, as a PNG of the window; with a width under 850, as a
// phone shows it, the press and the readout by touch; with "panel", the
// whole page with the panel below the window, after a Monte Carlo of the
// standard parts' tolerance.
//   node screenshot.mjs PAGE_DIR OUT.png [WIDTH [panel]]
import {controlSpot, launchChromium, servePage} from './browser.mjs';

const [pageDir, out, widthArgument, mode] = process.argv.slice(2);
const width = Number(widthArgument || 850);
const phone = width < 850;
const server = await servePage(pageDir);
const browser = await launchChromium('ru');
const page = await browser.newPage();
await page.setViewport({width, height: phone ? 844 : 630, hasTouch: phone, isMobile: phone,
                        deviceScaleFactor: phone ? 3 : 1});
await page.goto(server.address, {waitUntil: 'load'});
await page.waitForFunction(() => document.documentElement.dataset.waits >= 1 &&
                                 document.getElementById('panel').dataset.ready === 'yes');
const spot = (number, x, y) => controlSpot(page, number, x, y);
const settle = () => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
const [bx, by] = await spot(14, 65, 20);
const [px, py] = await spot(9, 200, 100);
if (phone) {
  await page.touchscreen.tap(bx, by);
  await settle();
  await page.touchscreen.touchStart(px - 40, py);
  await page.touchscreen.touchMove(px, py);
  await settle();
} else {
  await page.mouse.click(bx, by);
  await page.mouse.move(px, py);
  await settle();
}
const shown = await page.evaluate(() => ['20', '18', '13'].map(
  (n) => document.querySelector(`[data-control="${n}"]`).value));
console.log(`Fi "${shown[0]}", K "${shown[1]}", D "${shown[2]}"`);
if (mode === 'panel') {
  await page.waitForFunction(() => Number(document.getElementById('panel').dataset.presses) >= 1);
  await page.select('#panel-capacitors', 'E24');
  await page.waitForFunction(() => Number(document.getElementById('panel').dataset.presses) >= 2);
  if (phone) {
    await page.touchscreen.touchEnd();
    await page.tap('#panel-run');
  } else {
    await page.click('#panel-run');
  }
  await page.waitForFunction(() => !document.getElementById('panel-spread').hidden);
  if (!phone) {
    // The readout at 10 MHz again, the page scrolled back to the window.
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.mouse.move(px, py);
    await settle();
  }
  await page.screenshot({path: out, fullPage: true});
} else {
  await page.screenshot({path: out, clip: {x: 0, y: 0, width, height: phone ? 844 : 630}});
}
await browser.close();
server.close();
