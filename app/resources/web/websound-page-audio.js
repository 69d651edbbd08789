// Gathers everything a page plays (Web Audio graphs, audio and video elements, child frames of
// any origin) into one 48 kHz stereo stream for the program's mixer. Runs at the creation of every
// document, before the page's own scripts. Child frames hand their blocks to the top document,
// which posts "pcm:" messages to the program until a shared buffer arrives, then writes its ring.
(function () {
    'use strict';
    try {
        if (Object.prototype.hasOwnProperty.call(window, '__kelmPageAudio'))
            return;
        Object.defineProperty(window, '__kelmPageAudio', { value: true, enumerable: false });
    } catch (e) {
        return;
    }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC || !window.AudioNode)
        return;

    var PREFIX = '\u0001kelm-audio:';
    var isTop = window.top === window;
    var nativeConnect = AudioNode.prototype.connect;
    var nativeDisconnect = AudioNode.prototype.disconnect;
    var nativePlay = window.HTMLMediaElement ? HTMLMediaElement.prototype.play : null;

    var ctx = null, mix = null, sink = null, remoteSink = null, port = null;
    var header = null, data = null, capacity = 0;
    var tracks = new WeakSet(), elements = new WeakSet(), taps = new WeakMap();
    var nextRemote = 1;
    var nonce = Math.random().toString(36).split('.')[1] || '0';
    var readySent = false;

    // One ring of 48000 stereo frames per child frame; a ring plays once 50 ms are queued and
    // waits again when it runs short. Also the source of the worklet module, so self-contained.
    function makeMixer() {
        var RING = 48000, PRIME = 2400, KEEP = 2400, SLACK = 1024;
        var rings = new Map();
        return {
            push: function (id, block) {
                var q = rings.get(id);
                if (!q) {
                    q = { buf: new Float32Array(RING * 2), w: 0, r: 0, fill: 0, primed: false };
                    rings.set(id, q);
                }
                var n = block.length >> 1;
                for (var i = 0; i < n; ++i) {
                    q.buf[q.w * 2] = block[i * 2];
                    q.buf[q.w * 2 + 1] = block[i * 2 + 1];
                    q.w = (q.w + 1) % RING;
                }
                q.fill += n;
                if (q.fill > RING - SLACK) {
                    q.fill = KEEP;
                    q.r = (q.w - KEEP + RING) % RING;
                }
            },
            add: function (out, n) {
                rings.forEach(function (q) {
                    if (!q.primed) {
                        if (q.fill < PRIME)
                            return;
                        q.primed = true;
                    }
                    if (q.fill < n) {
                        q.primed = false;
                        return;
                    }
                    for (var i = 0; i < n; ++i) {
                        out[i * 2] += q.buf[q.r * 2];
                        out[i * 2 + 1] += q.buf[q.r * 2 + 1];
                        q.r = (q.r + 1) % RING;
                    }
                    q.fill -= n;
                });
            },
            drop: function (id) {
                rings.delete(id);
            }
        };
    }

    // The worklet module body; makeMixer is defined before it in the module text.
    function processorModule() {
        var BLOCK = 960;
        class KelmPageMix extends AudioWorkletProcessor {
            constructor() {
                super();
                this.mixer = makeMixer();
                this.block = new Float32Array(BLOCK * 2);
                this.fill = 0;
                var self = this;
                this.port.onmessage = function (e) {
                    var d = e.data;
                    if (d && d.drop)
                        self.mixer.drop(d.drop);
                    else if (d && d.id && d.block)
                        self.mixer.push(d.id, d.block);
                };
            }
            process(inputs) {
                var input = inputs[0] || [];
                var left = input[0], right = input[1] || input[0];
                var n = left ? left.length : 128;
                var quantum = new Float32Array(n * 2);
                if (left) {
                    for (var i = 0; i < n; ++i) {
                        quantum[i * 2] = left[i];
                        quantum[i * 2 + 1] = right[i];
                    }
                }
                this.mixer.add(quantum, n);
                var at = 0;
                while (at < n) {
                    var take = Math.min(n - at, BLOCK - this.fill);
                    this.block.set(quantum.subarray(at * 2, (at + take) * 2), this.fill * 2);
                    this.fill += take;
                    at += take;
                    if (this.fill === BLOCK) {
                        this.port.postMessage(this.block, [this.block.buffer]);
                        this.block = new Float32Array(BLOCK * 2);
                        this.fill = 0;
                    }
                }
                return true;
            }
        }
        registerProcessor('kelm-page-mix', KelmPageMix);
    }

    function bridge() {
        var b = window.chrome && window.chrome.webview;
        return b && typeof b.postMessage === 'function' ? b : null;
    }

    function sendReady(b) {
        if (readySent)
            return;
        readySent = true;
        if (typeof b.addEventListener === 'function')
            b.addEventListener('sharedbufferreceived', acceptBuffer);
        b.postMessage(PREFIX + 'ready:' + nonce);
    }

    function log(text) {
        if (!isTop)
            return;
        var b = bridge();
        if (!b)
            return;
        try {
            sendReady(b);
            b.postMessage(PREFIX + 'log:' + text);
        } catch (e) {
        }
    }

    function acceptBuffer(e) {
        try {
            var d = e.additionalData;
            if (!d || d.kind !== 'kelm-page-audio' || d.nonce !== nonce)
                return;
            var frames = parseInt(d.frames, 10);
            if (!(frames > 0))
                return;
            var buffer = e.getBuffer();
            header = new Uint32Array(buffer, 0, 16);
            data = new Float32Array(buffer, 64, frames * 2);
            capacity = frames;
        } catch (x) {
        }
    }

    function writeRing(block) {
        var n = block.length >> 1;
        var w = header[1] >>> 0;
        var pos = w % capacity;
        var first = Math.min(n, capacity - pos);
        data.set(block.subarray(0, first * 2), pos * 2);
        if (n > first)
            data.set(block.subarray(first * 2, n * 2), 0);
        header[1] = (w + n) >>> 0; // after the samples: the program reads the counter first
    }

    function pcmBase64(block) {
        var bytes = new Uint8Array(block.length * 2);
        for (var i = 0; i < block.length; ++i) {
            var s = Math.max(-1, Math.min(1, block[i]));
            var v = Math.round(s * 32767);
            bytes[i * 2] = v & 255;
            bytes[i * 2 + 1] = (v >> 8) & 255;
        }
        var text = '';
        for (var at = 0; at < bytes.length; at += 32768)
            text += String.fromCharCode.apply(null, bytes.subarray(at, at + 32768));
        return btoa(text);
    }

    function deliver(block) {
        try {
            if (!isTop) {
                if (!port) {
                    var channel = new MessageChannel();
                    port = channel.port1;
                    window.top.postMessage({ __kelmPageAudioPort: 1 }, '*', [channel.port2]);
                }
                port.postMessage(block, [block.buffer]);
            } else if (data) {
                writeRing(block);
            } else {
                var b = bridge();
                if (b) {
                    sendReady(b);
                    b.postMessage(PREFIX + 'pcm:' + pcmBase64(block));
                }
            }
        } catch (e) {
        }
    }

    function startScriptStage(error) {
        var mixer = makeMixer();
        var node = ctx.createScriptProcessor(2048, 2, 2);
        node.onaudioprocess = function (ev) {
            var input = ev.inputBuffer;
            var left = input.getChannelData(0);
            var right = input.numberOfChannels > 1 ? input.getChannelData(1) : left;
            var n = left.length;
            var out = new Float32Array(n * 2);
            for (var i = 0; i < n; ++i) {
                out[i * 2] = left[i];
                out[i * 2 + 1] = right[i];
            }
            mixer.add(out, n);
            deliver(out);
        };
        nativeConnect.call(mix, node);
        nativeConnect.call(node, sink);
        remoteSink = function (id, block) {
            if (block)
                mixer.push(id, block);
            else
                mixer.drop(id);
        };
        log('mode:script' + (error && error.name ? ' ' + error.name : ''));
    }

    function startStage() {
        var url = null;
        try {
            if (!ctx.audioWorklet || typeof AudioWorkletNode !== 'function')
                throw new TypeError('no AudioWorklet');
            var source = 'var makeMixer = ' + makeMixer.toString() + ';\n(' + processorModule.toString() + ')();\n';
            url = URL.createObjectURL(new Blob([source], { type: 'application/javascript' }));
            ctx.audioWorklet.addModule(url).then(function () {
                URL.revokeObjectURL(url);
                var node = new AudioWorkletNode(ctx, 'kelm-page-mix', {
                    numberOfInputs: 1, numberOfOutputs: 1, outputChannelCount: [2],
                    channelCount: 2, channelCountMode: 'explicit'
                });
                nativeConnect.call(mix, node);
                nativeConnect.call(node, sink);
                node.port.onmessage = function (e) {
                    deliver(e.data);
                };
                remoteSink = function (id, block) {
                    if (block)
                        node.port.postMessage({ id: id, block: block }, [block.buffer]);
                    else
                        node.port.postMessage({ drop: id });
                };
                log('mode:worklet');
            }, function (e) {
                URL.revokeObjectURL(url);
                startScriptStage(e);
            });
        } catch (e) {
            if (url)
                URL.revokeObjectURL(url);
            startScriptStage(e);
        }
    }

    function captureContext() {
        if (ctx)
            return ctx;
        ctx = new AC({ sampleRate: 48000, latencyHint: 'interactive' });
        mix = ctx.createGain();
        sink = ctx.createGain();
        sink.gain.value = 0; // pulls the graph without a sound
        nativeConnect.call(sink, ctx.destination);
        startStage();
        if (ctx.state !== 'running') {
            try {
                var resumed = ctx.resume();
                if (resumed && resumed.catch)
                    resumed.catch(function () {});
            } catch (e) {
            }
        }
        return ctx;
    }

    function addTrack(track, node) {
        if (!track || track.kind !== 'audio' || tracks.has(track))
            return;
        tracks.add(track);
        var c = captureContext();
        var source = c.createMediaStreamSource(new MediaStream([track]));
        nativeConnect.call(source, node || mix);
        track.addEventListener('ended', function () {
            try {
                nativeDisconnect.call(source);
            } catch (e) {
            }
        });
    }

    // The tap of a page context: its sound goes on to its own destination and into the capture.
    function tapOf(context) {
        if (taps.has(context))
            return taps.get(context);
        var tap = null;
        if (typeof context.createMediaStreamDestination === 'function') {
            tap = context.createGain();
            nativeConnect.call(tap, context.destination);
            var out = context.createMediaStreamDestination();
            out.channelCount = 2;
            nativeConnect.call(tap, out);
            out.stream.getAudioTracks().forEach(function (t) {
                addTrack(t);
            });
        }
        taps.set(context, tap);
        return tap;
    }

    function isPageDestination(node) {
        if (!(node instanceof AudioDestinationNode))
            return false;
        var c = node.context;
        return c !== ctx && !(window.OfflineAudioContext && c instanceof OfflineAudioContext);
    }

    AudioNode.prototype.connect = function (target) {
        if (isPageDestination(target)) {
            var tap = null;
            try {
                tap = tapOf(target.context);
            } catch (e) {
                tap = null;
            }
            if (tap) {
                var args = Array.prototype.slice.call(arguments);
                args[0] = tap;
                nativeConnect.apply(this, args);
                return target;
            }
        }
        return nativeConnect.apply(this, arguments);
    };

    AudioNode.prototype.disconnect = function (target) {
        if (target instanceof AudioDestinationNode && taps.get(target.context)) {
            var args = Array.prototype.slice.call(arguments);
            args[0] = taps.get(target.context);
            return nativeDisconnect.apply(this, args);
        }
        return nativeDisconnect.apply(this, arguments);
    };

    function tapElement(element) {
        if (!(element instanceof HTMLMediaElement) || elements.has(element))
            return;
        elements.add(element);
        var stream = null;
        try {
            if (window.MediaStream && element.srcObject instanceof MediaStream)
                stream = element.srcObject;
            else if (typeof element.captureStream === 'function')
                stream = element.captureStream();
        } catch (e) {
            log('element not capturable (' + (e && e.name) + '): ' + String(element.currentSrc || '').slice(0, 120));
            return;
        }
        if (!stream)
            return;
        var c = captureContext();
        var gain = c.createGain();
        var follow = function () {
            gain.gain.value = element.muted ? 0 : element.volume;
        };
        follow();
        element.addEventListener('volumechange', follow);
        nativeConnect.call(gain, mix);
        stream.getAudioTracks().forEach(function (t) {
            addTrack(t, gain);
        });
        stream.addEventListener('addtrack', function (e) {
            addTrack(e.track, gain);
        });
    }

    document.addEventListener('play', function (e) {
        try {
            tapElement(e.target);
        } catch (x) {
        }
    }, true);
    if (nativePlay) {
        HTMLMediaElement.prototype.play = function () {
            try {
                tapElement(this);
            } catch (e) {
            }
            return nativePlay.apply(this, arguments);
        };
    }

    if (isTop) {
        window.addEventListener('message', function (e) {
            var d = e.data;
            if (!d || d.__kelmPageAudioPort !== 1 || !e.ports || !e.ports[0])
                return;
            e.stopImmediatePropagation();
            var id = nextRemote++;
            try {
                captureContext();
            } catch (x) {
            }
            e.ports[0].onmessage = function (m) {
                if (remoteSink && m.data instanceof Float32Array)
                    remoteSink(id, new Float32Array(m.data));
            };
        }, true);
        var b = bridge();
        if (b) {
            try {
                sendReady(b);
            } catch (e) {
            }
        }
    }
})();
