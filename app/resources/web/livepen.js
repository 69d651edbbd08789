// The tablet page of a telestrator: mirrors the switcher's drawing and settings from the
// WebSocket, shows the page's own stroke at once, streams its points and lets fingers pan and zoom.
(function () {
  "use strict";
  var T = window.LP_TEXT || {};
  var $ = function (id) { return document.getElementById(id); };
  var root = $("app"), viewport = $("viewport"), stage = $("stage"), ink = $("ink"), bg = $("bg");
  var ctx = ink.getContext("2d");
  var key = root.dataset.key;
  var aspect = Number(root.dataset.aspect); if (!(aspect > 0)) aspect = 16 / 9;
  var palette = ["#ff3b47", "#ff9f1a", "#ffe62e", "#39ff6a", "#20e6ff", "#4d7dff", "#ff3de0", "#ffffff", "#000000"];
  var fades = [0, 3, 5, 10], hlAlpha = 0.42, hlWidth = 3, eraserWidth = 2.5;
  var state = { tool: "Pen", colour: "#ff3b47", width: 6, fade: 0, frozen: false, undo: false, redo: false, strokes: 0 };
  var strokes = {}, order = [], local = {};
  var socket = null, delay = 500, alive = false, tagCounter = 0;
  var base = { w: 0, h: 0, left: 0, top: 0 }, view = { s: 1, x: 0, y: 0 }, dpr = 1;
  var drawing = null, fingers = {}, pending = null, gesture = null, penSeen = false, fingerMode = "auto";
  var batch = [], ring = null, paintQueued = false, frameCounter = 0;

  function text(name, n) { var t = T[name] || ""; return n === undefined ? t : t.replace("%1", n); }
  var toastTimer = 0;
  function toast(message, ms) {
    var el = $("toast"); el.textContent = message; el.classList.add("show");
    clearTimeout(toastTimer); toastTimer = setTimeout(function () { el.classList.remove("show"); }, ms || 2200);
  }
  function send(object) { if (socket && socket.readyState === 1) socket.send(JSON.stringify(object)); }
  function fn(f, v) { send({ t: "fn", f: f, v: v === undefined ? "" : String(v) }); }
  function r5(n) { return Math.round(n * 100000) / 100000; }

  // --- connection ---
  function setStatus(kind) { $("status").className = "dot " + kind; }
  function connect() {
    setStatus("connecting");
    var scheme = location.protocol === "https:" ? "wss:" : "ws:";
    socket = new WebSocket(scheme + "//" + location.host + "/livepen/ws?key=" + encodeURIComponent(key));
    socket.onopen = function () { alive = true; delay = 500; setStatus("open"); toast(text("connected"), 1200); };
    socket.onmessage = function (event) {
      var m; try { m = JSON.parse(event.data); } catch (e) { return; }
      if (m.t === "hello") onHello(m);
      else if (m.t === "state") onState(m);
      else if (m.t === "draw") onDraw(m);
      else if (m.t === "result") { if (m.ok === false) toast(m.message, 3000); }
      else if (m.t === "bye") { alive = false; delay = 0; toast(text("removed"), 60000); }
    };
    socket.onclose = function () {
      setStatus("closed"); local = {}; drawing = null; requestPaint();
      if (delay === 0) return;
      if (alive) toast(text("lost"), 4000);
      alive = false;
      setTimeout(connect, delay); delay = Math.min(delay * 2, 5000);
    };
  }
  function onHello(m) {
    if (Array.isArray(m.palette) && m.palette.length) palette = m.palette;
    if (Array.isArray(m.fades) && m.fades.length) fades = m.fades;
    if (m.aspect) aspect = m.aspect;
    if (m.highlighterAlpha) hlAlpha = m.highlighterAlpha;
    if (m.highlighterWidth) hlWidth = m.highlighterWidth;
    if (m.eraserWidth) eraserWidth = m.eraserWidth;
    strokes = {}; order = [];
    buildPops(); layout();
  }
  function onState(m) {
    if (!m.tool) return;
    state = m;
    document.querySelectorAll("button.tool").forEach(function (b) { b.setAttribute("aria-pressed", String(b.dataset.tool === m.tool)); });
    $("swatch").style.background = m.colour;
    $("widthValue").textContent = Math.round(m.width);
    $("undo").disabled = !m.undo; $("redo").disabled = !m.redo; $("clear").disabled = !m.strokes;
    $("freeze").setAttribute("aria-pressed", String(!!m.frozen));
    $("freezeText").textContent = m.frozen ? text("frozen") : text("live");
    $("fadeText").textContent = m.fade > 0 ? text("seconds", m.fade) : text("off");
    document.querySelectorAll("#palette .sw").forEach(function (b) {
      b.setAttribute("aria-pressed", String(b.dataset.colour.toLowerCase() === String(m.colour).toLowerCase()));
    });
    if (m.title) $("title").textContent = m.title;
  }
  function onDraw(m) {
    if (Array.isArray(m.ids)) {
      order = m.ids; var keep = {};
      order.forEach(function (id) { if (strokes[id]) keep[id] = strokes[id]; });
      strokes = keep;
    }
    (m.strokes || []).forEach(function (s) {
      if (s.from > 0) {
        var known = strokes[s.id]; if (!known) return;
        known.pts = known.pts.slice(0, s.from * 3).concat(s.pts || []);
        known.f = s.f; known.o = s.o; known.c = s.c; if (s.sid) known.sid = s.sid;
      } else {
        strokes[s.id] = s;
      }
      var now = strokes[s.id];
      if (now && now.sid && now.f) delete local[now.sid];
    });
    requestPaint();
  }

  // --- painting ---
  function colourWith(c, factor) {
    var hex = String(c || "#ffffff").replace("#", ""), a = 1;
    if (hex.length === 8) { a = parseInt(hex.slice(0, 2), 16) / 255; hex = hex.slice(2); }
    var r = parseInt(hex.slice(0, 2), 16), g = parseInt(hex.slice(2, 4), 16), b = parseInt(hex.slice(4, 6), 16);
    return "rgba(" + r + "," + g + "," + b + "," + Math.max(0, Math.min(1, a * factor)) + ")";
  }
  function pf(p) { return p < 0 ? 1 : 0.25 + 1.25 * Math.pow(Math.min(1, Math.max(0, p)), 0.9); }
  function pathThrough(pts, W, H, smooth) {
    var n = pts.length / 3, P = function (i) { return [pts[3 * i] * W, pts[3 * i + 1] * H]; };
    ctx.beginPath(); var a = P(0); ctx.moveTo(a[0], a[1]);
    if (n === 1) { ctx.lineTo(a[0] + 0.01, a[1]); return; }
    for (var i = 0; i + 1 < n; i++) {
      var p1 = P(i), p2 = P(i + 1);
      if (!smooth || n < 3) { ctx.lineTo(p2[0], p2[1]); continue; }
      var p0 = P(Math.max(i - 1, 0)), p3 = P(Math.min(i + 2, n - 1));
      ctx.bezierCurveTo(p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6, p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1]);
    }
  }
  function paintStroke(s, W, H, now) {
    var pts = s.pts || [], n = pts.length / 3, o = s.o === undefined ? 1 : s.o;
    if (!n || o <= 0) return;
    var scale = H / 1080, w = Math.max(0.6, s.w * scale);
    ctx.lineCap = "round"; ctx.lineJoin = "round";
    var a = [pts[0] * W, pts[1] * H], b = [pts[3 * (n - 1)] * W, pts[3 * (n - 1) + 1] * H];
    if (s.tool === "Highlighter") {
      ctx.strokeStyle = colourWith(s.c, hlAlpha * o); ctx.lineWidth = w * hlWidth; pathThrough(pts, W, H, s.sm); ctx.stroke();
    } else if (s.tool === "Laser") {
      for (var k = 0; k + 1 < n; k++) {
        var age = 1 - (now - s.times[k + 1]) / 900; if (age <= 0) continue;
        ctx.strokeStyle = colourWith(s.c, 0.85 * age); ctx.lineWidth = w * (0.45 + 0.55 * age);
        ctx.beginPath(); ctx.moveTo(pts[3 * k] * W, pts[3 * k + 1] * H); ctx.lineTo(pts[3 * k + 3] * W, pts[3 * k + 4] * H); ctx.stroke();
      }
      var h = s.f ? 1 - (now - s.end) / 900 : 1;
      if (h > 0) {
        var g = ctx.createRadialGradient(b[0], b[1], 0, b[0], b[1], 2.4 * w);
        g.addColorStop(0, "rgba(255,255,255," + h + ")"); g.addColorStop(0.3, colourWith(s.c, h)); g.addColorStop(1, colourWith(s.c, 0));
        ctx.fillStyle = g; ctx.beginPath(); ctx.arc(b[0], b[1], 2.4 * w, 0, 2 * Math.PI); ctx.fill();
      }
    } else if (s.tool === "Line" || s.tool === "Arrow" || s.tool === "Ellipse" || s.tool === "Rectangle") {
      ctx.strokeStyle = colourWith(s.c, o); ctx.fillStyle = colourWith(s.c, o); ctx.lineWidth = w;
      ctx.beginPath();
      if (s.tool === "Ellipse") {
        ctx.ellipse((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, Math.abs(b[0] - a[0]) / 2, Math.abs(b[1] - a[1]) / 2, 0, 0, 2 * Math.PI);
      } else if (s.tool === "Rectangle") {
        ctx.lineJoin = "miter"; ctx.rect(Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1]));
      } else if (s.tool === "Line") {
        ctx.moveTo(a[0], a[1]); ctx.lineTo(b[0], b[1]);
      } else {
        var len = Math.hypot(b[0] - a[0], b[1] - a[1]), head = Math.min(Math.max(14 * scale, 4 * w), len);
        var u = len > 0 ? [(b[0] - a[0]) / len, (b[1] - a[1]) / len] : [0, 0];
        ctx.moveTo(a[0], a[1]); ctx.lineTo(b[0] - u[0] * 0.6 * head, b[1] - u[1] * 0.6 * head); ctx.stroke();
        if (len >= 1) {
          var c = [b[0] - u[0] * head, b[1] - u[1] * head], e = 0.45 * head;
          ctx.beginPath(); ctx.moveTo(b[0], b[1]); ctx.lineTo(c[0] - u[1] * e, c[1] + u[0] * e); ctx.lineTo(c[0] + u[1] * e, c[1] - u[0] * e);
          ctx.closePath(); ctx.fill();
        }
        return;
      }
      ctx.stroke();
    } else if (!s.pr) {
      ctx.strokeStyle = colourWith(s.c, o); ctx.lineWidth = w; pathThrough(pts, W, H, s.sm); ctx.stroke();
    } else {
      ctx.strokeStyle = colourWith(s.c, o); ctx.fillStyle = colourWith(s.c, o);
      if (n === 1) { ctx.beginPath(); ctx.arc(a[0], a[1], w * pf(pts[2]) / 2, 0, 2 * Math.PI); ctx.fill(); return; }
      for (var i = 0; i + 1 < n; i++) {
        ctx.lineWidth = w * (pf(pts[3 * i + 2]) + pf(pts[3 * i + 5])) / 2;
        ctx.beginPath(); ctx.moveTo(pts[3 * i] * W, pts[3 * i + 1] * H); ctx.lineTo(pts[3 * i + 3] * W, pts[3 * i + 4] * H); ctx.stroke();
      }
    }
  }
  function requestPaint() { if (!paintQueued) { paintQueued = true; requestAnimationFrame(paint); } }
  function paint() {
    paintQueued = false;
    var W = ink.width, H = ink.height, now = performance.now(), again = false;
    ctx.clearRect(0, 0, W, H);
    order.forEach(function (id) { var s = strokes[id]; if (s && !(s.sid && local[s.sid])) paintStroke(s, W, H, now); });
    Object.keys(local).forEach(function (tag) {
      var s = local[tag]; if (s.tool === "Eraser") return;
      paintStroke(s, W, H, now); if (s.tool === "Laser") again = true;
    });
    if (ring) {
      ctx.strokeStyle = "rgba(255,255,255,0.9)"; ctx.lineWidth = 1.5 * dpr; ctx.beginPath();
      ctx.arc(ring[0] * W, ring[1] * H, Math.max(4, state.width * eraserWidth / 2 * H / 1080), 0, 2 * Math.PI); ctx.stroke();
    }
    if (again) requestPaint();
  }

  // --- layout and zoom ---
  function applyView() { stage.style.transform = "translate(" + view.x + "px," + view.y + "px) scale(" + view.s + ")"; }
  function layout() {
    var vw = viewport.clientWidth, vh = viewport.clientHeight, w = vw, h = vw / aspect;
    if (h > vh) { h = vh; w = vh * aspect; }
    base = { w: w, h: h, left: (vw - w) / 2, top: (vh - h) / 2 };
    stage.style.width = w + "px"; stage.style.height = h + "px"; stage.style.left = base.left + "px"; stage.style.top = base.top + "px";
    dpr = Math.max(1, window.devicePixelRatio || 1);
    var k = dpr * Math.min(view.s, 3);
    ink.width = Math.round(w * k); ink.height = Math.round(h * k);
    applyView(); requestPaint();
  }

  // --- strokes of this page ---
  function canvasPoint(event) {
    var box = ink.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
  }
  function pressureOf(event) {
    if (event.pointerType === "pen") return event.pressure > 0 ? event.pressure : 0.5;
    return -1;
  }
  function isShape(tool) { return tool === "Line" || tool === "Arrow" || tool === "Ellipse" || tool === "Rectangle"; }
  function begin(pointerId, point, pressure, erasing, byFinger) {
    var tag = "s" + (++tagCounter), tool = erasing ? "Eraser" : state.tool, now = performance.now();
    var s = { tool: tool, c: state.colour, w: state.width, pr: tool === "Pen" && pressure >= 0 && state.pressure !== false,
              sm: state.smooth !== false, f: false, o: 1, pts: [point[0], point[1], pressure], times: [now], shape: isShape(tool) };
    if (s.shape) { s.pts.push(point[0], point[1], pressure); s.times.push(now); }
    local[tag] = s; drawing = { pointerId: pointerId, tag: tag, stroke: s, finger: byFinger };
    send({ t: "down", sid: tag, x: r5(point[0]), y: r5(point[1]), p: r5(pressure), e: !!erasing });
    if (erasing) ring = point;
    requestPaint();
  }
  function extend(point, pressure) {
    var s = drawing.stroke, now = performance.now();
    if (s.shape) { s.pts.splice(3, 3, point[0], point[1], pressure); s.times[1] = now; }
    else { s.pts.push(point[0], point[1], pressure); s.times.push(now); }
    batch.push(r5(point[0]), r5(point[1]), r5(pressure));
    if (s.tool === "Eraser") ring = point;
    requestPaint();
  }
  function flush() { if (drawing && batch.length) { send({ t: "move", sid: drawing.tag, pts: batch }); batch = []; } }
  function finish() {
    if (!drawing) return;
    flush(); send({ t: "up", sid: drawing.tag });
    var s = drawing.stroke, tag = drawing.tag; s.f = true; s.end = performance.now();
    if (s.tool === "Eraser") delete local[tag];
    else if (s.tool === "Laser") setTimeout(function () { delete local[tag]; requestPaint(); }, 950);
    drawing = null; ring = null; requestPaint();
  }
  setInterval(flush, 16);

  function fingersDraw() { return fingerMode === "draw" || (fingerMode === "auto" && !penSeen); }
  function updateFingerButton() {
    var draws = fingersDraw();
    $("fingerText").textContent = draws ? text("fingersDraw") : text("fingersMove");
    $("fingers").setAttribute("aria-pressed", String(!draws));
  }
  function fingerList() { return Object.keys(fingers).map(function (id) { return fingers[id]; }); }
  function startGesture() {
    var list = fingerList(); if (!list.length) { gesture = null; return; }
    var cx = 0, cy = 0; list.forEach(function (f) { cx += f.x; cy += f.y; }); cx /= list.length; cy /= list.length;
    var d = list.length >= 2 ? Math.hypot(list[0].x - list[1].x, list[0].y - list[1].y) : 0;
    gesture = { s: view.s, x: view.x, y: view.y, cx: cx, cy: cy, d: d, n: list.length };
  }
  function moveGesture() {
    var list = fingerList(); if (!gesture) return;
    if (list.length !== gesture.n) { startGesture(); return; }
    var cx = 0, cy = 0; list.forEach(function (f) { cx += f.x; cy += f.y; }); cx /= list.length; cy /= list.length;
    var s = gesture.s;
    if (list.length >= 2 && gesture.d > 0) s = Math.max(1, Math.min(6, gesture.s * Math.hypot(list[0].x - list[1].x, list[0].y - list[1].y) / gesture.d));
    var vp = viewport.getBoundingClientRect();
    var ox = gesture.cx - vp.left - base.left, oy = gesture.cy - vp.top - base.top;
    var qx = (ox - gesture.x) / gesture.s, qy = (oy - gesture.y) / gesture.s;
    view.s = s; view.x = cx - vp.left - base.left - qx * s; view.y = cy - vp.top - base.top - qy * s;
    if (s <= 1.001) { view.x = 0; view.y = 0; }
    applyView();
  }
  // A pointer the browser no longer tracks cannot be captured; drawing goes on without it.
  function capture(id) { try { viewport.setPointerCapture(id); } catch (e) { /* not active */ } }
  function closePops() { document.querySelectorAll(".pop").forEach(function (p) { p.hidden = true; }); }

  viewport.addEventListener("pointerdown", function (event) {
    closePops();
    if (event.pointerType === "touch") {
      fingers[event.pointerId] = { x: event.clientX, y: event.clientY };
      capture(event.pointerId); event.preventDefault();
      if (fingerList().length === 1 && fingersDraw() && !drawing) {
        pending = { id: event.pointerId, point: canvasPoint(event) };
      } else {
        pending = null; if (drawing && drawing.finger) finish(); startGesture();
      }
      return;
    }
    if (drawing) return;
    if (event.pointerType === "pen" && !penSeen) {
      penSeen = true; if (fingerMode === "auto") toast(text("penSeen"), 3000); updateFingerButton();
    }
    if (event.pointerType === "mouse" && event.button !== 0 && event.button !== 2) return;
    var erasing = event.button === 5 || (event.buttons & 32) !== 0 || (event.pointerType === "mouse" && event.button === 2);
    capture(event.pointerId);
    begin(event.pointerId, canvasPoint(event), pressureOf(event), erasing, false);
    event.preventDefault();
  });
  viewport.addEventListener("pointermove", function (event) {
    if (event.pointerType === "touch" && fingers[event.pointerId]) {
      fingers[event.pointerId] = { x: event.clientX, y: event.clientY };
      if (pending && pending.id === event.pointerId) {
        var p = canvasPoint(event);
        if (Math.hypot((p[0] - pending.point[0]) * base.w, (p[1] - pending.point[1]) * base.h) > 4) {
          begin(event.pointerId, pending.point, -1, false, true); pending = null;
        }
      }
      if (gesture) { moveGesture(); return; }
    }
    if (!drawing || drawing.pointerId !== event.pointerId) return;
    var events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    if (!events.length) events = [event];
    events.forEach(function (e) { extend(canvasPoint(e), pressureOf(e)); });
    event.preventDefault();
  });
  function pointerEnd(event) {
    if (event.pointerType === "touch" && fingers[event.pointerId]) {
      delete fingers[event.pointerId];
      if (pending && pending.id === event.pointerId) { begin(event.pointerId, pending.point, -1, false, true); finish(); pending = null; }
      var left = fingerList().length;
      if (left < 2 && gesture) { gesture = null; if (!left) layout(); }
      if (left === 1 && !fingersDraw()) startGesture();
    }
    if (drawing && drawing.pointerId === event.pointerId) finish();
  }
  viewport.addEventListener("pointerup", pointerEnd);
  viewport.addEventListener("pointercancel", pointerEnd);
  viewport.addEventListener("contextmenu", function (event) { event.preventDefault(); });
  document.addEventListener("gesturestart", function (event) { event.preventDefault(); });

  // --- tool bar ---
  document.querySelectorAll("button.tool").forEach(function (b) {
    b.addEventListener("click", function () {
      if (b.dataset.tool === "Laser") fn("LivePenLaser", "True"); else fn("LivePenTool", b.dataset.tool);
    });
  });
  $("undo").onclick = function () { fn("LivePenUndo"); };
  $("redo").onclick = function () { fn("LivePenRedo"); };
  $("clear").onclick = function () { fn("LivePenClear"); };
  $("freeze").onclick = function () { fn("LivePenFreezeToggle"); };
  $("fingers").onclick = function () { fingerMode = fingersDraw() ? "move" : "draw"; updateFingerButton(); };
  $("fit").onclick = function () { view = { s: 1, x: 0, y: 0 }; layout(); };
  function togglePop(id, button) {
    var pop = $(id), open = !pop.hidden;
    closePops(); if (open) return;
    pop.hidden = false;
    var box = button.getBoundingClientRect();
    pop.style.top = (box.bottom + 6) + "px";
    pop.style.left = Math.max(8, Math.min(box.left, window.innerWidth - pop.offsetWidth - 8)) + "px";
  }
  $("colour").onclick = function () { togglePop("palette", $("colour")); };
  $("fade").onclick = function () { togglePop("fadePop", $("fade")); };
  $("width").onclick = function () {
    $("widthRange").value = Math.round(state.width); $("widthLabel").textContent = Math.round(state.width);
    togglePop("widthPop", $("width"));
  };
  $("widthRange").oninput = function () { $("widthLabel").textContent = this.value; fn("LivePenWidth", this.value); };
  function buildPops() {
    var pal = $("palette"); pal.innerHTML = "";
    palette.forEach(function (c, i) {
      var b = document.createElement("button"); b.className = "sw"; b.style.background = c; b.dataset.colour = c;
      b.title = ((T.colours || [])[i] || c) + " (" + (i + 1) + ")";
      b.onclick = function () { closePops(); fn("LivePenColour", i + 1); };
      pal.appendChild(b);
    });
    var fp = $("fadePop"); fp.innerHTML = "";
    fades.forEach(function (s) {
      var b = document.createElement("button"); b.textContent = s > 0 ? text("fadeAfter", s) : text("fadeOff");
      b.onclick = function () { closePops(); fn("LivePenFade", s); };
      fp.appendChild(b);
    });
  }
  document.addEventListener("keydown", function (event) {
    if (document.activeElement && document.activeElement.tagName === "INPUT") return;
    var k = String(event.key).toLowerCase();
    if ((event.ctrlKey || event.metaKey) && k === "z") { event.preventDefault(); fn(event.shiftKey ? "LivePenRedo" : "LivePenUndo"); return; }
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    if (k >= "1" && k <= "9") { fn("LivePenColour", k); return; }
    var plain = { z: ["LivePenUndo"], y: ["LivePenRedo"], c: ["LivePenClear"], l: ["LivePenLaser", ""], f: ["LivePenFreezeToggle"],
                  p: ["LivePenTool", "Pen"], h: ["LivePenTool", "Highlighter"], a: ["LivePenTool", "Arrow"], n: ["LivePenTool", "Line"],
                  o: ["LivePenTool", "Ellipse"], r: ["LivePenTool", "Rectangle"], e: ["LivePenTool", "Eraser"] }[k];
    if (plain) fn(plain[0], plain[1]);
  });

  // --- the picture under the drawing ---
  function loadBackground() {
    var want = base.w * dpr, w = want <= 700 ? 640 : want <= 1000 ? 960 : want <= 1400 ? 1280 : 1920;
    bg.src = "/livepen/frame.jpg?key=" + encodeURIComponent(key) + "&w=" + w + "&n=" + (++frameCounter);
  }
  bg.onload = function () { bg.style.visibility = "visible"; setTimeout(loadBackground, 120); };
  bg.onerror = function () { bg.style.visibility = "hidden"; setTimeout(loadBackground, 800); };

  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", function () { setTimeout(layout, 200); });
  window.__livePen = { strokes: function () { return strokes; }, local: function () { return local; }, order: function () { return order; },
                       state: function () { return state; }, send: send, connected: function () { return !!socket && socket.readyState === 1; } };

  updateFingerButton(); layout(); toast(text("connecting"), 1500); connect(); loadBackground();
})();
