// The game's page in headless Chromium (Debian's, found on PATH or in BARBER_CHROMIUM), served
// from the web build on 127.0.0.1: the game starts, the autoplay player plays the first level,
// the save survives a reload and a browser restart, and a hidden page copies its data folder.
//
//   BARBER_WEB_DIR     the folder with index.html, barber.js, barber.wasm and barber.data
//   BARBER_SCREENSHOT  where to write the picture of the running game (optional)
//   BARBER_NATIVE_PNG  the desktop program's last frame for the same run (optional): compared
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chromium } from 'playwright-core';

import { serve } from '../../scripts/serve-web.mjs';

const webDir = process.env.BARBER_WEB_DIR;
const width = 540;
const height = 960;
// Enough frames for the autoplay player to tap through the menu and work on the head, and few
// enough that it has not finished the first level (about 260 frames): the tests after this one
// need the first level's menu, which waits for a tap. The desktop program's frame to compare
// with must come from a run as long.
const autoplayFrames = Number(process.env.BARBER_AUTOPLAY_FRAMES || 200);
const startTimeoutMs = 120000;

function findChromium() {
  if (process.env.BARBER_CHROMIUM) return process.env.BARBER_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set BARBER_CHROMIUM)');
}

// One browser profile for the whole file, so IndexedDB persists between pages and restarts.
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'barber-web-profile-'));
let server;
let origin;
let context;

