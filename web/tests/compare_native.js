// Plays every level headless with the autoplay bot and one seed, natively and in the browser, and
// reports which result lines are identical (levels 1, 2, ... until the native game refuses one):
//   TB_NATIVE=build/tank-battle node web/tests/compare_native.js [SEED]
'use strict';
const S = require('./support.js');

(async () => {
  const [seed = '7'] = process.argv.slice(2);
  const browser = await S.chromium.launch(S.LAUNCH);
  let same = 0, level = 1;
  await S.withServer(async (url) => {
    for (let native; (native = S.nativeResultLine(level, seed)) !== null; level++) {
      const web = await S.browserResultLine(browser, url, level, seed);
      if (web === native) same++;
      console.log(`level ${level}: ${web === native ? 'same' : 'differs'}\n  native ${native}\n  web    ${web}`);
    }
  });
  await browser.close();
  console.log(`${same} of ${level - 1} levels give the same result line`);
})();
