// The browser build in headless Chromium, as a player's phone or a script would use it.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const S = require('./support.js');

// Levels the autoplay bot wins with seed 7 (the same runs the native level tests play).
const BOT_LEVELS = (process.env.WEB_BOT_LEVELS || '1,2,3').split(',').map(Number);
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const SHOTS = process.env.WEB_SHOTS || path.join(S.SITE, '..', 'web-test-shots');
fs.mkdirSync(SHOTS, { recursive: true });

let browser;
test.before(async () => { browser = await S.chromium.launch(S.LAUNCH); });
test.after(async () => { await browser.close(); });

const greenish = (p) => p.g > p.r + 25 && p.g > p.b + 15 && p.g > 70;
const orange = (p) => p.r > 200 && p.g > 120 && p.g < 210 && p.b < 120;
const reddish = (p) => p.r > p.g + 25 && p.r > p.b + 25;

// The mean x of the player-green pixels in the left half of the game picture, in game pixels.
async function greenCentre(page) {
  const img = S.decodePng(await page.screenshot());
  const box = await page.locator('#canvas').boundingBox();
  let sum = 0, count = 0;
  for (let y = box.y; y < box.y + box.height; y += 1)
    for (let x = box.x; x < box.x + box.width / 2; x += 1)
      if (greenish(img.at(x, y))) { sum += x; count++; }
  return ((sum / count - box.x) * S.GAME.width) / box.width;
}

test('the bot plays levels to a win from the page arguments, the result line on the console', async () => {
  await S.withServer(async (url) => {
    for (const level of BOT_LEVELS) {
      const page = await browser.newPage();
      const log = S.watchConsole(page);
      await page.goto(`${url}index.html?--headless&--level&${level}&--autoplay&--seed&7`);
      const end = await S.waitForRunEnd(page);
      assert.strictEqual(end.exitCode, '0', log.lines.join('\n'));
      const result = JSON.parse(log.resultLine());
      assert.strictEqual(result.level, level);
      assert.strictEqual(result.state, 'Win', log.resultLine());
      await page.close();
    }
  });
});

// Levels whose seeded runs once parted between the builds: the standard libraries mapped an integer
// draw onto its range each their own way, and the compilers took two draws in opposite orders.
const SAME_LEVELS = (process.env.WEB_SAME_LEVELS || '6,12,31').split(',').map(Number);

// The state hash takes every tank's place to the last bit, where the two builds' maths libraries
// still part; the rest of the line must be the same.
const withoutStateHash = (line) => line && line.replace(/,"stateHash":"[0-9a-f]{16}"/, '');

test('a seeded run ends with the same result line in the browser as natively', async () => {
  await S.withServer(async (url) => {
    for (const level of SAME_LEVELS) {
      const native = S.nativeResultLine(level, 7);
      assert.ok(native, `the native game (${S.NATIVE}) plays level ${level}`);
      const browserLine = await S.browserResultLine(browser, url, level, 7);
      assert.strictEqual(withoutStateHash(browserLine), withoutStateHash(native), `level ${level}`);
    }
  });
});

test('the manifest names icons the site has, the PNG ones at their stated sizes', async () => {
  await S.withServer(async (url) => {
    const manifest = await (await fetch(`${url}manifest.webmanifest`)).json();
    assert.ok(manifest.icons.some((i) => i.type === 'image/png'), 'a PNG icon for launchers without SVG');
    for (const icon of manifest.icons) {
      const reply = await fetch(url + icon.src);
      assert.strictEqual(reply.status, 200, icon.src);
      if (icon.type !== 'image/png') continue;
      const png = S.decodePng(Buffer.from(await reply.arrayBuffer()));
      assert.strictEqual(`${png.width}x${png.height}`, icon.sizes, icon.src);
    }
  });
});

test('an unknown level is an error on the console and exit code 1', async () => {
  await S.withServer(async (url) => {
    const page = await browser.newPage();
    const log = S.watchConsole(page);
    await page.goto(`${url}index.html?--headless&--level&999`);
    const end = await S.waitForRunEnd(page);
    assert.strictEqual(end.exitCode, '1');
    assert.ok(log.lines.some((l) => l.includes('level 999 cannot be played')), log.lines.join('\n'));
    await page.close();
  });
});

test('on a phone held sideways a tap starts the level, a drag on the left drives while a finger fires', async () => {
  await S.withServer(async (url) => {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const log = S.watchConsole(page);
    await page.goto(`${url}index.html?--level&1&--seed&7`);
    await S.waitForFirstFrame(page);
    await page.waitForTimeout(500);
    const button = await S.gameToPage(page, 560, 340);
    let img = S.decodePng(await page.screenshot({ path: path.join(SHOTS, 'phone-before-tap.png') }));
    assert.ok(orange(img.at(button.x, button.y)), 'the tap-to-start button shows: ' + JSON.stringify(img.at(button.x, button.y)));

    const touch = await S.touchScreen(page);
    await touch.tap(await S.gameToPage(page, 640, 500));
    await page.waitForTimeout(300);
    img = S.decodePng(await page.screenshot());
    assert.ok(!orange(img.at(button.x, button.y)), 'the tap-to-start button is gone after the tap');
    assert.strictEqual(await page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'sound starts with the first tap');

    const before = await greenCentre(page);
    const stick = await S.gameToPage(page, 250, 600);
    await touch.press(1, stick);
    await touch.move(1, { x: stick.x + 20, y: stick.y });
    await touch.move(1, { x: stick.x + 60, y: stick.y });
    await touch.press(2, await S.gameToPage(page, 1113, 566));
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(SHOTS, 'phone-driving.png') });
    await touch.release(2);
    await touch.release(1);
    const after = await greenCentre(page);
    assert.ok(after > before + 20, `the tank drove right: green centre ${before.toFixed(0)} -> ${after.toFixed(0)}`);
    assert.ok(!log.lines.some((l) => l.startsWith('pageerror')), log.lines.join('\n'));
    await context.close();
  });
});

