#!/usr/bin/env python3
"""SMTP servers on loopback for the mail tests.

Usage: smtp_test_server.py FOLDER USER PASSWORD

Makes two self-signed certificates with the openssl command (one for 127.0.0.1 and
localhost, one for another host name), then serves on free loopback ports:
  tls        STARTTLS required, then a login as USER / PASSWORD required
  plain      no STARTTLS offered at all (a client must refuse to go on)
  wrongname  as tls, but its certificate names another host
FOLDER/trusted.pem holds both certificates, so only the host name check can fail on
"wrongname". When all are up, FOLDER/ready.json gives their ports and that CA file. Every mail
received becomes FOLDER/mail-N.json (server, envelope, decoded subject and body, header names,
raw text). Exits when the parent process goes away.
"""

import email
import email.policy
import json
import os
import socket
import ssl
import subprocess
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def write_json(folder, name, value):
    temporary = os.path.join(folder, name + ".tmp")
    with open(temporary, "w", encoding="utf-8") as out:
        json.dump(value, out)
    os.replace(temporary, os.path.join(folder, name))


def make_certificate(folder, name, host_names):
    key = os.path.join(folder, name + ".key")
    cert = os.path.join(folder, name + ".pem")
    names = ",".join(host_names)
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=" + host_names[0].split(":", 1)[1],
         "-addext", "subjectAltName=" + names],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return cert, context


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Mailbox:
    def __init__(self, folder, server_name, counter):
        self.folder = folder
        self.server_name = server_name
        self.counter = counter

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_content().replace("\r\n", "\n")
        # SMTP ends every message with a line end; the one after the last line is not the body's.
        if body.endswith("\n"):
            body = body[:-1]
        self.counter[0] += 1
        write_json(self.folder, "mail-%d.json" % self.counter[0], {
            "server": self.server_name,
            "mailFrom": envelope.mail_from,
            "rcptTos": envelope.rcpt_tos,
            "subject": str(message["subject"]),
            "body": body,
            "headers": list(message.keys()),
            "raw": raw.decode("utf-8", "replace"),
        })
        return "250 OK"


def main():
    folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
    parent = os.getppid()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
        # Not handled: the server answers 535 itself.
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    good_cert, good_context = make_certificate(folder, "localhost", ["IP:127.0.0.1", "DNS:localhost"])
    other_cert, other_context = make_certificate(folder, "other", ["DNS:other.invalid"])
    trusted = os.path.join(folder, "trusted.pem")
    with open(trusted, "w", encoding="ascii") as out:
        for cert in (good_cert, other_cert):
            with open(cert, encoding="ascii") as part:
                out.write(part.read())

    counter = [0]
    servers = {
        "tls": dict(tls_context=good_context, require_starttls=True, auth_require_tls=True),
        "plain": dict(auth_require_tls=False),
        "wrongname": dict(tls_context=other_context, require_starttls=True, auth_require_tls=True),
    }
    controllers = []
    ports = {}
    for name, options in servers.items():
        port = free_port()
        controller = Controller(Mailbox(folder, name, counter), hostname="127.0.0.1", port=port,
                                auth_required=True, authenticator=authenticator, ready_timeout=10, **options)
        controller.start()
        controllers.append(controller)
        ports[name] = port

    write_json(folder, "ready.json", dict(ports, ca=trusted))
    try:
        while os.getppid() == parent:
            time.sleep(0.2)
    finally:
        for controller in controllers:
            controller.stop()


if __name__ == "__main__":
    main()
