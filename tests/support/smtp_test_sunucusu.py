#!/usr/bin/env python3
"""A loopback SMTP server for the mail tests (standard library only).

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it is ready. Modes: plain,
starttls (offers STARTTLS) and tls (implicit TLS from the first byte). With --auth USER:PASS it
offers AUTH PLAIN and LOGIN and refuses MAIL before a successful login. Every message received is
written to --out as <n>/: envelope.txt (sender, then one recipient a line), message.eml (the raw
message), subject.txt and from.txt (decoded headers), body.txt and one file per attachment under
its decoded file name. Recipients listed with --reject get 550. With --stall the server answers
DATA with 354 and then never reads again (its receive buffer kept small), as a hung server does.
"""
import argparse
import base64
import email
import email.header
import email.policy
import os
import socket
import socketserver
import ssl
import sys
import threading


def decode_header(value):
    parts = []
    for text, charset in email.header.decode_header(value or ""):
        if isinstance(text, bytes):
            text = text.decode(charset or "ascii", errors="replace")
        parts.append(text)
    return "".join(parts)


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.count = 0

    def save(self, sender, recipients, data):
        with self.lock:
            self.count += 1
            folder = os.path.join(self.folder, str(self.count))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "envelope.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join([sender] + recipients) + "\n")
        with open(os.path.join(folder, "message.eml"), "wb") as f:
            f.write(data)
        msg = email.message_from_bytes(data)
        with open(os.path.join(folder, "subject.txt"), "w", encoding="utf-8") as f:
            f.write(decode_header(msg.get("Subject")))
        with open(os.path.join(folder, "from.txt"), "w", encoding="utf-8") as f:
            f.write(decode_header(msg.get("From")))
        for part in msg.walk():
            if part.is_multipart():
                continue
            name = part.get_filename()
            payload = part.get_payload(decode=True) or b""
            if name:
                name = os.path.basename(decode_header(name))
                with open(os.path.join(folder, "ek_" + name), "wb") as f:
                    f.write(payload)
            elif part.get_content_maintype() == "text":
                charset = part.get_content_charset() or "utf-8"
                with open(os.path.join(folder, "body.txt"), "w", encoding="utf-8") as f:
                    f.write(payload.decode(charset, errors="replace"))


class Handler(socketserver.StreamRequestHandler):
    def setup(self):
        srv = self.server
        if srv.mode == "tls":
            self.request = srv.context.wrap_socket(self.request, server_side=True)
        super().setup()

    def send(self, line):
        self.wfile.write((line + "\r\n").encode("ascii"))
        self.wfile.flush()

    def readline(self):
        line = self.rfile.readline(65537)
        if not line:
            raise EOFError
        return line.decode("utf-8", errors="replace").rstrip("\r\n")

    def handle(self):
        srv = self.server
        self.tls = srv.mode == "tls"
        self.authed = srv.auth is None
        self.reset()
        try:
            self.send("220 localhost ESMTP test")
            while True:
                line = self.readline()
                verb = line.split(" ", 1)[0].upper()
                arg = line[len(verb):].strip()
                if verb in ("EHLO", "HELO"):
                    lines = ["localhost"]
                    if srv.mode == "starttls" and not self.tls:
                        lines.append("STARTTLS")
                    if srv.auth is not None:
                        lines.append("AUTH PLAIN LOGIN")
                    lines.append("8BITMIME")
                    for i, l in enumerate(lines):
                        self.send(("250 " if i == len(lines) - 1 else "250-") + l)
                elif verb == "STARTTLS" and srv.mode == "starttls" and not self.tls:
                    self.send("220 go ahead")
                    self.request = srv.context.wrap_socket(self.request, server_side=True)
                    self.rfile = self.request.makefile("rb")
                    self.wfile = self.request.makefile("wb")
                    self.tls = True
                elif verb == "AUTH" and srv.auth is not None:
                    self.auth(arg)
                elif verb == "MAIL":
                    if not self.authed:
                        self.send("530 authentication required")
                        continue
                    self.sender = arg.split(":", 1)[1].strip().split(" ")[0].strip("<>")
                    self.send("250 ok")
                elif verb == "RCPT":
                    rcpt = arg.split(":", 1)[1].strip().split(" ")[0].strip("<>")
                    if rcpt in srv.reject:
                        self.send("550 no such user")
                    else:
                        self.recipients.append(rcpt)
                        self.send("250 ok")
                elif verb == "DATA":
                    if not self.recipients:
                        self.send("503 no recipients")
                        continue
                    self.send("354 end with .")
                    if srv.stall:
                        srv.stopped.wait()
                        return
                    data = bytearray()
                    while True:
                        raw = self.rfile.readline(1 << 20)
                        if not raw:
                            raise EOFError
                        if raw in (b".\r\n", b".\n"):
                            break
                        if raw.startswith(b".."):
                            raw = raw[1:]
                        data += raw
                    srv.store.save(self.sender, self.recipients, bytes(data))
                    self.reset()
                    self.send("250 queued")
                elif verb == "RSET":
                    self.reset()
                    self.send("250 ok")
                elif verb in ("NOOP", "HELP"):
                    self.send("250 ok")
                elif verb == "QUIT":
                    self.send("221 bye")
                    return
                else:
                    self.send("502 not implemented")
        except (EOFError, ConnectionError, ssl.SSLError, OSError):
            return

    def reset(self):
        self.sender = ""
        self.recipients = []

    def auth(self, arg):
        srv = self.server
        parts = arg.split(" ", 1)
        mech = parts[0].upper()
        if mech == "PLAIN":
            blob = parts[1] if len(parts) > 1 else None
            if blob is None:
                self.send("334 ")
                blob = self.readline()
            fields = base64.b64decode(blob).split(b"\0")
            user, password = fields[1].decode(), fields[2].decode()
        elif mech == "LOGIN":
            self.send("334 " + base64.b64encode(b"Username:").decode())
            user = base64.b64decode(self.readline()).decode()
            self.send("334 " + base64.b64encode(b"Password:").decode())
            password = base64.b64decode(self.readline()).decode()
        else:
            self.send("504 unknown mechanism")
            return
        if (user, password) == srv.auth:
            self.authed = True
            self.send("235 ok")
        else:
            self.send("535 authentication failed")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True
    stall = False

    def server_bind(self):
        if self.stall:
            # Accepted sockets inherit the small buffer, so a client's send soon blocks.
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        super().server_bind()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["plain", "starttls", "tls"], default="plain")
    p.add_argument("--auth")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--out", required=True)
    p.add_argument("--reject", action="append", default=[])
    p.add_argument("--stall", action="store_true")
    a = p.parse_args()
    Server.stall = a.stall
    srv = Server(("127.0.0.1", 0), Handler)
    srv.stopped = threading.Event()
    srv.mode = a.mode
    srv.auth = tuple(a.auth.split(":", 1)) if a.auth else None
    srv.reject = set(a.reject)
    srv.store = Store(a.out)
    if a.mode != "plain":
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(a.cert, a.key)
        srv.context = ctx
    print("PORT %d" % srv.server_address[1], flush=True)
    t = threading.Thread(target=srv.serve_forever, daemon=True)
    t.start()
    # Ends when the test closes our standard input.
    sys.stdin.read()
    srv.stopped.set()
    srv.shutdown()


if __name__ == "__main__":
    main()