test('the phone page fills the screen sideways: letterboxed canvas, arena, buttons', async () => {
  await S.withServer(async (url) => {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(`${url}index.html?--level&1&--seed&7`);
    await S.waitForFirstFrame(page);
    await page.waitForTimeout(500);
    const box = await page.locator('#canvas').boundingBox();
    assert.strictEqual(Math.round(box.height), 390);
    assert.ok(Math.abs(box.width - (390 * 16) / 9) < 1.5, 'a 16:9 canvas as tall as the screen: ' + box.width);
    const img = S.decodePng(await page.screenshot({ path: path.join(SHOTS, 'phone-landscape.png') }));
    const probe = async (x, y) => { const p = await S.gameToPage(page, x, y); return img.at(p.x, p.y); };
    const side = img.at(box.x / 2, 195);
    assert.ok(side.r < 40 && side.g < 40 && side.b < 50, 'dark bars beside the canvas');
    const floor = await probe(300, 550);
    assert.ok(floor.r < 60 && floor.g < 70 && floor.b < 80, 'the arena floor: ' + JSON.stringify(floor));
    // Whether a pixel near a point of the game picture passes `test` (buttons pulse, tanks turn).
    const near = async (x, y, test) => {
      for (let dx = -8; dx <= 8; dx += 2) for (let dy = -8; dy <= 8; dy += 2) if (test(await probe(x + dx, y + dy))) return true;
      return false;
    };
    assert.ok(await near(560, 340, orange), 'the tap-to-start button');
    assert.ok(await near(1060, 566, reddish), 'the fire button, bottom right');
    assert.ok(await near(214, 376, greenish), "the player's tank at its start");
    await context.close();
  });
});

test('held upright, the phone shows the turn-your-phone hint over the game', async () => {
  await S.withServer(async (url) => {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    await page.goto(`${url}index.html?--level&1`);
    await S.waitForFirstFrame(page);
    await assertVisible(page, '#rotate', 'Turn your phone sideways to play');
    await page.screenshot({ path: path.join(SHOTS, 'phone-portrait.png') });
    await context.close();
  });
});

async function assertVisible(page, selector, text) {
  const element = page.locator(selector);
  assert.ok(await element.isVisible(), selector + ' shows');
  assert.ok((await element.innerText()).includes(text), (await element.innerText()));
}

test('a browser without what the build needs gets a message on the page', async () => {
  await S.withServer(async (url) => {
    const page = await browser.newPage();
    await page.addInitScript(() => { WebAssembly.validate = () => false; });
    await page.goto(`${url}index.html`);
    await assertVisible(page, '#error', 'WebAssembly exception handling');
    await page.close();
  });
});

test('stars survive a reload and a closed browser; after one visit the page plays offline', async () => {
  await S.withServer(async (url) => {
    const profile = S.newProfileFolder();
    let context = await S.chromium.launchPersistentContext(profile, S.LAUNCH);
    let page = await context.newPage();
    const log = S.watchConsole(page);
    await page.goto(`${url}index.html?--headless&--level&1&--autoplay&--seed&7`);
    assert.strictEqual((await S.waitForRunEnd(page)).exitCode, '0');
    assert.ok(JSON.parse(log.resultLine()).stars > 0, log.resultLine());
    await page.waitForFunction(() => navigator.serviceWorker.controller || navigator.serviceWorker.ready, null, { timeout: 10000 });
    // The stored star record of level 1, whichever section of the settings file holds it.
    const settings = async () => {
      const doc = await page.evaluate(() => JSON.parse(FS.readFile('/save/settings.json', { encoding: 'utf8' })));
      const section = Object.values(doc).find((s) => s && typeof s === 'object' && 'Level 1 Star' in s);
      return { 'Level 1 Star': section && section['Level 1 Star'], doc };
    };
    await page.waitForTimeout(1500);

    await page.goto(`${url}index.html?--headless&--level&1&--frames&1`);
    assert.strictEqual((await S.waitForRunEnd(page)).exitCode, '0');
    const stored = await settings();
    assert.ok(stored['Level 1 Star'], 'the stars of level 1 after a reload: ' + JSON.stringify(stored.doc));
    await context.close();

    context = await S.chromium.launchPersistentContext(profile, S.LAUNCH);
    page = await context.newPage();
    await page.goto(`${url}index.html?--headless&--level&1&--frames&1`);
    assert.strictEqual((await S.waitForRunEnd(page)).exitCode, '0');
    assert.deepStrictEqual((await settings())['Level 1 Star'], stored['Level 1 Star'], 'and after the browser closed');

    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.goto(`${url}index.html?--headless&--level&1&--frames&30`);
    assert.strictEqual((await S.waitForRunEnd(page)).exitCode, '0', 'the page runs from its offline store');
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
});
