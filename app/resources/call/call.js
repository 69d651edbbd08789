// What the guest page and the remote camera and screen page share: the page parameters, the
// language choice and text lookup, the time barcode, and the signalling socket to "/ws".
'use strict';
window.VaskCall = (function () {
  const HTML_LANG = { ko: 'ko', en: 'en', ja: 'ja', zh: 'zh-CN', de: 'de', fr: 'fr', es: 'es' };

  // The query and the fragment as one set; the fragment wins.
  function readParams() {
    const params = new URLSearchParams(location.search);
    for (const [key, value] of new URLSearchParams(location.hash.replace(/^#/, ''))) params.set(key, value);
    return params;
  }

  // The first candidate of the seven languages; Traditional Chinese is skipped, none is English.
  function pickLanguage(candidates) {
    for (const candidate of candidates) {
      if (!candidate) continue;
      const parts = String(candidate).toLowerCase().replace(/_/g, '-').split('-');
      if (parts[0] === 'zh') {
        const traditional = parts.includes('hant') ||
          (!parts.includes('hans') && parts.some(part => part === 'tw' || part === 'hk' || part === 'mo'));
        if (traditional) continue;
        return 'zh';
      }
      if (HTML_LANG[parts[0]]) return parts[0];
    }
    return 'en';
  }

  function pageLanguage(params) {
    if (params.get('lang')) return pickLanguage([params.get('lang')]);
    return pickLanguage(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]);
  }

  // A lookup in texts[lang], then in each fallback language, then the key itself; "%1" becomes
  // the argument, or defaultArgument when none is given.
  function translator(texts, lang, fallbacks, defaultArgument) {
    return (key, argument) => {
      let text = texts[lang][key];
      for (const other of fallbacks) if (text === undefined) text = texts[other][key];
      if (text === undefined) text = key;
      const value = argument === undefined ? defaultArgument : argument;
      return value === undefined ? text : text.split('%1').join(String(value));
    };
  }

  // 40 bits of milliseconds and a check byte (the sum of the five value bytes), low bit first.
  const TWO40 = 1099511627776;
  function stampBits(ms) {
    const value = ms % TWO40;
    let check = 0;
    for (let shift = 0; shift < 40; shift += 8) check += Math.floor(value / Math.pow(2, shift)) % 256;
    const bits = [];
    for (let i = 0; i < 40; ++i) bits.push(Math.floor(value / Math.pow(2, i)) % 2);
    for (let i = 0; i < 8; ++i) bits.push((check >> i) & 1);
    return bits;
  }

  // The 48 cells in two rows of 24 in the top-left corner, sized for a 1280-wide picture.
  function drawStamp(ctx, width, ms) {
    const s = width / 1280;
    ctx.fillStyle = '#000';
    ctx.fillRect(8 * s, 8 * s, 592 * s, 64 * s);
    stampBits(ms).forEach((bit, i) => {
      const grey = bit ? 235 : 20;
      ctx.fillStyle = 'rgb(' + grey + ',' + grey + ',' + grey + ')';
      ctx.fillRect((16 + 24 * (i % 24)) * s, (16 + 24 * Math.floor(i / 24)) * s, 24 * s, 24 * s);
    });
  }

  // The delay in ms of the barcode in a video's picture, or -1 without a valid one.
  function readStamp(video) {
    const w = video.videoWidth;
    if (!w || w < 64) return -1;
    const s = w / 1280;
    const h = Math.max(1, Math.round(90 * s));
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    const ctx = canvas.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(video, 0, 0, w, h, 0, 0, w, h);
    const data = ctx.getImageData(0, 0, w, h).data;
    const bits = [];
    for (let i = 0; i < 48; ++i) {
      const cx = Math.floor((16 + 24 * (i % 24) + 12) * s), cy = Math.floor((16 + 24 * Math.floor(i / 24) + 12) * s);
      let sum = 0, count = 0;
      for (let y = cy - 2; y <= cy + 2; ++y) {
        for (let x = cx - 2; x <= cx + 2; ++x) {
          if (x < 0 || y < 0 || x >= w || y >= h) continue;
          const o = (y * w + x) * 4;
          sum += 0.299 * data[o] + 0.587 * data[o + 1] + 0.114 * data[o + 2];
          ++count;
        }
      }
      bits.push(count && sum / count > 128 ? 1 : 0);
    }
    let value = 0;
    for (let i = 0; i < 40; ++i) value += bits[i] * Math.pow(2, i);
    if (!value) return -1;
    const expected = stampBits(value);
    for (let i = 40; i < 48; ++i) if (expected[i] !== bits[i]) return -1;
    return (Date.now() % TWO40) - value;
  }

  // The WebSocket "/ws" of the host that served the page; join goes out once it opens, and
  // only JSON objects reach onMessage.
  function openSocket(join, onMessage) {
    const socket = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/ws');
    socket.onopen = () => socket.send(JSON.stringify(join));
    socket.onmessage = event => {
      let message;
      try { message = JSON.parse(event.data); } catch (ignored) { return; }
      if (message && typeof message === 'object' && !Array.isArray(message)) onMessage(message);
    };
    return socket;
  }

  function send(socket, message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }

  // Posts a statistics report to the program when the page runs in its embedded browser.
  function postToHost(report) {
    if (window.chrome && window.chrome.webview) window.chrome.webview.postMessage(JSON.stringify(report));
  }

  return { HTML_LANG, readParams, pickLanguage, pageLanguage, translator, drawStamp, readStamp, openSocket, send, postToHost };
})();
