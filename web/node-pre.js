// Headless under node: node 20 has no navigator, which SDL's locale query reads.
if (typeof globalThis.navigator === 'undefined') {
  globalThis.navigator = { languages: ['en-US'], language: 'en-US' };
}
