#!/usr/bin/env python3
"""Writes the binary seeds of the fuzz corpora: small PNGs of each pixel layout the decoder
converts, headers past its size limit, and saved stores whole and damaged. The files are
committed; run this again only to change them (python3 fuzz/make_seeds.py)."""

import os
import sqlite3
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, data, crc=None):
    body = kind + data
    if crc is None:
        crc = zlib.crc32(body) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + body + struct.pack(">I", crc)


def png(width, height, depth, color, rows, extra=b"", interlace=0, idat=None):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, color, 0, 0, interlace)
    if idat is None:
        idat = zlib.compress(b"".join(b"\x00" + r for r in rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, "corpus", folder), exist_ok=True)
    with open(os.path.join(HERE, "corpus", folder, name), "wb") as f:
        f.write(data)


def pngs():
    write("image", "rgba_2x2.png", png(2, 2, 8, 6, [bytes(range(8)), bytes(range(8, 16))]))
    write("image", "rgb_interlaced_5x3.png",
          png(5, 3, 8, 2, [], interlace=1, idat=zlib.compress(bytes(64))))
    palette = chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0])) + chunk(b"tRNS", bytes([0]))
    write("image", "palette_1bit_trns_3x2.png", png(3, 2, 1, 3, [b"\xa0", b"\x40"], extra=palette))
    write("image", "gray16_2x1.png", png(2, 1, 16, 0, [b"\x12\x34\xff\xff"]))
    write("image", "gray_alpha_1x1.png", png(1, 1, 8, 4, [b"\x80\x40"]))
    write("image", "gray_2bit_trns_4x1.png", png(4, 1, 2, 0, [b"\x1b"], extra=chunk(b"tRNS", b"\x00\x01")))
    # Headers past the limit must be refused before any pixel memory is asked for.
    write("image", "header_10000x10000.png", png(10000, 10000, 8, 6, [], idat=zlib.compress(bytes(1000))))
    write("image", "header_4097x1.png", png(4097, 1, 8, 6, [bytes(4097 * 4)]))
    write("image", "header_zero_width.png", png(0, 1, 8, 6, [b""]))
    whole = png(2, 2, 8, 6, [bytes(8), bytes(8)])
    write("image", "cut_in_idat.png", whole[:45])
    write("image", "signature_only.png", whole[:8])
    bad_crc = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0), crc=0)
    write("image", "bad_header_crc.png", bad_crc + chunk(b"IEND", b""))
    write("image", "short_idat_4x4.png", png(4, 4, 8, 2, [], idat=zlib.compress(b"\x00" * 5)))


def store(name, statements, page_size=512):
    path = os.path.join(HERE, "corpus", "store", name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = %d" % page_size)
    for s in statements:
        db.execute(s)
    db.commit()
    db.close()
    with open(path, "rb") as f:
        return f.read()


def stores():
    os.makedirs(os.path.join(HERE, "corpus", "store"), exist_ok=True)
    schema = ("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL,"
              " type INTEGER NOT NULL CHECK(type IN (0, 1)), value INTEGER NOT NULL) WITHOUT ROWID")
    good = store("store.db", [schema, "PRAGMA user_version = 1",
                              "INSERT INTO kv VALUES('yinsi_agree', 0, 1)",
                              "INSERT INTO kv VALUES('language', 1, 2)"])
    # Rows the schema of our own store never lets in, written by a looser table of the same shape.
    store("odd_rows.db", ["CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value INTEGER) WITHOUT ROWID",
                          "PRAGMA user_version = 1",
                          "INSERT INTO kv VALUES('t', 7, 1)", "INSERT INTO kv VALUES('big', 1, 4294967296)",
                          "INSERT INTO kv VALUES('text', 1, 'seven')", "INSERT INTO kv VALUES('blob', 0, x'00')"])
    store("other_schema.db", ["CREATE TABLE scores(level INTEGER, stars INTEGER)", "PRAGMA user_version = 1"])
    store("newer_version.db", [schema, "PRAGMA user_version = 2"])
    write("store", "cut_in_half.db", good[: len(good) // 2])
    damaged = bytearray(good)
    damaged[600:620] = b"\xff" * 20
    write("store", "damaged_page.db", bytes(damaged))
    write("store", "header_only.db", good[:100])
    # A write format newer than ours: SQLite reads such a file and refuses every write to it.
    newer = bytearray(good)
    newer[18:20] = b"\x26\x02"
    write("store", "newer_write_format_wal.db", bytes(newer))
    write("store", "not_a_store.db", b"this is not a store\n")
    write("store", "empty.db", b"")


if __name__ == "__main__":
    pngs()
    stores()
