// Drives the embedded player through its documented API and talks to the program: commands
// arrive as JSON texts {"cmd": ...}, events leave as JSON texts {"vaskYouTube": 1, "ev": ...}.
(function () {
    'use strict';
    var config = window.__vaskYouTubeConfig || {};
    var anonymous = window.__vaskYouTubeAnonymous === true;
    var idChars = /^[A-Za-z0-9_-]+$/;

    function number(text) {
        var n = Number(text);
        return isFinite(n) ? n : NaN;
    }
    function wholeAtLeast0(text, fallback) {
        var n = number(text);
        return isNaN(n) ? fallback : Math.max(0, Math.floor(n));
    }
    function readQuery() {
        var c = { v: '', list: '', index: 0, start: 0, end: 0, mute: false, loop: false, live: false, cc: false,
                  vol: 100, hl: '', cclang: '', controls: 0 };
        var text = location.search.charAt(0) === '?' ? location.search.substring(1) : location.search;
        text.split('&').forEach(function (pair) {
            if (!pair)
                return;
            var at = pair.indexOf('=');
            var key, value;
            try {
                key = decodeURIComponent(at < 0 ? pair : pair.substring(0, at));
                value = decodeURIComponent((at < 0 ? '' : pair.substring(at + 1)).replace(/\+/g, ' '));
            } catch (e) {
                return;
            }
            switch (key) {
            case 'v': if (value.length === 11 && idChars.test(value)) c.v = value; break;
            case 'list': if (value.length >= 2 && value.length <= 64 && idChars.test(value)) c.list = value; break;
            case 'index': case 'start': case 'end': c[key] = wholeAtLeast0(value, 0); break;
            case 'mute': case 'loop': case 'live': case 'cc': c[key] = value === '1'; break;
            case 'vol': {
                var n = number(value);
                if (!isNaN(n)) c.vol = Math.min(100, Math.max(0, Math.round(n)));
                break;
            }
            case 'hl': if (/^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,4})?$/.test(value)) c.hl = value; break;
            case 'cclang': if (/^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})?$/.test(value)) c.cclang = value; break;
            case 'controls': c.controls = value === '1' ? 1 : 0; break;
            }
        });
        return c;
    }

    var q = readQuery();
    var webview = window.chrome && window.chrome.webview;
    var player = null;
    var bridgeReady = false;
    var queued = [];
    var b = { ready: false, wantPlay: false, loop: q.loop, state: -1, live: q.live, lastDuration: 0, growth: 0,
              pendingSeek: -1, holdPause: false, lastTickKey: '', timer: null, pendingLoad: null,
              start: q.start, end: q.end, muted: q.mute, volume: q.vol };

    function post(event) {
        event.vaskYouTube = 1;
        if (webview)
            webview.postMessage(JSON.stringify(event));
    }
    function call(name, fallback) {
        try {
            var value = player[name]();
            return value === undefined || value === null ? fallback : value;
        } catch (e) {
            return fallback;
        }
    }
    function status(ev) {
        var s = { ev: ev, state: b.state, time: Math.round(number(call('getCurrentTime', 0)) * 1000) / 1000 || 0,
                  duration: Math.round(number(call('getDuration', 0)) * 1000) / 1000 || 0, live: b.live,
                  muted: !!call('isMuted', false) };
        var volume = number(call('getVolume', 100));
        s.volume = isNaN(volume) ? 100 : Math.min(100, Math.max(0, Math.round(volume)));
        s.loaded = Math.round((number(call('getVideoLoadedFraction', 0)) || 0) * 100) / 100;
        if (q.list) {
            var index = number(call('getPlaylistIndex', -1));
            var list = call('getPlaylist', null);
            s.index = isNaN(index) ? -1 : index;
            s.count = list && list.length ? list.length : 0;
        }
        return s;
    }
    function stillSeek(t) {
        player.seekTo(t, true);
        if (!b.wantPlay && b.state !== 2) {
            b.holdPause = true;
            player.pauseVideo();
        }
    }
    function runLoad(load) {
        b.start = load.start;
        b.end = load.end;
        b.live = load.live;
        b.lastDuration = 0;
        b.growth = 0;
        b.pendingSeek = -1;
        b.holdPause = false;
        b.lastTickKey = '';
        b.wantPlay = load.play;
        var args = { videoId: load.v, startSeconds: load.start };
        if (load.end > 0)
            args.endSeconds = load.end;
        if (load.play)
            player.loadVideoById(args);
        else
            player.cueVideoById(args);
    }
    function tick() {
        if (!b.ready)
            return;
        var duration = number(call('getDuration', 0)) || 0;
        var grown = duration - b.lastDuration;
        if (b.state === 1 && b.lastDuration > 0 && grown > 0 && grown <= 2)
            b.growth += grown;
        else if (grown < 0 || grown > 2)
            b.growth = 0;
        if (duration > 0)
            b.lastDuration = duration;
        if (!b.live && b.growth >= 2)
            b.live = true;
        if (b.end > 0 && b.state === 1 && (number(call('getCurrentTime', 0)) || 0) >= b.end) {
            if (b.loop) {
                player.seekTo(b.start, true);
            } else {
                player.pauseVideo();
                b.wantPlay = false;
                b.state = 0;
                var s = status('state');
                s.final = true;
                s.endTime = true;
                post(s);
                return;
            }
        }
        var now = status('tick');
        var key = [Math.round(now.time * 5), now.duration, now.state, now.live, now.muted, now.volume, now.index].join('|');
        if (key !== b.lastTickKey) {
            b.lastTickKey = key;
            post(now);
        }
    }
    function onReady() {
        b.ready = true;
        if (b.muted) player.mute(); else player.unMute();
        if (b.volume !== 100)
            player.setVolume(b.volume);
        if (q.list) {
            player.setLoop(b.loop);
            if (!q.v && q.index > 0)
                player.cuePlaylist({ listType: 'playlist', list: q.list, index: q.index - 1, startSeconds: q.start });
        }
        if (b.pendingLoad) {
            var load = b.pendingLoad;
            b.pendingLoad = null;
            runLoad(load);
        }
        if (b.pendingSeek >= 0) {
            var t = b.pendingSeek;
            b.pendingSeek = -1;
            stillSeek(t);
        }
        post(status('ready'));
        if (b.wantPlay)
            player.playVideo();
        if (!b.timer)
            b.timer = setInterval(tick, 250);
    }
    function onState(s) {
        b.state = s;
        if (b.holdPause) {
            if (b.wantPlay || s === 2)
                b.holdPause = false;
            else if (s === 1)
                player.pauseVideo();
        }
        var event = status('state');
        if (s === 0) {
            if (!q.list && b.loop) {
                player.seekTo(b.start, true);
                player.playVideo();
                event.looped = true;
            } else {
                var list = call('getPlaylist', null);
                var index = number(call('getPlaylistIndex', -1));
                var final = !q.list || !list || !list.length || isNaN(index) || index < 0 || index >= list.length - 1;
                if (final)
                    b.wantPlay = false;
                event.final = final;
            }
        }
        post(event);
    }
    function handle(cmd) {
        switch (cmd.cmd) {
        case 'play':
            b.wantPlay = true;
            b.holdPause = false;
            if (b.ready) player.playVideo();
            break;
        case 'pause':
            b.wantPlay = false;
            if (b.ready) player.pauseVideo();
            break;
        case 'stop':
            b.wantPlay = false;
            if (b.ready) player.stopVideo();
            break;
        case 'seek': {
            var t = Math.max(0, number(cmd.t) || 0);
            if (b.ready) stillSeek(t); else b.pendingSeek = t;
            break;
        }
        case 'volume': {
            var v = number(cmd.v);
            b.volume = isNaN(v) ? 100 : Math.min(100, Math.max(0, Math.round(v)));
            if (b.ready) player.setVolume(b.volume);
            break;
        }
        case 'mute':
            b.muted = !!cmd.on;
            if (b.ready) { if (b.muted) player.mute(); else player.unMute(); }
            break;
        case 'loop':
            b.loop = !!cmd.on;
            if (b.ready && q.list) player.setLoop(b.loop);
            break;
        case 'next':
            if (b.ready) player.nextVideo();
            break;
        case 'previous':
            if (b.ready) player.previousVideo();
            break;
        case 'status':
            if (b.ready) post(status('tick'));
            break;
        case 'load': {
            if (typeof cmd.v !== 'string' || cmd.v.length !== 11 || !idChars.test(cmd.v))
                break;
            var start = wholeAtLeast0(cmd.start, 0);
            var end = wholeAtLeast0(cmd.end, 0);
            var load = { v: cmd.v, start: start, end: end > start ? end : 0, live: cmd.live === true, play: cmd.play === true };
            if (b.ready) runLoad(load); else { b.pendingLoad = load; b.wantPlay = load.play; }
            break;
        }
        }
    }
    function receive(e) {
        if (typeof e.data !== 'string')
            return;
        var cmd;
        try {
            cmd = JSON.parse(e.data);
        } catch (x) {
            return;
        }
        if (!cmd || typeof cmd.cmd !== 'string')
            return;
        if (bridgeReady) handle(cmd); else queued.push(cmd);
    }
    if (webview)
        webview.addEventListener('message', receive);

    window.onYouTubeIframeAPIReady = function () {
        var vars = { autoplay: 0, controls: q.controls, rel: 0, playsinline: 1, enablejsapi: 1, iv_load_policy: 3,
                     disablekb: 1, fs: 0 };
        var origin = anonymous ? '' : location.origin;
        var client = anonymous ? '' : (config.client || '');
        if (origin && origin !== 'null') {
            vars.origin = origin;
            vars.widget_referrer = client || origin + '/';
        }
        if (q.start > 0) vars.start = q.start;
        if (q.end > 0) vars.end = q.end;
        if (q.mute) vars.mute = 1;
        if (q.hl) vars.hl = q.hl;
        if (q.cc) {
            vars.cc_load_policy = 1;
            if (q.cclang) vars.cc_lang_pref = q.cclang;
        }
        if (q.list) {
            vars.list = q.list;
            vars.listType = 'playlist';
        }
        var options = { width: '100%', height: '100%', playerVars: vars,
                        events: {
                            onReady: onReady,
                            onStateChange: function (e) { onState(typeof e.data === 'number' ? e.data : -1); },
                            onError: function (e) { post({ ev: 'error', code: typeof e.data === 'number' ? e.data : 0 }); },
                            onAutoplayBlocked: function () { post({ ev: 'autoplayBlocked' }); }
                        } };
        if (q.v)
            options.videoId = q.v;
        try {
            player = new YT.Player('player', options);
        } catch (x) {
            post({ ev: 'error', code: -1, detail: String(x && x.message || x) });
            return;
        }
        bridgeReady = true;
        var early = queued;
        queued = [];
        early.forEach(handle);
    };
    var api = document.createElement('script');
    api.src = config.api || 'https://www.youtube.com/iframe_api';
    api.onerror = function () { post({ ev: 'error', code: -1, detail: 'iframe_api' }); };
    document.head.appendChild(api);
})();
