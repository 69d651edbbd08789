#!/usr/bin/env python3
"""A recording stand-in for the AI providers' APIs, on 127.0.0.1 only.

The test scripts it with POST /__script {"routes": {"GET /v1/models": [reply, ...]}}; each reply
is {"status": 200, "body": "...", "bodyRepeat": [text, count], "headers": {...}, "delay": s}. The
replies of a route are given in order, the last one again and again. GET /__log returns the
requests seen since the last /__log (method, path, query, headers, body) and forgets them.
The first line on stdout is the port.
"""
import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

lock = threading.Lock()
routes = {}
log = []


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, headers=None):
        data = body if isinstance(body, bytes) else body.encode("utf-8")
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def handle_any(self):
        parts = urlsplit(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if parts.path == "/__script":
            with lock:
                routes.clear()
                routes.update(json.loads(body)["routes"])
            return self.reply(200, "{}")
        if parts.path == "/__log":
            with lock:
                seen = list(log)
                log.clear()
            return self.reply(200, json.dumps(seen))
        with lock:
            log.append({"method": self.command, "path": parts.path, "query": parts.query,
                        "headers": {k.lower(): v for k, v in self.headers.items()},
                        "body": body.decode("latin-1")})
            queue = routes.get(self.command + " " + parts.path)
            answer = None
            if queue:
                answer = queue[0] if len(queue) == 1 else queue.pop(0)
        if answer is None:
            return self.reply(404, '{"error":{"message":"no such route"}}')
        if answer.get("delay"):
            time.sleep(answer["delay"])
        text = answer.get("body", "")
        if "bodyRepeat" in answer:
            unit, count = answer["bodyRepeat"]
            text = unit * count
        self.reply(answer.get("status", 200), text, answer.get("headers"))

    do_GET = handle_any
    do_POST = handle_any


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
