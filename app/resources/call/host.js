// The host page of one call input: one WebRTC connection with the guest (or, in role "remote",
// with another switcher's page), the guest's picture shown full page, the guest's sound sent to
// the program as 20 ms PCM messages, and the return picture and return mix read from the
// program's buffers and sent to the other side.
(function () {
  'use strict';
  var bridge = (window.chrome && window.chrome.webview) || window.__vaskWebView;
  if (!bridge)
    return;

  var RECEIVE_BUFFER_MS = 200;
  var cfg = null, role = 'host', pc = null, sid = 0, pendingIce = [], remoteStream = null;
  var guestName = '', returnOn = true, statsTimer = null, lastStats = null, bufferRoute = '';
  var videoEl = document.getElementById('remote');

  function send(obj) { bridge.postMessage(JSON.stringify(obj)); }
  function log() {
    if (!cfg || !cfg.debug)
      return;
    send({ t: 'log', text: Array.prototype.map.call(arguments, String).join(' ') });
  }
  function reportState(state, message) { send({ t: 'state', state: state, message: message || '' }); }
  function errorText(e) { return (e && e.message) ? e.message : String(e); }

  window.addEventListener('error', function (e) { send({ t: 'error', text: e.message + ' @' + e.lineno }); });
  window.addEventListener('unhandledrejection', function (e) {
    send({ t: 'error', text: 'promise: ' + errorText(e.reason) });
  });

  // --- the card ---
  function setWordmark() {
    var app = document.getElementById('app');
    app.textContent = '';
    if (cfg.cardWord) {
      var brand = document.createElement('span');
      brand.className = 'brand';
      brand.textContent = cfg.app || '';
      var word = document.createElement('span');
      word.className = 'word';
      word.textContent = cfg.cardWord;
      app.appendChild(brand);
      app.appendChild(word);
    } else {
      app.textContent = cfg.card !== undefined ? cfg.card : (cfg.app || '') + ' CONNECT';
    }
  }
  function showCard(kind) {
    var body = document.body.classList;
    var status = document.getElementById('status');
    var name = document.getElementById('name');
    if (kind === 'waiting') {
      body.add('idle');
      body.remove('live');
      if (role === 'remote')
        status.textContent = '{{trjs:상대에게 연결하는 중}}';
      else if (cfg && cfg.remote)
        status.textContent = '{{trjs:링크(QR 코드)로 연결하기를 기다리는 중}}';
      else
        status.textContent = '{{trjs:게스트를 기다리는 중}}';
      name.textContent = '';
    } else if (kind === 'connecting') {
      body.remove('idle');
      body.remove('live');
      status.textContent = '{{trjs:연결하는 중}}';
      name.textContent = guestName;
    } else if (kind === 'connected') {
      body.add('live');
      body.remove('idle');
    }
  }

  // --- return media buffers, read on request from the program ---
  var videoBuf = null, audioBuf = null;
  // The page engine's fetch takes no custom scheme; a request does. Null when the read fails.
  function getBytes(url) {
    return new Promise(function (resolve) {
      var request = new XMLHttpRequest();
      request.open('GET', url);
      request.responseType = 'arraybuffer';
      request.onload = function () { resolve(request.status === 200 || request.status === 0 ? request.response : null); };
      request.onerror = function () { resolve(null); };
      request.send();
    });
  }
  function readShared(buf, offset, length) { return getBytes(buf.path + '/' + offset + '/' + length); }
  function onSharedBuffer(m) {
    var data = m.data || {};
    if (data.kind === 'video') {
      videoBuf = { path: m.path, w: data.w, h: data.h };
    } else if (data.kind === 'audio') {
      audioBuf = { path: m.path, frames: data.frames, readPos: null };
    }
  }

  // --- return video ---
  var returnTrack = null, generator = null, genWriter = null, canvas = null, canvasCtx = null;
  var frameReading = false, nextFrame = null;
  function buildReturnTrack() {
    if (returnTrack || !cfg || !cfg.returnVideo || cfg.returnVideo.enabled !== true)
      return returnTrack;
    if (typeof MediaStreamTrackGenerator === 'function' && typeof VideoFrame === 'function') {
      try {
        generator = new MediaStreamTrackGenerator({ kind: 'video' });
        genWriter = generator.writable.getWriter();
        returnTrack = generator;
        return returnTrack;
      } catch (e) {
        generator = null;
        genWriter = null;
      }
    }
    canvas = document.createElement('canvas');
    canvas.width = cfg.returnVideo.w;
    canvas.height = cfg.returnVideo.h;
    canvasCtx = canvas.getContext('2d');
    returnTrack = canvas.captureStream(cfg.returnVideo.maxFps || 30).getVideoTracks()[0];
    return returnTrack;
  }
  function drawFrame(bytes, w, h) {
    if (genWriter) {
      if (genWriter.desiredSize !== null && genWriter.desiredSize <= 0)
        return;
      var frame = new VideoFrame(bytes, { format: 'RGBX', codedWidth: w, codedHeight: h,
                                          timestamp: Math.round(performance.now() * 1000) });
      genWriter.write(frame).catch(function () {});
      return;
    }
    if (!canvasCtx)
      return;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    canvasCtx.putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, w * h * 4), w, h), 0, 0);
  }
  function readFrame(m) {
    if (!videoBuf || !returnTrack)
      return;
    if (frameReading) {
      nextFrame = m;
      return;
    }
    frameReading = true;
    var buf = videoBuf;
    var slotBytes = 16 + buf.w * buf.h * 4;
    var offset = 64 + m.s * slotBytes;
    readShared(buf, offset, 16 + m.w * m.h * 4).then(function (ab) {
      if (ab && buf === videoBuf) {
        var head = new DataView(ab, 0, 16);
        if (head.getUint32(0, true) === (m.seq >>> 0))
          drawFrame(new Uint8Array(ab, 16, m.w * m.h * 4), m.w, m.h);
      }
    }).catch(function () {}).then(function () {
      frameReading = false;
      var next = nextFrame;
      nextFrame = null;
      if (next)
        readFrame(next);
    });
  }

  // --- sound ---
  var WORKLET = [
    'class PcmTap extends AudioWorkletProcessor {',
    '  constructor() { super(); this.buf = new Int16Array(1920); this.n = 0; }',
    '  static q(v) { v = v < -1 ? -1 : (v > 1 ? 1 : v); return Math.floor(v * 32767 + 0.5); }',
    '  process(inputs) {',
    '    var input = inputs[0];',
    '    if (!input || !input.length) return true;',
    '    var l = input[0], r = input.length > 1 ? input[1] : input[0];',
    '    for (var i = 0; i < l.length; i++) {',
    '      this.buf[this.n * 2] = PcmTap.q(l[i]); this.buf[this.n * 2 + 1] = PcmTap.q(r[i]);',
    '      if (++this.n === 960) { var out = this.buf.buffer.slice(0); this.port.postMessage(out, [out]); this.n = 0; }',
    '    }',
    '    return true;',
    '  }',
    '}',
    'registerProcessor("pcm-tap", PcmTap);',
    'class RingPlayer extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super(); this.cap = 48000; this.ring = new Float32Array(this.cap * 2); this.w = 0; this.r = 0;',
    '    this.fill = 0; this.frac = 0; this.ratio = 1; this.primed = false; this.target = 2880;',
    '    this.port.onmessage = (e) => this.push(new Float32Array(e.data));',
    '  }',
    '  push(f) {',
    '    var n = f.length / 2;',
    '    for (var i = 0; i < n; i++) { this.ring[this.w * 2] = f[i * 2]; this.ring[this.w * 2 + 1] = f[i * 2 + 1]; this.w = (this.w + 1) % this.cap; }',
    '    this.fill += n;',
    '    if (this.fill > this.cap - 256) { this.fill = this.target; this.r = (this.w - this.target + this.cap) % this.cap; this.frac = 0; }',
    '  }',
    '  process(inputs, outputs) {',
    '    var out = outputs[0], l = out[0], r = out.length > 1 ? out[1] : out[0], n = l.length;',
    '    if (!this.primed) { if (this.fill < this.target) { l.fill(0); r.fill(0); return true; } this.primed = true; }',
    '    var err = (this.fill - this.target) / this.target;',
    '    var wanted = Math.min(1.005, Math.max(0.995, 1 + err * 0.01));',
    '    this.ratio += (wanted - this.ratio) * 0.05;',
    '    if (this.fill < Math.ceil(this.frac + n * this.ratio) + 2) { this.primed = false; this.ratio = 1; this.frac = 0; l.fill(0); r.fill(0); return true; }',
    '    var pos = this.frac;',
    '    for (var i = 0; i < n; i++) {',
    '      var k = Math.floor(pos), t = pos - k, a = (this.r + k) % this.cap, b = (a + 1) % this.cap;',
    '      l[i] = this.ring[a * 2] * (1 - t) + this.ring[b * 2] * t;',
    '      r[i] = this.ring[a * 2 + 1] * (1 - t) + this.ring[b * 2 + 1] * t;',
    '      pos += this.ratio;',
    '    }',
    '    var used = Math.floor(pos);',
    '    this.frac = pos - used; this.r = (this.r + used) % this.cap; this.fill -= used;',
    '    return true;',
    '  }',
    '}',
    'registerProcessor("ring-player", RingPlayer);'
  ].join('\n');

  var audioCtx = null, tapNode = null, playerNode = null, returnDest = null, soundReady = null, remoteSource = null;
  function toBase64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }
  function buildSound() {
    if (soundReady)
      return soundReady;
    audioCtx = new AudioContext({ sampleRate: 48000, latencyHint: 'interactive' });
    var url = URL.createObjectURL(new Blob([WORKLET], { type: 'text/javascript' }));
    soundReady = audioCtx.audioWorklet.addModule(url).then(function () {
      tapNode = new AudioWorkletNode(audioCtx, 'pcm-tap', { numberOfInputs: 1, numberOfOutputs: 1,
        outputChannelCount: [2], channelCount: 2, channelCountMode: 'explicit' });
      tapNode.port.onmessage = function (e) { bridge.postMessage('A' + toBase64(new Uint8Array(e.data))); };
      var silent = audioCtx.createGain();
      silent.gain.value = 0;
      tapNode.connect(silent);
      silent.connect(audioCtx.destination);
      playerNode = new AudioWorkletNode(audioCtx, 'ring-player', { numberOfInputs: 0, numberOfOutputs: 1,
        outputChannelCount: [2] });
      returnDest = audioCtx.createMediaStreamDestination();
      returnDest.channelCount = 2;
      playerNode.connect(returnDest);
      if (audioCtx.state !== 'running')
        audioCtx.resume().catch(function () {});
    }).catch(function (e) {
      send({ t: 'error', text: 'audio: ' + errorText(e) });
    });
    return soundReady;
  }
  function tapRemoteAudio(track) {
    if (!audioCtx || !tapNode)
      return;
    if (remoteSource) {
      try { remoteSource.disconnect(); } catch (e) {}
    }
    remoteSource = audioCtx.createMediaStreamSource(new MediaStream([track]));
    remoteSource.connect(tapNode);
  }
  // One request a pump: the header and every frame written since the last one (the newest 960
  // when the page fell a whole ring behind); the first pump after a new buffer only takes the
  // write counter.
  var pumping = false;
  function pump() {
    if (!audioBuf || !playerNode || pumping)
      return;
    var buf = audioBuf;
    pumping = true;
    var read = buf.readPos === null ? readShared(buf, 0, 16) : getBytes(buf.path + '/since/' + buf.readPos);
    read.then(function (ab) {
      if (!ab || buf !== audioBuf)
        return;
      var written = new Uint32Array(ab, 0, 4)[1];
      var first = buf.readPos === null;
      buf.readPos = written;
      if (first || ab.byteLength <= 16)
        return;
      var frames = new Float32Array(ab.slice(16));
      playerNode.port.postMessage(frames.buffer, [frames.buffer]);
    }).catch(function () {}).then(function () { pumping = false; });
  }
  var pumpTimer = null;

  // --- session descriptions ---
  function mungeOutgoing(sdp, remoteMaxKbps) {
    var lines = sdp.split('\r\n');
    var opus = null;
    lines.forEach(function (l) {
      var m = /^a=rtpmap:(\d+) opus\/48000\/2$/i.exec(l);
      if (m && opus === null)
        opus = m[1];
    });
    if (opus !== null) {
      for (var i = 0; i < lines.length; i++) {
        if (lines[i].indexOf('a=fmtp:' + opus + ' ') !== 0)
          continue;
        var p = lines[i].substring(lines[i].indexOf(' ') + 1);
        if (p.indexOf('stereo=') < 0)
          lines[i] += ';stereo=1';
        if (p.indexOf('sprop-stereo=') < 0)
          lines[i] += ';sprop-stereo=1';
        if (p.indexOf('maxaveragebitrate=') < 0)
          lines[i] += ';maxaveragebitrate=64000';
        break;
      }
    }
    if (remoteMaxKbps > 0) {
      var v = lines.findIndex(function (l) { return l.indexOf('m=video') === 0; });
      if (v >= 0) {
        var end = v + 1;
        while (end < lines.length && /^[icb]=/.test(lines[end]))
          end++;
        for (var j = v + 1; j < end; j++) {
          if (/^b=AS:\d+$/.test(lines[j])) {
            lines.splice(j, 1);
            end--;
            break;
          }
        }
        lines.splice(end, 0, 'b=AS:' + remoteMaxKbps);
      }
    }
    var sdpText = lines.join('\r\n');
    if (cfg && cfg.remote && cfg.remoteStartKbps > 0)
      sdpText = withStartBitrate(sdpText, cfg.remoteStartKbps, true);
    return sdpText;
  }
  function withStartBitrate(sdp, start, withMin) {
    var lines = sdp.split('\r\n');
    var params = 'x-google-start-bitrate=' + start + (withMin ? ';x-google-min-bitrate=' + Math.round(start / 4) : '');
    for (var i = 0; i < lines.length; i++) {
      var m = /^a=rtpmap:(\d+) (VP8|VP9|H264|AV1)\/90000/i.exec(lines[i]);
      if (!m)
        continue;
      var fmtp = lines.findIndex(function (l) { return l.indexOf('a=fmtp:' + m[1] + ' ') === 0; });
      if (fmtp >= 0) {
        if (lines[fmtp].indexOf('x-google-start-bitrate') < 0)
          lines[fmtp] += ';' + params;
      } else {
        lines.splice(i + 1, 0, 'a=fmtp:' + m[1] + ' ' + params);
      }
    }
    return lines.join('\r\n');
  }

  // --- the connection ---
  function pcConfig() {
    return { iceServers: (cfg && cfg.iceServers) || [], bundlePolicy: 'max-bundle',
             iceTransportPolicy: cfg && cfg.icePolicy === 'relay' ? 'relay' : 'all' };
  }
  function closePc() {
    if (pc) {
      pc.onicecandidate = null;
      pc.ontrack = null;
      pc.onconnectionstatechange = null;
      try { pc.close(); } catch (e) {}
      pc = null;
    }
    pendingIce = [];
    lastStats = null;
    bufferRoute = '';
    if (statsTimer) {
      clearInterval(statsTimer);
      statsTimer = null;
    }
  }
  function wire(conn, mySid) {
    conn.onicecandidate = function (e) {
      if (e.candidate)
        send({ t: 'signal', data: { t: 'ice', sid: mySid, candidate: e.candidate.toJSON() } });
    };
    conn.ontrack = function (e) {
      if (!remoteStream)
        remoteStream = new MediaStream();
      remoteStream.getTracks().forEach(function (t) {
        if (t.kind === e.track.kind)
          remoteStream.removeTrack(t);
      });
      remoteStream.addTrack(e.track);
      videoEl.srcObject = remoteStream;
      videoEl.play().catch(function () {});
      if (e.track.kind === 'audio')
        tapRemoteAudio(e.track);
      if (cfg && cfg.lowLatency && e.receiver) {
        try { e.receiver.jitterBufferTarget = 0; } catch (x) {}
        try { e.receiver.playoutDelayHint = 0; } catch (x) {}
      }
    };
    conn.onconnectionstatechange = function () {
      if (conn !== pc)
        return;
      var s = conn.connectionState;
      log('connection', s);
      if (s === 'connected') {
        showCard('connected');
        reportState('connected');
        if (!statsTimer)
          statsTimer = setInterval(sampleStats, 1000);
      } else if (s === 'failed') {
        showCard('connecting');
        reportState('failed', '{{trjs:연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)}}');
      } else if (s === 'connecting' || s === 'disconnected') {
        showCard('connecting');
        reportState('connecting');
      }
    };
  }
  function addTracks(stream) {
    var track = buildReturnTrack();
    var video = track ? pc.addTransceiver(track, { direction: 'sendrecv', streams: [stream],
      sendEncodings: [{ maxBitrate: cfg.returnVideo.kbps * 1000, maxFramerate: cfg.returnVideo.maxFps || 30 }] })
                      : pc.addTransceiver('video', { direction: 'recvonly' });
    var audioTrack = cfg.returnAudio === true && returnDest ? returnDest.stream.getAudioTracks()[0] : null;
    if (audioTrack)
      pc.addTransceiver(audioTrack, { direction: 'sendrecv', streams: [stream] });
    else
      pc.addTransceiver('audio', { direction: 'recvonly' });
    return video;
  }
  function makeOffer() {
    return buildSound().then(function () {
      closePc();
      var mySid = ++sid;
      pc = new RTCPeerConnection(pcConfig());
      wire(pc, mySid);
      addTracks(new MediaStream());
      return pc.createOffer().then(function (offer) {
        if (mySid !== sid)
          return;
        var text = mungeOutgoing(offer.sdp, cfg.remoteMaxKbps || 0);
        return pc.setLocalDescription({ type: 'offer', sdp: text }).then(function () {
          send({ t: 'signal', data: { t: 'sdp', sid: mySid, sdp: { type: 'offer', sdp: pc.localDescription.sdp } } });
          showCard('connecting');
          reportState('connecting');
        });
      });
    }).catch(function (e) {
      reportState('failed', errorText(e));
      send({ t: 'error', text: 'offer: ' + errorText(e) });
    });
  }
  function answerOffer(p) {
    return buildSound().then(function () {
      if (!pc || p.sid !== sid) {
        closePc();
        sid = p.sid;
        pc = new RTCPeerConnection(pcConfig());
        wire(pc, sid);
      }
      var mySid = sid;
      var conn = pc;
      return conn.setRemoteDescription({ type: 'offer', sdp: p.sdp.sdp }).then(function () {
        var stream = new MediaStream();
        conn.getTransceivers().forEach(function (tr) {
          var kind = tr.receiver.track && tr.receiver.track.kind;
          var track = kind === 'video' ? buildReturnTrack()
                    : (kind === 'audio' && cfg.returnAudio === true && returnDest ? returnDest.stream.getAudioTracks()[0] : null);
          if (track) {
            tr.sender.replaceTrack(track);
            if (tr.sender.setStreams)
              tr.sender.setStreams(stream);
            tr.direction = 'sendrecv';
          } else {
            tr.direction = 'recvonly';
          }
        });
        return conn.createAnswer();
      }).then(function (answer) {
        if (mySid !== sid)
          return;
        var text = mungeOutgoing(answer.sdp, cfg.remoteMaxKbps || 0);
        return conn.setLocalDescription({ type: 'answer', sdp: text }).then(function () {
          send({ t: 'signal', data: { t: 'sdp', sid: mySid, sdp: { type: 'answer', sdp: conn.localDescription.sdp } } });
          flushIce();
          applySenderParams();
          showCard('connecting');
          reportState('connecting');
        });
      });
    });
  }
  function flushIce() {
    var list = pendingIce;
    pendingIce = [];
    list.forEach(function (c) { pc.addIceCandidate(c).catch(function (e) { log('ice', errorText(e)); }); });
  }
  function onSignal(p) {
    if (!p || !p.t)
      return Promise.resolve();
    if (p.t === 'sdp' && p.sdp && p.sdp.type === 'answer') {
      if (!pc || p.sid !== sid)
        return Promise.resolve();
      var text = p.sdp.sdp;
      if (cfg && cfg.remote && cfg.returnVideo && cfg.returnVideo.enabled)
        text = withStartBitrate(text, Math.round(cfg.returnVideo.kbps * 0.75), false);
      return pc.setRemoteDescription({ type: 'answer', sdp: text }).then(function () {
        flushIce();
        applySenderParams();
      });
    }
    if (p.t === 'sdp' && p.sdp && p.sdp.type === 'offer')
      return answerOffer(p);
    if (p.t === 'ice') {
      if (!p.candidate || (p.sid !== undefined && p.sid !== sid))
        return Promise.resolve();
      if (pc && pc.remoteDescription)
        pc.addIceCandidate(p.candidate).catch(function (e) { log('ice', errorText(e)); });
      else
        pendingIce.push(p.candidate);
      return Promise.resolve();
    }
    if (p.t === 'bye')
      hangUp();
    return Promise.resolve();
  }
  function applySenderParams() {
    if (!pc || !cfg || !cfg.returnVideo)
      return;
    pc.getSenders().forEach(function (s) {
      if (!s.track || s.track.kind !== 'video')
        return;
      var params = s.getParameters();
      if (!params.encodings || !params.encodings.length)
        params.encodings = [{}];
      params.encodings[0].maxBitrate = cfg.returnVideo.kbps * 1000;
      params.encodings[0].maxFramerate = cfg.returnVideo.maxFps || 30;
      params.encodings[0].active = returnOn;
      if (cfg.remote)
        params.degradationPreference = 'maintain-resolution';
      s.setParameters(params).catch(function (e) { log('params', errorText(e)); });
    });
  }
  function hangUp() {
    closePc();
    videoEl.srcObject = null;
    remoteStream = null;
    if (remoteSource) {
      try { remoteSource.disconnect(); } catch (e) {}
      remoteSource = null;
    }
    guestName = '';
    showCard('waiting');
  }

  // --- statistics ---
  function sampleStats() {
    var conn = pc;
    if (!conn)
      return;
    conn.getStats().then(function (report) {
      if (conn !== pc)
        return;
      var s = { time: performance.now() / 1000, video: null, audio: null, out: null, pair: null, cands: {} };
      report.forEach(function (r) {
        if (r.type === 'inbound-rtp' && r.kind === 'video') s.video = r;
        else if (r.type === 'inbound-rtp' && r.kind === 'audio') s.audio = r;
        else if (r.type === 'outbound-rtp' && r.kind === 'video') s.out = r;
        else if (r.type === 'candidate-pair' && r.state === 'succeeded' && (r.nominated || r.selected)) s.pair = r;
        else if (r.type === 'local-candidate' || r.type === 'remote-candidate') s.cands[r.id] = r;
      });
      var prev = lastStats;
      lastStats = s;
      if (!prev)
        return;
      var dt = s.time - prev.time;
      if (dt <= 0)
        return;
      var msg = { t: 'stats' };
      function kbps(a, b, key) { return Math.round(((a[key] || 0) - (b[key] || 0)) * 8 / 1000 / dt); }
      function jitter(a, b) {
        var n = (a.jitterBufferEmittedCount || 0) - (b.jitterBufferEmittedCount || 0);
        return n > 0 ? Math.round(1000 * ((a.jitterBufferDelay || 0) - (b.jitterBufferDelay || 0)) / n) : 0;
      }
      function loss(a, b) {
        var lost = Math.max(0, (a.packetsLost || 0) - (b.packetsLost || 0));
        var got = (a.packetsReceived || 0) - (b.packetsReceived || 0);
        return got + lost > 0 ? 100 * lost / (got + lost) : 0;
      }
      if (s.video && prev.video) {
        var frames = (s.video.framesDecoded || 0) - (prev.video.framesDecoded || 0);
        msg.video = { w: s.video.frameWidth || 0, h: s.video.frameHeight || 0,
                      fps: s.video.framesPerSecond !== undefined ? s.video.framesPerSecond : frames / dt,
                      kbps: kbps(s.video, prev.video, 'bytesReceived'), jitterMs: jitter(s.video, prev.video),
                      frames: frames, lossPct: loss(s.video, prev.video), freezes: s.video.freezeCount || 0,
                      dropped: s.video.framesDropped || 0 };
      }
      if (s.audio && prev.audio) {
        var samples = (s.audio.totalSamplesReceived || 0) - (prev.audio.totalSamplesReceived || 0);
        var concealed = (s.audio.concealedSamples || 0) - (prev.audio.concealedSamples || 0);
        msg.audio = { rate: 48000, kbps: kbps(s.audio, prev.audio, 'bytesReceived'), jitterMs: jitter(s.audio, prev.audio),
                      concealedPct: samples > 0 ? 100 * concealed / samples : 0, lossPct: loss(s.audio, prev.audio) };
      }
      if (s.out && prev.out)
        msg.out = { w: s.out.frameWidth || 0, h: s.out.frameHeight || 0, fps: s.out.framesPerSecond || 0,
                    kbps: kbps(s.out, prev.out, 'bytesSent') };
      var route = '';
      if (s.pair) {
        msg.rttMs = Math.round((s.pair.currentRoundTripTime || 0) * 1000);
        var local = s.cands[s.pair.localCandidateId], remote = s.cands[s.pair.remoteCandidateId];
        if ((local && local.candidateType === 'relay') || (remote && remote.candidateType === 'relay'))
          route = 'relay';
        else
          route = local && local.candidateType ? local.candidateType : '';
        msg.route = route;
      }
      send(msg);
      applyReceiveBuffer(route);
    }).catch(function () {});
  }
  function applyReceiveBuffer(route) {
    if (!cfg || !cfg.remote || cfg.lowLatency || !route || route === bufferRoute || !pc)
      return;
    bufferRoute = route;
    pc.getReceivers().forEach(function (r) {
      try { r.jitterBufferTarget = route === 'host' ? null : RECEIVE_BUFFER_MS; } catch (e) {}
    });
  }

  // --- messages from the program ---
  function applyConfig(m) {
    var first = !cfg;
    var oldKbps = cfg && cfg.returnVideo ? cfg.returnVideo.kbps : 0;
    cfg = m;
    role = m.role || 'host';
    document.body.classList.toggle('blank', !!m.blank);
    setWordmark();
    if (first || (!pc && !guestName))
      showCard('waiting');
    if (!pumpTimer)
      pumpTimer = setInterval(pump, 10);
    buildSound();
    if (pc && m.returnVideo && m.returnVideo.kbps !== oldKbps)
      applySenderParams();
  }
  bridge.addEventListener('message', function (e) {
    var m = e.data;
    if (typeof m === 'string') {
      try { m = JSON.parse(m); } catch (x) { return; }
    }
    if (!m || typeof m !== 'object' || !m.t)
      return;
    if (m.t === 'config') {
      applyConfig(m);
    } else if (m.t === 'guest') {
      guestName = m.name || '';
      showCard('connecting');
      if (role === 'host')
        makeOffer();
    } else if (m.t === 'signal') {
      Promise.resolve().then(function () { return onSignal(m.data); }).catch(function (x) {
        send({ t: 'error', text: 'signal: ' + errorText(x) });
      });
    } else if (m.t === 'vf') {
      readFrame(m);
    } else if (m.t === 'sharedbuffer') {
      onSharedBuffer(m);
    } else if (m.t === 'returnActive') {
      returnOn = m.on !== false;
      applySenderParams();
    } else if (m.t === 'hangup') {
      returnOn = true;
      hangUp();
    }
  });
  send({ t: 'ready' });
})();
