// The page to try Kwistelaar: one word as the window shows it, and a text
// or HTML in a narrow justified column, without and with the breaks.
import { laad } from '../kwistelaar.js';

const $ = (id) => document.getElementById(id);
const paneel = $('paneel');

let kw;
try {
  kw = await laad();
} catch (fout) {
  paneel.textContent = `De module kon niet worden geladen: ${fout.message}`;
  throw fout;
}

function breekWoordAf() {
  const { afloop, deling } = kw.schrijfDeling($('woord').value);
  paneel.textContent = afloop === 'afgebroken' ? `Afgebroken: ${deling}` : kw.melding(afloop);
}

// What is typed is shown, never run: no scripts, frames or event handlers.
function veilig(html) {
  const sjabloon = document.createElement('template');
  sjabloon.innerHTML = html;
  for (const e of sjabloon.content.querySelectorAll('script, iframe, object, embed, link, meta, base, style')) e.remove();
  for (const e of sjabloon.content.querySelectorAll('*')) {
    for (const a of [...e.attributes]) {
      if (a.name.startsWith('on') || /^\s*javascript:/i.test(a.value)) e.removeAttribute(a.name);
    }
  }
  return sjabloon.content;
}

function toonTekst() {
  const html = $('tekst').value;
  $('zonder').replaceChildren(veilig(html));
  $('met').replaceChildren(veilig(html));
  kw.afbrekenDom($('met'));
}

function zetBreedte() {
  const px = `${$('breedte').value} px`;
  $('breedte-waarde').textContent = px;
  document.documentElement.style.setProperty('--breedte', px.replace(' ', ''));
}

$('woordformulier').addEventListener('submit', (e) => {
  e.preventDefault();
  breekWoordAf();
});
// As in the window: the word is divided again when the box gets the focus back.
$('woord').addEventListener('focus', breekWoordAf);
$('tekst').addEventListener('input', toonTekst);
$('breedte').addEventListener('input', zetBreedte);

zetBreedte();
breekWoordAf();
toonTekst();
document.documentElement.dataset.klaar = 'ja';
