"""A web server on loopback whose certificate no authority signed. It prints its port, takes one connection, prints
how the handshake ended, and ends when its standard input does. Usage: tls_server.py FOLDER"""
import os
import socket
import ssl
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import self_signed  # noqa: E402

folder = sys.argv[1]
tls = self_signed.server_context(folder)
listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1], flush=True)
connection, _ = listener.accept()
try:
    with tls.wrap_socket(connection, server_side=True) as secure:
        secure.recv(4096)
        secure.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
        print("answered", flush=True)
except ssl.SSLError as error:
    print(error.reason, flush=True)
sys.stdin.read()
