"""A mail server on loopback that demands STARTTLS and a login. It prints its port, writes each mail that it accepts to
FOLDER/mail, and ends when its standard input does. Usage: mail_server.py FOLDER USER PASSWORD"""
import asyncio
import logging
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import self_signed  # noqa: E402

from aiosmtpd.smtp import SMTP, AuthResult

folder, user, password = sys.argv[1:]
logging.disable()


class Inbox:
    async def handle_DATA(self, server, session, envelope):
        with open(f"{folder}/mail", "ab") as file:
            file.write(f"{envelope.mail_from} -> {','.join(envelope.rcpt_tos)}\n".encode() + envelope.content)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, given):
    return AuthResult(success=(given.login, given.password) == (user.encode(), password.encode()), handled=False)


async def main():
    tls = self_signed.server_context(folder)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Inbox(), hostname="mail", tls_context=tls, require_starttls=True, auth_required=True,
                     authenticator=authenticate),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
