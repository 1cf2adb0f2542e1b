// The page's half of the browser backend: it draws the display list the app
// hands over after each event and forwards the browser's events. It decides
// nothing: taps go to the surface's own routing, looks come from the art.
'use strict';

const PanchangWeb = (() => {
  const keyCodes = { Escape: 0x1000001, ContextMenu: 0x1000002, BrowserSearch: 0x1000003 };
  const listening = new AbortController();
  const probes = new Map();
  const drawn = new Map();  // id -> { element, state }
  const frames = new Map(); // id -> { element, loads }
  let exited = false;
  let surface, bannerImage, interstitial, interstitialImage;

  const call = (name, ...args) => { if (!exited) Module['_' + name](...args); };
  const on = (target, type, handler) => target.addEventListener(type, handler, { signal: listening.signal });
  const css = (colour) => '#' + colour.toString(16).padStart(6, '0');
  const px = (value) => value + 'px';

  function element(tag, className, parent) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    parent.appendChild(e);
    return e;
  }

  function place(e, item) {
    Object.assign(e.style, { left: px(item.x), top: px(item.y), width: px(item.w), height: px(item.h) });
  }

  // A part of a look, placed in its symbol by the symbol's design units.
  function placeInside(e, part, scale) {
    Object.assign(e.style, {
      left: px(part.x * scale.x), top: px(part.y * scale.y), width: px(part.w * scale.x), height: px(part.h * scale.y),
    });
  }

  // A box of a look: it stretches with the surface, while circles stay
  // round and radii and strokes scale evenly.
  function drawBox(e, box, scale) {
    if (box.circle) {
      const d = Math.min(box.w * scale.x, box.h * scale.y);
      Object.assign(e.style, {
        left: px(box.x * scale.x + (box.w * scale.x - d) / 2), top: px(box.y * scale.y + (box.h * scale.y - d) / 2),
        width: px(d), height: px(d), borderRadius: '50%',
      });
    } else {
      placeInside(e, box, scale);
      e.style.borderRadius = px(box.radius * scale.font);
    }
    e.style.background = box.fillBottom === undefined
      ? css(box.fill) : 'linear-gradient(' + css(box.fill) + ',' + css(box.fillBottom) + ')';
    if (box.stroke !== undefined) e.style.border = px(box.strokeWidth * scale.font) + ' solid ' + css(box.stroke);
  }

  // A look of a symbol, from its art: its boxes, then its labels.
  function drawSymbol(e, item, scale) {
    e.className = 'symbol';
    e.dataset.look = item.look;
    e.replaceChildren();
    for (const box of item.boxes) drawBox(element('div', 'box', e), box, scale);
    for (const label of item.labels) {
      const line = element('div', '', e);
      placeInside(line, label, scale);
      drawText(line, label, scale.font);
    }
    if (item.spoken) {
      e.setAttribute('role', 'button');
      e.setAttribute('aria-label', item.spoken);
      e.tabIndex = 0;
    } else {
      e.removeAttribute('role');
      e.removeAttribute('aria-label');
      e.removeAttribute('tabindex');
    }
  }

  function drawText(e, item, fontScale) {
    e.className = 'text';
    e.style.color = css(item.colour);
    e.style.fontSize = px(item.size * fontScale);
    e.style.fontWeight = item.bold ? '700' : '400';
    e.style.justifyContent = { left: 'flex-start', center: 'center', right: 'flex-end' }[item.align];
    e.style.textAlign = item.align;
    e.textContent = item.text;
  }

  // Shows a page the way a phone's web view does: laid out at the width its
  // viewport meta asks for, then scaled to the rectangle.
  function drawFrame(view, previous) {
    let frame = frames.get(view.id);
    if (!frame) {
      const e = document.createElement('iframe');
      e.className = 'web-view';
      e.setAttribute('sandbox', '');
      e.setAttribute('title', view.name);
      frame = { element: e, loads: -1 };
      frames.set(view.id, frame);
    }
    const e = frame.element;
    const width = view.pageWidth || view.w;
    e.dataset.instance = view.name;
    Object.assign(e.style, {
      left: px(view.x), top: px(view.y), width: px(width), height: px(width * view.h / view.w),
      transform: 'scale(' + view.w / width + ')',
    });
    // The page is set before a new frame goes in, so it loads once.
    if (frame.loads !== view.loads) {
      frame.loads = view.loads;
      e.srcdoc = view.content;
    }
    // Over every item, in the list's order; an iframe moved in the page
    // would load its page again, so one in place stays put.
    const next = previous ? previous.nextSibling : surface.firstChild;
    if (next !== e) surface.insertBefore(e, next);
    return e;
  }

  function draw(json) {
    if (exited) return;
    if (!drawn.size) performance.mark('panchang-first-draw');
    const list = JSON.parse(json);
    const scale = { x: list.screen.sx, y: list.screen.sy, font: Math.min(list.screen.sx, list.screen.sy) };
    const seen = new Set();
    let previous = null;
    for (const item of list.items) {
      seen.add(item.id);
      let entry = drawn.get(item.id);
      if (!entry) {
        entry = { element: document.createElement('div'), state: '' };
        drawn.set(item.id, entry);
      }
      const state = JSON.stringify(item) + scale.font;
      if (entry.state !== state) {
        entry.state = state;
        entry.element.dataset.instance = item.name;
        place(entry.element, item);
        if (item.symbol !== undefined) drawSymbol(entry.element, item, scale);
        else drawText(entry.element, item, scale.font);
      }
      const wanted = previous ? previous.nextSibling : surface.firstChild;
      if (wanted !== entry.element) surface.insertBefore(entry.element, wanted);
      previous = entry.element;
    }
    for (const [id, entry] of drawn) if (!seen.has(id)) { entry.element.remove(); drawn.delete(id); }

    const liveFrames = new Set(list.webViews.map((v) => v.id));
    for (const [id, frame] of frames) if (!liveFrames.has(id)) { frame.element.remove(); frames.delete(id); }
    for (const view of list.webViews) previous = drawFrame(view, previous);

    bannerImage.hidden = !list.banner;
    if (list.banner) place(bannerImage, list.banner);
    interstitial.hidden = !list.overlay;
  }

  function loadCreative(image, url, report) {
    image.onload = () => report(1);
    image.onerror = () => report(0);
    image.src = url;
  }

  function probe(id, address, timeoutMs) {
    const state = probes.get(id);
    if (!state || state.inFlight) return;  // never two probes at once
    state.inFlight = new AbortController();
    const timer = setTimeout(() => state.inFlight && state.inFlight.abort(), timeoutMs);
    fetch(address, { mode: 'no-cors', cache: 'no-store', signal: state.inFlight.signal })
      .then(() => true, () => false)
      .then((reached) => {
        clearTimeout(timer);
        state.inFlight = null;
        if (probes.has(id)) call('panchang_probe', id, reached ? 1 : 0);
      });
  }

  function store(action) {
    try { return action(window.localStorage); } catch (refused) { return null; }  // private mode, full
  }

  function setActive(active) { call('panchang_active', active ? 1 : 0); }

  function listen() {
    on(surface, 'pointerdown', (e) => {
      if (!e.isPrimary || e.button !== 0) return;
      e.preventDefault();
      call('panchang_tap', e.clientX, e.clientY);
    });
    // A screen reader's activation clicks without a pointer: it becomes a
    // tap at the middle of what was activated.
    on(surface, 'click', (e) => {
      if (e.detail !== 0) return;
      const box = e.target.getBoundingClientRect();
      call('panchang_tap', box.x + box.width / 2, box.y + box.height / 2);
    });
    on(window, 'resize', () => call('panchang_resize', window.innerWidth, window.innerHeight));
    on(window, 'keydown', (e) => {
      const code = keyCodes[e.key] ?? (e.key.length === 1 ? e.key.codePointAt(0) : e.keyCode);
      if (e.key in keyCodes) e.preventDefault();
      call('panchang_key', code);
    });
    // The back button and an installed app's back gesture leave this entry.
    history.pushState({ panchang: true }, '');
    on(window, 'popstate', () => call('panchang_key', keyCodes.Escape));
    on(document, 'visibilitychange', () => setActive(document.visibilityState === 'visible'));
    on(window, 'focus', () => setActive(true));
    // Focus moving into a web view is still the app.
    on(window, 'blur', () => setTimeout(() => {
      if (!(document.activeElement instanceof HTMLIFrameElement)) setActive(false);
    }));
    on(interstitial.querySelector('button'), 'click', () => call('panchang_interstitial_closed'));
  }

  function build() {
    const page = document.body;
    surface = element('div', 'surface', page);
    bannerImage = element('img', 'banner', page);
    bannerImage.alt = '';
    bannerImage.hidden = true;
    interstitial = element('div', 'interstitial', page);
    interstitial.hidden = true;
    interstitialImage = element('img', '', interstitial);
    interstitialImage.alt = '';
    const close = element('button', 'close', interstitial);
    close.type = 'button';
    close.textContent = '✕';
    close.setAttribute('aria-label', 'Close');
  }

  return {
    init() { performance.mark('panchang-runtime-ready'); build(); listen(); },
    draw,
    loadBanner(url) { loadCreative(bannerImage, url, (ok) => call('panchang_banner', ok)); },
    loadInterstitial(url) { loadCreative(interstitialImage, url, (ok) => call('panchang_interstitial', ok)); },
    startProbe(id, address, intervalMs) {
      probes.set(id, { inFlight: null, timer: setInterval(() => probe(id, address, intervalMs * 0.8), intervalMs) });
    },
    stopProbe(id) {
      const state = probes.get(id);
      if (!state) return;
      clearInterval(state.timer);
      if (state.inFlight) state.inFlight.abort();
      probes.delete(id);
    },
    storeGet(key) { return store((s) => s.getItem(key)); },
    storeSet(key, value) { store((s) => s.setItem(key, value)); },
    storeRemove(key) { store((s) => s.removeItem(key)); },
    exit() {
      exited = true;
      listening.abort();
      for (const id of [...probes.keys()]) PanchangWeb.stopProbe(id);
      document.body.replaceChildren();
      const note = element('p', 'closed', document.body);
      note.lang = 'te';
      note.textContent = 'యాప్ మూసివేయబడింది';
      document.title = note.textContent;
      window.close();
    },
  };
})();

var Module = {
  onRuntimeInitialized() { PanchangWeb.init(); },
};
