"""An SMTP server for the tests. Prints its port, then each message's recipient and link."""

import asyncio
import re

from aiosmtpd.smtp import SMTP


class Printer:
    async def handle_DATA(self, server, session, envelope):
        print(*envelope.rcpt_tos, *re.findall(r"https?://\S+", envelope.content.decode()))
        return "250 OK"


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Printer(), hostname="localhost"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1])
    await server.serve_forever()


asyncio.run(main())
