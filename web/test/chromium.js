// The package and the page to try it in headless Chromium: Debian's, driven
// by playwright-core over --remote-debugging-pipe, the files served on
// 127.0.0.1. Leaves demo.png, the page as it was shown.
//   node test/chromium.js /usr/bin/chromium
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { laad } from '../kwistelaar.js';
import { openChromium, start } from './server.js';

const map = fileURLToPath(new URL('..', import.meta.url));
const kw = await laad();
const { server, url } = await start(map);
const browser = await openChromium(process.argv[2] ?? '/usr/bin/chromium');
let fout = null;
try {
  const pagina = await browser.context.newPage();
  const meldingen = [];
  pagina.on('pageerror', (e) => meldingen.push(e.message));

  // The package itself, on a page of its own: words, text and the DOM.
  await pagina.goto(`${url}/leeg.html`);
  const gekregen = await pagina.evaluate(async () => {
    const { laad } = await import('/kwistelaar.js');
    const k = await laad();
    document.documentElement.innerHTML = '<body><p id=a>ondertussen <code>ondertussen</code> <span lang=en>ondertussen</span></p><div id=b></div></body>';
    k.afbrekenDom(document.body, { scheiding: '|' });
    k.afbrekenDom(document.body, { scheiding: '|' });  // a second run changes nothing of soft hyphens only
    const b = document.getElementById('b');
    const volgen = k.afbrekenDom(b, { volgen: true });
    const p = document.createElement('p');
    p.textContent = 'vergaderingen';
    b.append(p);
    await new Promise((r) => setTimeout(r, 50));
    volgen.stop();
    return {
      woord: k.schrijfDeling('lettergrepen').deling,
      tekst: k.afbreken('Zeeën en ondertussen', { scheiding: '|' }),
      dom: document.getElementById('a').innerHTML,
      gevolgd: p.textContent,
    };
  });
  assert.deepEqual(gekregen, {
    woord: 'let-ter-gre-pen',
    tekst: 'Zee|ën en on|der|tus|sen',
    dom: 'on|der|tus|sen <code>ondertussen</code> <span lang="en">ondertussen</span>',
    gevolgd: kw.afbreken('vergaderingen'),
  });

  // The page to try it, as a person uses it.
  await pagina.goto(`${url}/demo/`);
  await pagina.waitForSelector('html[data-klaar="ja"]');
  assert.equal(await pagina.textContent('#paneel'), `Afgebroken: ${kw.schrijfDeling('lettergrepen').deling}`);
  await pagina.fill('#woord', 'Zeeën');
  await pagina.click('#breek');
  assert.equal(await pagina.textContent('#paneel'), 'Afgebroken: zee-en');
  await pagina.fill('#woord', 'café');
  await pagina.press('#woord', 'Enter');
  assert.equal(await pagina.textContent('#paneel'), kw.melding('onregelmatig'));
  const tekst = 'De gemeenteraadsvergadering werd ondertussen uitgesteld.';
  await pagina.fill('#tekst', `<p>${tekst}</p>`);
  assert.equal(await pagina.textContent('#met p'), kw.afbreken(tekst));
  assert.equal(await pagina.textContent('#zonder p'), tekst);
  // The divided column is narrower than the one without: its words break.
  await pagina.fill('#breedte', '120');
  const [zonder, met] = await Promise.all(['#zonder', '#met'].map((k) => pagina.$eval(k, (e) => e.scrollWidth)));
  assert.ok(met <= zonder, `met ${met} px, zonder ${zonder} px`);
  await pagina.fill('#breedte', '180');
  await pagina.fill('#woord', 'lettergrepen');
  await pagina.click('#breek');
  await pagina.fill('#tekst', await pagina.$eval('#tekst', (e) => e.defaultValue));
  await pagina.screenshot({ path: join(map, 'demo.png'), fullPage: true });
  assert.deepEqual(meldingen, []);
  console.log('chromium', browser.context.browser()?.version() ?? '', 'gelijk; demo.png');
} catch (e) {
  fout = e;
} finally {
  await browser.sluit();
  server.close();
}
if (fout) throw fout;
