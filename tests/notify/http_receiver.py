#!/usr/bin/python3
"""An HTTP receiver on 127.0.0.1 for the tests: every POST is kept as
<n>.json in --folder (its path, its Idempotency-Key and its body). The
first --fail answers are 500; each answer waits --delay-s. Writes its port
to --ready once it listens."""
import argparse
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

lock = threading.Lock()
state = {"count": 0, "fail": 0}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--folder", required=True)
    p.add_argument("--ready", required=True)
    p.add_argument("--fail", type=int, default=0)
    p.add_argument("--delay-s", type=float, default=0)
    a = p.parse_args()
    state["fail"] = a.fail

    class Handler(BaseHTTPRequestHandler):
        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            if a.delay_s:
                time.sleep(a.delay_s)
            with lock:
                state["count"] += 1
                n = state["count"]
                failing = state["fail"] > 0
                if failing:
                    state["fail"] -= 1
            path = os.path.join(a.folder, "%04d.json" % n)
            with open(path + ".part", "w") as f:
                json.dump({"path": self.path, "key": self.headers.get("Idempotency-Key"),
                           "type": self.headers.get("Content-Type"), "answer": 500 if failing else 200,
                           "body": body.decode()}, f)
            os.rename(path + ".part", path)
            self.send_response(500 if failing else 200)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def log_message(self, *args):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(a.ready + ".part", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(a.ready + ".part", a.ready)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
