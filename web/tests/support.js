// What the browser tests share: the page served from the built site folder, Debian's chromium driven
// by playwright-core, touches through the DevTools protocol, and pixels of screenshots.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { startServer } = require('../serve.js');

const SITE = path.resolve(process.env.WEB_SITE || path.join(__dirname, '../../build-web/site'));
// The game draws 1280 x 720 and the page letterboxes it.
const GAME = { width: 1280, height: 720 };

// The system's chromium: CHROMIUM if set, else Debian's binary (its /usr/bin wrapper is a shell
// script), else the first chromium on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  if (fs.existsSync('/usr/lib/chromium/chromium')) return '/usr/lib/chromium/chromium';
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

const LAUNCH = {
  executablePath: chromiumPath(),
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync',
    '--disable-quic', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
};

async function withServer(run) {
  if (!fs.existsSync(path.join(SITE, 'index.html'))) throw new Error(`no built page in ${SITE}: run make web`);
  const server = await startServer(SITE);
  try {
    return await run(`http://127.0.0.1:${server.address().port}/`);
  } finally {
    server.close();
  }
}

// A browser profile in a fresh folder that outlives closing the browser, as a phone's does.
function newProfileFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'tank-battle-web-'));
}

// Collects the page's console lines; `resultLine()` is the JSON line a headless run prints.
function watchConsole(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  return {
    lines,
    resultLine: () => lines.find((l) => l.startsWith('{"')),
  };
}

async function waitForRunEnd(page, timeout = 240000) {
  await page.waitForFunction(() => document.body.dataset.exitCode !== undefined || document.body.dataset.error,
    null, { timeout, polling: 200 });
  return page.evaluate(() => ({ exitCode: document.body.dataset.exitCode, error: document.body.dataset.error }));
}

// The native game the browser build is compared with: TB_NATIVE if set, else the build folder's.
const NATIVE = path.resolve(process.env.TB_NATIVE || path.join(__dirname, '../../build/tank-battle'));

// The result line of a headless run of `level` with the bot and `seed`, natively (a fresh data
// folder of its own) and in a fresh page; null natively when the level cannot be played.
function nativeResultLine(level, seed) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tank-battle-native-'));
  try {
    return execFileSync(NATIVE, ['--headless', '--level', String(level), '--autoplay', '--seed', String(seed),
      '--data-dir', dataDir], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim().split('\n').pop();
  } catch (e) {
    return null;
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

async function browserResultLine(browser, url, level, seed) {
  const page = await browser.newPage();
  const log = watchConsole(page);
  await page.goto(`${url}index.html?--headless&--level&${level}&--autoplay&--seed&${seed}`);
  await waitForRunEnd(page);
  await page.close();
  return log.resultLine();
}

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => document.body.dataset.firstFrameMs !== undefined || document.body.dataset.error,
    null, { timeout: 60000, polling: 100 });
}

// Page coordinates of a point of the game's 1280 x 720 picture in the letterboxed canvas.
async function gameToPage(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + (x * box.width) / GAME.width, y: box.y + (y * box.height) / GAME.height };
}

// Fingers on the touch screen through the DevTools protocol (several at once, unlike page.touchscreen).
async function touchScreen(page) {
  const cdp = await page.context().newCDPSession(page);
  const down = new Map();
  const send = (type) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: [...down.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id })),
  });
  return {
    async press(id, p) { down.set(id, p); await send('touchStart'); },
    async move(id, p) { down.set(id, p); await send('touchMove'); },
    async release(id) {
      down.delete(id);
      await cdp.send('Input.dispatchTouchEvent', {
        type: down.size ? 'touchEnd' : 'touchEnd',
        touchPoints: [...down.entries()].map(([i, q]) => ({ x: q.x, y: q.y, id: i })),
      });
    },
    async tap(p) { await this.press(99, p); await this.release(99); },
  };
}

// The RGB pixels of a PNG screenshot (8 bits a channel, RGB or RGBA, as Chromium writes them).
function decodePng(buffer) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('only RGB and RGBA PNGs');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * channels);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 255;
    }
  }
  return {
    width, height,
    at(x, y) {
      const i = (Math.round(y) * width + Math.round(x)) * channels;
      return { r: pixels[i], g: pixels[i + 1], b: pixels[i + 2] };
    },
  };
}

module.exports = {
  LAUNCH, SITE, GAME, NATIVE, chromium, withServer, newProfileFolder, watchConsole, waitForRunEnd, waitForFirstFrame,
  nativeResultLine, browserResultLine, gameToPage, touchScreen, decodePng,
};
