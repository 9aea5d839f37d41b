#!/usr/bin/env python3
"""Reads one raw message from standard input as a mail reader does (the standard library's email
package under its default policy) and prints, as JSON, what a reader would show:

- "konu": the decoded subject; "kimden", "kime": [display name, address] of each mailbox;
- "kusurlar": the defects the reader found in the Subject, From and To headers;
- "ekler": per attachment, the file name the reader settles on, the "filename" parameter of its
  Content-Disposition, the "name" parameter of its Content-Type and its decoded bytes (Base64);
- "satirlar": every header line of the message and of each of its parts, as sent (bytes read as
  Latin-1, so that an 8-bit byte shows as a character above U+007E).
"""
import base64
import email
import email.policy
import json
import sys


def mailboxes(header):
    return [[a.display_name, a.addr_spec] for a in (header.addresses if header is not None else ())]


def header_lines(raw, boundaries):
    delimiters = {b"--" + b for b in boundaries}
    lines = []
    in_header = True
    for line in raw.split(b"\r\n"):
        if in_header:
            if line == b"":
                in_header = False
            else:
                lines.append(line.decode("latin-1"))
        elif line.rstrip(b" \t") in delimiters:
            in_header = True
    return lines


def main():
    raw = sys.stdin.buffer.read()
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    boundaries = []
    attachments = []
    for part in msg.walk():
        if part.is_multipart():
            boundaries.append(part.get_boundary().encode("ascii"))
        elif part.get_content_disposition() == "attachment":
            attachments.append({
                "dosyaAdi": part.get_filename(),
                "filename": part["Content-Disposition"].params.get("filename"),
                "name": part["Content-Type"].params.get("name"),
                "icerik": base64.b64encode(part.get_payload(decode=True) or b"").decode("ascii"),
            })
    defects = [str(d) for name in ("Subject", "From", "To") if msg[name] is not None for d in msg[name].defects]
    json.dump({
        "konu": str(msg["Subject"] or ""),
        "kimden": mailboxes(msg["From"]),
        "kime": mailboxes(msg["To"]),
        "kusurlar": defects,
        "ekler": attachments,
        "satirlar": header_lines(raw, boundaries),
    }, sys.stdout)


if __name__ == "__main__":
    main()
