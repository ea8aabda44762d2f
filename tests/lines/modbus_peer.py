#!/usr/bin/python3
# A Modbus TCP server for the tests, made of the Modbus library of Debian's
# python3-pymodbus: it answers the standard functions for one unit from its
# own data store. Only the store's first contents are ours.
#
#   modbus_peer.py PORT_FILE [UNIT]
#
# Listens on 127.0.0.1 at a free port, writes the port into PORT_FILE once
# it listens, and serves until it is terminated.
import asyncio
import socket
import sys

from pymodbus.datastore import ModbusSequentialDataBlock, ModbusServerContext, ModbusSlaveContext
from pymodbus.server import StartAsyncTcpServer


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def store():
    holding = [0] * 400
    holding[0:8] = [253, 262, 65535, 40012, 198, 205, 211, 219]  # live values of 8 points, one without a sensor
    holding[138] = 40  # records held
    holding[150:165] = [0, 10, 22, 180, 0, 8542, 23389, 5, 2, 2, 2, 8, 2, 2, 2]  # working parameters 0..14
    inputs = [(i * 7) & 0xFFFF for i in range(1200)]
    return ModbusSlaveContext(
        hr=ModbusSequentialDataBlock(0, holding),
        ir=ModbusSequentialDataBlock(0, inputs),
        co=ModbusSequentialDataBlock(0, [0] * 64),
        di=ModbusSequentialDataBlock(0, [0] * 64),
        zero_mode=True,
    )


async def main():
    port_file = sys.argv[1]
    unit = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    context = ModbusServerContext(slaves={unit: store()}, single=False)
    port = free_port()
    server = asyncio.ensure_future(StartAsyncTcpServer(context=context, address=("127.0.0.1", port)))
    for _ in range(200):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.1):
                break
        except OSError:
            await asyncio.sleep(0.02)
    with open(port_file + ".tmp", "w") as f:
        f.write(f"{port}\n")
    import os
    os.rename(port_file + ".tmp", port_file)
    await server


asyncio.run(main())
