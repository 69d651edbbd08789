// The page side of the program's bridge: window.chrome.webview.postMessage sends a text (any
// other value as its JSON) to the program; the program's messages arrive as "message" events
// whose data is the text. Only documents that have the program's channel get it.
(function () {
    'use strict';
    if (!window.qt || !window.qt.webChannelTransport || typeof QWebChannel !== 'function')
        return;
    if (window.chrome && window.chrome.webview)
        return;
    var bridge = null;
    var waiting = [];
    function send(text) {
        if (bridge)
            bridge.postMessage(text);
        else
            waiting.push(text);
    }
    var webview = new EventTarget();
    webview.postMessage = function (message) {
        send(typeof message === 'string' ? message : JSON.stringify(message));
    };
    window.chrome = window.chrome || {};
    Object.defineProperty(window.chrome, 'webview', { value: webview, enumerable: true });
    new QWebChannel(window.qt.webChannelTransport, function (channel) {
        bridge = channel.objects.kelmBridge;
        var early = waiting;
        waiting = [];
        early.forEach(send);
    });
})();
