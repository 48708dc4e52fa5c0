// Debian's Chromium, headless with a fresh profile and nothing that calls out, and
// a static server for the package's directory on 127.0.0.1, for the tests
// and the benchmark in Chromium: .wasm as application/wasm, so that it is
// compiled while it streams. /leeg.html is an empty page.
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

import { chromium } from 'playwright-core';

const soorten = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
};

export async function start(map) {
  const server = createServer(async (verzoek, antwoord) => {
    const pad = normalize(decodeURIComponent(new URL(verzoek.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    if (pad === '/leeg.html') {
      antwoord.writeHead(200, { 'content-type': soorten['.html'] });
      antwoord.end('<!doctype html><html lang="nl"><title>leeg</title><body></body></html>');
      return;
    }
    try {
      const bestand = pad.endsWith('/') ? `${pad}index.html` : pad;
      const inhoud = await readFile(join(map, bestand));
      antwoord.writeHead(200, { 'content-type': soorten[extname(bestand)] ?? 'application/octet-stream' });
      antwoord.end(inhoud);
    } catch {
      antwoord.writeHead(404).end();
    }
  });
  await new Promise((klaar) => server.listen(0, '127.0.0.1', klaar));
  return { server, url: `http://127.0.0.1:${server.address().port}` };
}

export const chromiumArgumenten = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export async function openChromium(pad) {
  const profiel = await mkdtemp(join(tmpdir(), 'kwistelaar-chromium-'));
  const context = await chromium.launchPersistentContext(profiel, {
    executablePath: pad, headless: true, args: chromiumArgumenten, viewport: { width: 1000, height: 900 },
  });
  return { context, async sluit() { await context.close(); await rm(profiel, { recursive: true, force: true }); } };
}
