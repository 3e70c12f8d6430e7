// Plays every shipped level headless with the autoplay bot and one seed, natively and in the
// browser, and reports which result lines are identical:
//   node web/tests/compare_native.js NATIVE_EXE [SEED]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const S = require('./support.js');

(async () => {
  const [exe, seed = '7'] = process.argv.slice(2);
  const levels = JSON.parse(fs.readFileSync(path.join(__dirname, '../../data/dat.txt'), 'utf8')).length;
  const browser = await S.chromium.launch(S.LAUNCH);
  let same = 0;
  await S.withServer(async (url) => {
    for (let level = 1; level <= levels; level++) {
      const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'tank-battle-native-'));
      const native = execFileSync(exe, ['--headless', '--level', String(level), '--autoplay', '--seed', seed,
        '--data-dir', dataDir], { encoding: 'utf8' }).trim().split('\n').pop();
      fs.rmSync(dataDir, { recursive: true, force: true });
      const page = await browser.newPage();
      const log = S.watchConsole(page);
      await page.goto(`${url}index.html?--headless&--level&${level}&--autoplay&--seed&${seed}`);
      await S.waitForRunEnd(page);
      const web = log.resultLine();
      await page.close();
      if (web === native) same++;
      console.log(`level ${level}: ${web === native ? 'same' : 'differs'}\n  native ${native}\n  web    ${web}`);
    }
  });
  await browser.close();
  console.log(`${same} of ${levels} levels give the same result line`);
})();
