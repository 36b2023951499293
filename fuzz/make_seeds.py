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


def wood_column():
    b = blank(1514, [])
    put_int(b, 0, 777)
    put_text(b, 2, b"Seed job")
    put_text(b, 517, b"12000")
    put_text(b, 919, b"Seed note")
    return b


def steel_column():
    b = blank(1156, [])
    put_int(b, 0, 888)
    put_text(b, 2, b"Seed job")
    put_text(b, 133, b"5 x 5 x 1/2   ASTM A500 Grade B")
    put_text(b, 413, b"60,000")
    put_text(b, 561, b"Seed note")
    return b


def stud_column(breadth=0, depth=1, repetitive=b"1"):
    b = blank(859, [])
    put_int(b, 0, 889)
    put_text(b, 2, b"Seed job")
    for at, text in ((92, b"300"), (100, b"20"), (108, b"15"), (124, b"0"), (146, b"4"), (154, b"8"),
                     (170, b"10"), (182, b"16"), (190, b"DF-L #2"), (220, b"900"), (226, b"1350"),
                     (232, b"1.6"), (246, b"1.0"), (254, b"1.6"), (264, b"Seed note")):
        put_text(b, at, text)
    put_int(b, 178, breadth)
    put_int(b, 180, depth)
    b[262:264] = repetitive + b"0"
    return b


def tessivane(marker=112, member=0, species=0, notch=0, year=b"2018", duration=b"1.0", wet=0, no_split=0):
    older = marker == 111
    lower = 40 if older else 0
    b = bytearray(b" " * (279 if older else 319))
    put_int(b, 0, marker)
    put_text(b, 2, b"12/12/26")
    put_text(b, 12, b"Seed job")
    put_text(b, 112 - lower, b"2000")
    put_text(b, 122 - lower, b"3.5")
    put_text(b, 132 - lower, b"11.25")
    put_int(b, 142 - lower, member)
    put_int(b, 144 - lower, species)
    put_int(b, 146 - lower, notch)
    put_text(b, 148 - lower, year)
    put_text(b, 153 - lower, b"180")
    put_int(b, 163 - lower, wet)
    put_int(b, 165 - lower, no_split)
    put_text(b, 167 - lower, duration)
    put_text(b, 209 - lower, b"4")
    put_text(b, 219 - lower, b"9")
    put_text(b, 289 - lower, b"OK")
    return b


def post_values(marker, e, species):
    b = bytearray(b" " * 38)
    put_int(b, 0, marker)
    put_int(b, 2, 1150)
    put_single(b, 4, e)
    put_text(b, 8, species)
    return b


def scl_defaults(last, marker=113):
    b = bytearray(244)
    put_int(b, 0, marker)
    put_int(b, 2, last)
    for at, fb, fv, e, fc in ((4, 2800, 285, 2.0, 750), (234, 2400, 265, 1.8, 650)):
        put_int(b, at, fb)
        put_int(b, at + 2, fv)
        put_single(b, at + 4, e)
        put_int(b, at + 8, fc)
    return b


def scl_custom(name):
    b = bytearray(92)
    put_int(b, 0, 2000)
    put_int(b, 2, 23)
    for at in (4, 48):
        put_int(b, at, 2600)
        put_int(b, at + 2, 285)
        put_single(b, at + 4, 1.9)
        put_int(b, at + 8, 750)
        put_single(b, at + 10, 0.136)
    b[18:48] = name.ljust(30, b" ")[:30]
    b[62:92] = b" " * 30
    return b


def scl_hostile(record, singles, marker_at_wrong):
    cases = [b"", bytes(record[:1]), bytes(record[:-1]), bytes(record) + b"\xff" * 8, marker_at_wrong]
    for at in singles:
        nan = bytearray(record)
        put_single(nan, at, float("nan"))
        cases.append(nan)
    return cases


wrong_defaults = scl_defaults(0, marker=114)
wrong_custom = bytearray(scl_custom(b"x"))
put_int(wrong_custom, 0, 113)
scl_seeds = {
    "scl_defaults": [scl_defaults(i) for i in (0, 25, 26, -1)]
    + scl_hostile(scl_defaults(7), [8 + 10 * k for k in range(24)], wrong_defaults),
    "scl_custom": [scl_custom(b"ACME 1.9E LVL"), scl_custom(b"A\x01\t\xe9\x80Z")]
    + scl_hostile(scl_custom(b"ACME"), [8, 14, 52, 58], wrong_custom),
}

seeds = {
    "criteria": [criteria(m) for m in (-11, -12, -13, -2007)],
    "custom_values": [values()],
    "data_record": [data_record(556), data_record(555)],
    "wood_column": [wood_column()],
    "steel_column": [steel_column(), wood_column()],
    "stud_column": [stud_column(), stud_column(5, 2, b"0"), stud_column(6, 1), stud_column(0, -1, b" "),
                    steel_column()],
    "tessivane": [tessivane(), tessivane(111), tessivane(member=2, species=16, notch=2, year=b"2024", wet=1),
                  tessivane(member=1, notch=0, duration=b"0.9"), tessivane(member=-1, species=-1, notch=-1,
                  year=b"", duration=b""), tessivane(year=b"1997"), tessivane(member=1, notch=2),
                  tessivane(member=3), tessivane(no_split=2), tessivane(113)],
    "column_post_values": [post_values(100, 1.6, b"Seed fir"), post_values(100, 0.9, b"A\x01\t\xe9Z"),
                           post_values(100, float("nan"), b"NaN"), post_values(101, 1.6, b"Foreign")],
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
for kind, records in scl_seeds.items():
    folder = os.path.join(out, kind)
    os.makedirs(folder, exist_ok=True)
    for i, record in enumerate(records):
        with open(os.path.join(folder, f"seed{i}"), "wb") as f:
            f.write(bytes(record))
