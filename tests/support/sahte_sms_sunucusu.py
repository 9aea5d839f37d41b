#!/usr/bin/env python3
"""A stand-in SMS web service on loopback for the tests.

Usage: sahte_sms_sunucusu.py LOG_FILE QUEUE_FILE [--tls CERT KEY] RESULT...

Listens on a free port of 127.0.0.1 and prints it on the first line of its output. Each POST
takes the next result from the queue (the first line of QUEUE_FILE, which the test may rewrite
between requests, else the next RESULT) and answers with a SOAP reply holding it in
<ReceiveSMSResult>; the RESULT "@silent" keeps the connection open without an answer, "@close"
closes it without an answer, "@late:SECONDS:RESULT" answers RESULT after SECONDS, and
"@raw:REPLY" answers REPLY as the whole body, without the SOAP around it. Every
request is appended to LOG_FILE as one JSON line: {"headers": [[name, value], ...],
"body": <hex of the body bytes>}. Standard library only; nothing leaves the machine.
"""
import http.server
import json
import ssl
import sys
import threading
import time

args = sys.argv[1:]
log_file = args.pop(0)
queue_file = args.pop(0)
tls = None
if args and args[0] == "--tls":
    tls = (args[1], args[2])
    args = args[3:]
results = list(args)
lock = threading.Lock()


def next_result():
    try:
        with open(queue_file, encoding="utf-8") as queue:
            lines = queue.read().splitlines()
    except OSError:
        lines = []
    if lines:
        with open(queue_file, "w", encoding="utf-8") as queue:
            queue.write("".join(line + "\n" for line in lines[1:]))
        return lines[0]
    return results.pop(0) if results else "ERROR 6"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        with lock:
            with open(log_file, "a", encoding="utf-8") as log:
                log.write(json.dumps({"headers": [[k, v] for k, v in self.headers.items()],
                                      "body": body.hex()}) + "\n")
            result = next_result()
        if result == "@silent":
            time.sleep(3600)
            return
        if result == "@close":
            self.close_connection = True
            return
        if result.startswith("@late:"):
            _, seconds, result = result.split(":", 2)
            time.sleep(float(seconds))
        if result.startswith("@raw:"):
            reply = result[len("@raw:"):].encode()
        else:
            reply = ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
                     'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
                     '<ReceiveSMSResponse xmlns="http://tempuri.org/"><ReceiveSMSResult>%s'
                     '</ReceiveSMSResult></ReceiveSMSResponse></soap:Body></soap:Envelope>' % result).encode()
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)
        except OSError:
            # A late answer finds the client gone.
            self.close_connection = True

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
if tls:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(tls[0], tls[1])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
