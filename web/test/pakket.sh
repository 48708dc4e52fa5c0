#!/bin/sh
# The package as a user gets it: npm pack, installed into a project of its
# own, imported from Node, and compiled against by TypeScript.
#   test/pakket.sh PACKAGE-DIR
set -eu
pakket=$(cd "$1" && pwd)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
(cd "$pakket" && npm pack --silent --pack-destination "$werk" >/dev/null)
cd "$werk"
echo '{"name":"gebruiker","private":true,"type":"module"}' > package.json
npm install --silent --no-audit --no-fund --prefer-offline ./kwistelaar-*.tgz
tar tzf kwistelaar-*.tgz | sort
cat > gebruik.ts <<'TS'
import { grootsteInvoer, laad, type Afloop, type Breeksoort, type Opties, type Regelset } from 'kwistelaar';
import { grootsteAantalKnopen, laad as laadHtml } from 'kwistelaar/html';

const grenzen: number = grootsteInvoer + grootsteAantalKnopen;
if (!(grenzen > 0)) throw new Error('geen grenzen');

const kw = await laad();
const o: Opties = { scheiding: '|', minLinks: 2 };
const a: Afloop = kw.schrijfDeling('ondertussen', o).afloop;
const g: string[] | null = kw.lettergrepen('ondertussen');
const h: string = (await laadHtml()).afbrekenHtml('<p>ondertussen</p>', o);
const r: Regelset = 'typografisch';
const s: Breeksoort[] = kw.breeksoorten('plaatsvervanger', { regels: r }).soorten;
const t: string = kw.afbreken('plaatsvervanger', { scheiding: '|', soorten: ['naad'] });
console.log(a, g?.join('|'), kw.afbreken('ondertussen', o), h, s[0], t);
TS
cat > tsconfig.json <<'TS'
{ "compilerOptions": { "target": "es2022", "module": "nodenext", "moduleResolution": "nodenext",
  "strict": true, "noEmit": false, "outDir": "uit", "lib": ["es2022", "dom"] }, "files": ["gebruik.ts"] }
TS
node "$pakket/node_modules/typescript/bin/tsc" -p .
cp package.json uit/
uitvoer=$(node uit/gebruik.js)
echo "$uitvoer"
[ "$uitvoer" = "afgebroken on|der|tus|sen on|der|tus|sen <p>on|der|tus|sen</p> naad plaats|vervanger" ]