async function startBrowser() {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    viewport: { width, height },
    hasTouch: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page with the program's options as its query string; collects what it logs.
async function openGame(query) {
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  page.removeAllListeners('console');
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  await page.goto(`${origin}/?${query}`);
  await page.waitForFunction(() => document.body.classList.contains('running') ||
    document.body.classList.contains('failed'), null, { timeout: startTimeoutMs });
  const failed = await page.evaluate(() => document.body.classList.contains('failed'));
  assert.equal(failed, false, 'the game did not start:\n' + log.join('\n'));
  return { page, log };
}

function waitUntilStopped(page, frames) {
  // Slow machines run the page well below 60 frames per second.
  return page.waitForFunction(() => document.body.classList.contains('stopped') ||
    document.body.classList.contains('failed'), null, { timeout: 1000 * frames });
}

const waitForFrames = (page, n) => page.waitForFunction(
  (count) => JSON.parse(Module.ccall('barber_frame_stats', 'string', [], [])).frames >= count, n, { timeout: 60000 });
const frameStats = (page) => page.evaluate(() => JSON.parse(Module.ccall('barber_frame_stats', 'string', [], [])));
const saved = (page, key) => page.evaluate((k) => Module.ccall('barber_saved_string', 'string', ['string'], [k]), key);
const errorsIn = (log) => log.filter((line) => /error|could not|cannot/i.test(line));

before(async () => {
  assert.ok(webDir && fs.existsSync(path.join(webDir, 'barber.wasm')), 'BARBER_WEB_DIR must hold the web build');
  server = await serve(webDir);
  origin = `http://127.0.0.1:${server.address().port}`;
  await startBrowser();
});

after(async () => {
  await context?.close();
  server?.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

describe('the game in a browser', () => {
  let firstRecord;

  test('starts, and the autoplay player plays the first level', async () => {
    const size = `width=${width}&height=${height}`;
    const { page, log } = await openGame(`autoplay&frames=${autoplayFrames}&${size}&screenshot=/tmp/last.png`);
    // The picture of the running game as the browser shows it, always at the same frame: the loop
    // is paused right after it (the frames have a fixed length, so pausing changes nothing else).
    await page.evaluate((n) => new Promise((resolve) => {
      Module.postMainLoop = () => {
        if (JSON.parse(Module.ccall('barber_frame_stats', 'string', [], [])).frames < n) return;
        Module.postMainLoop = null;
        Module.pauseMainLoop();
        resolve();
      };
    }), autoplayFrames - 60);
    if (process.env.BARBER_SCREENSHOT) await page.screenshot({ path: process.env.BARBER_SCREENSHOT });
    await page.evaluate(() => Module.resumeMainLoop());
    await waitUntilStopped(page, autoplayFrames);

    const stats = await frameStats(page);
    console.log(`frame time in the browser: ${JSON.stringify(stats)}`);
    assert.equal(stats.frames, autoplayFrames);
    assert.ok(log.includes('NEW GAME STARTED'), 'a fresh browser profile starts a new game');
    assert.ok(log.some((line) => line.includes('LevelBuilder setup level 0')), log.join('\n'));
    // The player's tap closed the menu and started the level.
    const started = log.indexOf('NEW GAME STARTED');
    assert.ok(log.slice(started).some((line) => line.includes('MenuUI window disable')), log.join('\n'));
    assert.deepEqual(errorsIn(log), []);

    firstRecord = await saved(page, 'PlayerData');
    assert.match(firstRecord, /^\{.*"level":\d+/, 'the player record is saved');

    // The desktop program's last frame of the same run, where one was given.
    const last = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/tmp/last.png'))));
    assert.equal(last.subarray(1, 4).toString(), 'PNG');
    if (process.env.BARBER_NATIVE_PNG) {
      const native = fs.readFileSync(process.env.BARBER_NATIVE_PNG);
      const [a, b] = await page.evaluate(async ([x, y]) => {
        const pixels = async (bytes) => {
          const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const g = canvas.getContext('2d');
          g.drawImage(bitmap, 0, 0);
          return { w: bitmap.width, h: bitmap.height, data: Array.from(g.getImageData(0, 0, bitmap.width, bitmap.height).data) };
        };
        return [await pixels(x), await pixels(y)];
      }, [Array.from(last), Array.from(native)]);
      assert.deepEqual([a.w, a.h], [b.w, b.h]);
      let differing = 0;
      for (let i = 0; i < a.data.length; i += 4) {
        if (Math.max(...[0, 1, 2, 3].map((c) => Math.abs(a.data[i + c] - b.data[i + c]))) > 2) differing++;
      }
      console.log(`pixels differing from the desktop program's frame: ${differing} of ${a.w * a.h}`);
      // The edges of a cut in progress follow the trail particles' positions, which wasm's and the
      // desktop's maths round apart by a hair: a percent of the frame, no more.
      assert.ok(differing <= (a.w * a.h) / 100, `${differing} pixels differ from the desktop program's frame`);
    }
  });

  test('the save survives a reload of the page', async () => {
    assert.ok(firstRecord, 'needs the first test\'s save');
    const { page, log } = await openGame(`frames=60&width=${width}&height=${height}`);
    await waitUntilStopped(page, 60);
    assert.ok(!log.includes('NEW GAME STARTED'), 'the reloaded page found no save:\n' + log.join('\n'));
    assert.equal(await saved(page, 'PlayerData'), firstRecord);
    // And the last-good copy committed with it.
    assert.equal(await saved(page, 'PlayerData.lastGood'), firstRecord);
    assert.deepEqual(errorsIn(log), []);
  });

  test('the save survives a browser restart', async () => {
    assert.ok(firstRecord, 'needs the first test\'s save');
    await context.close();
    await startBrowser();
    const { page, log } = await openGame(`frames=30&width=${width}&height=${height}`);
    await waitUntilStopped(page, 30);
    assert.ok(!log.includes('NEW GAME STARTED'), log.join('\n'));
    assert.equal(await saved(page, 'PlayerData'), firstRecord);
  });

  // A press anywhere on the menu starts the level: the browser's events reach the game through SDL.
  for (const [device, press] of [
    ['a mouse click', (page) => page.mouse.click(width / 2, height / 2)],
    ['a finger tap', (page) => page.touchscreen.tap(width / 2, height / 2)],
  ]) {
    test(`${device} on the menu starts the level`, async () => {
      const { page, log } = await openGame(`width=${width}&height=${height}`);
      await waitForFrames(page, 60);
      const menuShown = log.findLastIndex((line) => line.includes('MenuUI window enable'));
      const menuClosed = () => log.slice(menuShown).some((line) => line.includes('MenuUI window disable'));
      assert.ok(menuShown >= 0 && !menuClosed(), 'the menu waits for the player:\n' + log.join('\n'));
      // A fresh profile is asked for consent first: its accept button sits a quarter of the screen
      // below the middle.
      if (log.some((line) => line.includes('consent: asking')) && !log.some((line) => line.includes('(accepted)'))) {
        await page.mouse.click(width / 2, height * 0.75);
        await waitForFrames(page, (await frameStats(page)).frames + 10);
        assert.ok(!menuClosed(), 'accepting the consent does not start the level');
      }
      await press(page);
      await waitForFrames(page, (await frameStats(page)).frames + 10);
      assert.ok(menuClosed(), log.join('\n'));
    });
  }

  test('a page being hidden copies the data folder to the browser storage', async () => {
    const { page } = await openGame(`width=${width}&height=${height}`);
    const copies = await page.evaluate(() => Module.barberData.copies);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => Module.barberData.copies > n, copies, { timeout: 10000 });
    assert.equal(await page.evaluate(() => Module.barberData.failures), 0);
  });
});
