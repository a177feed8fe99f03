#!/usr/bin/env python3
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

"""A print server that stalls in the middle of a job, for the print tests.

stalling-proxy.py PORTFILE SOCKET

Listens on a free loopback port (written to PORTFILE once it listens) and passes
every connection through to the spooler at the local SOCKET, until a client asks
to create a job: that request is never passed on and never answered, and the
connection stays open (taken, and silent) until the client lets go. Finding the
default printer through it works, as with a server that hangs only later.
"""

import os
import re
import socket
import sys
import threading

# The end of an HTTP request's header, then the IPP request's version (1.x or 2.x)
# and its operation, Create-Job (0x0005) or Print-Job (0x0002).
JOB_REQUEST = re.compile(rb"\r\n\r\n[\x01\x02][\x00-\x02]\x00[\x02\x05]")


def serve(client, spooler_socket):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        server.connect(spooler_socket)
    except OSError:
        client.close()
        return
    stalled = threading.Event()

    def answers():
        try:
            while not stalled.is_set():
                data = server.recv(65536)
                if not data or stalled.is_set():
                    break
                client.sendall(data)
        except OSError:
            pass

    threading.Thread(target=answers, daemon=True).start()
    seen = b""
    try:
        while True:
            data = client.recv(65536)
            if not data:
                break
            if stalled.is_set():
                continue
            seen = (seen + data)[-65536:]
            if JOB_REQUEST.search(seen):
                stalled.set()
                server.close()
                continue
            server.sendall(data)
    except OSError:
        pass
    client.close()
    if not stalled.is_set():
        server.close()


def main():
    port_file, spooler_socket = sys.argv[1], sys.argv[2]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    with open(port_file + ".part", "w", encoding="ascii") as out:
        out.write(str(listener.getsockname()[1]))
    os.replace(port_file + ".part", port_file)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, spooler_socket), daemon=True).start()


if __name__ == "__main__":
    main()
