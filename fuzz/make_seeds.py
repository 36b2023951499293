#!/usr/bin/env python3
"""Writes the seed files of the fuzz targets: the writers' records and the
hostile cases, as the tests build them."""
import os
import struct
import sys

out = sys.argv[1]


def blank(length, numeric):
    b = bytearray(b" " * length)
    for start, count in numeric:
        b[start:start + count] = bytes(count)
    return b


def put_int(b, at, v):
    b[at:at + 2] = struct.pack("<h", v)


def put_single(b, at, v):
    b[at:at + 4] = struct.pack("<f", v)


def put_text(b, at, t):
    b[at:at + len(t)] = t


def criteria(marker):
    b = blank(1615, [(92, 230), (550, 24), (694, 10), (1299, 4), (1579, 20), (1605, 10)])
    put_int(b, 0, marker)
    put_text(b, 2, b"Seed job")
    put_single(b, 92, 14)
    put_single(b, 96, 1)
    put_int(b, 100, 240)
    put_int(b, 102, 360)
    put_int(b, 106, -1)
    put_int(b, 120, -1)
    put_single(b, 130, 300)
    put_int(b, 1611, -1)
    return b


def values():
    b = blank(66, [(0, 18), (48, 18)])
    put_int(b, 0, -1)
    for at, v in ((2, 1000), (6, 150), (10, 500), (14, 1.6)):
        put_single(b, at, v)
    put_text(b, 18, b"Seed fir")
    put_int(b, 50, -1)
    return b


def data_record(marker):
    b = blank(4811, [(4567, 2), (4799, 12)])
    put_int(b, 0, marker)
    put_text(b, 2, b"Seed job")
    put_text(b, 1202, b"14")
    return b


seeds = {
    "criteria": [criteria(m) for m in (-11, -12, -13, -2007)],
    "custom_values": [values()],
    "data_record": [data_record(556), data_record(555)],
}
hostile = [b"", b"\x29", bytes(criteria(-2007))[:1614], bytes(values()), bytes(data_record(556))]
nan = bytearray(criteria(-2007))
put_single(nan, 92, float("nan"))
hostile.append(nan)
bad_list = bytearray(criteria(-2007))
put_int(bad_list, 104, 10)
hostile.append(bad_list)
for kind, records in seeds.items():
    folder = os.path.join(out, kind)
    os.makedirs(folder, exist_ok=True)
    for i, record in enumerate(list(records) + hostile):
        with open(os.path.join(folder, f"seed{i}"), "wb") as f:
            f.write(bytes(record))
