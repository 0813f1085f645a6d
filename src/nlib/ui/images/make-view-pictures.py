#!/usr/bin/env python3
"""Draws the painter views' cursors and the graphic view's button pictures as 32 x 32 RGBA PNG
files (cursors) and 16 x 16 ones (buttons), with nothing but the standard library."""
import math, struct, zlib

def png(name, w, h, px):
    raw = b"".join(b"\0" + bytes(c for x in range(w) for c in px[y][x]) for y in range(h))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(name, "wb").write(data)

def canvas(n):
    return [[(0, 0, 0, 0) for _ in range(n)] for _ in range(n)]

def fill(px, inside, colour):
    n = len(px)
    for y in range(n):
        for x in range(n):
            if inside(x + 0.5, y + 0.5):
                px[y][x] = colour

def outline(px, inside, fillc, linec):
    n = len(px)
    mask = [[inside(x + 0.5, y + 0.5) for x in range(n)] for y in range(n)]
    for y in range(n):
        for x in range(n):
            if not mask[y][x]:
                continue
            edge = any(not (0 <= y + dy < n and 0 <= x + dx < n and mask[y + dy][x + dx])
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            px[y][x] = linec if edge else fillc

WHITE, BLACK = (255, 255, 255, 255), (0, 0, 0, 255)

def rr(x0, y0, x1, y1, r):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f

def hand(open_):
    palm = rr(9, 14, 24, 28, 3)
    if open_:
        fingers = [rr(9, 5, 12, 17, 1.5), rr(12.5, 3, 15.5, 16, 1.5), rr(16, 3, 19, 16, 1.5),
                   rr(19.5, 5, 22.5, 17, 1.5), rr(4, 14, 11, 18, 1.8)]
    else:
        fingers = [rr(9, 11, 12, 17, 1.5), rr(12.5, 10, 15.5, 16, 1.5), rr(16, 10, 19, 16, 1.5),
                   rr(19.5, 11, 22.5, 17, 1.5), rr(7, 15, 11, 19, 1.8)]
    shape = lambda x, y: palm(x, y) or any(f(x, y) for f in fingers)
    px = canvas(32)
    outline(px, shape, WHITE, BLACK)
    return px

def magnifier(n, s):
    c, r = 13 * s, 8 * s
    ring = lambda x, y: (x - c) ** 2 + (y - c) ** 2 <= (r + 1.5 * s) ** 2
    lens = lambda x, y: (x - c) ** 2 + (y - c) ** 2 <= (r - 0.5 * s) ** 2
    def handle(x, y):
        t = ((x - c) + (y - c)) / 2
        d = abs((x - c) - (y - c)) / math.sqrt(2)
        return r * 0.7 <= t <= r * 1.75 and d <= 2.2 * s
    px = canvas(n)
    fill(px, lambda x, y: ring(x, y) or handle(x, y), BLACK)
    fill(px, lens, WHITE)
    fill(px, lambda x, y: lens(x, y) and (abs(x - c) <= 0.8 * s and abs(y - c) <= 4 * s
                                          or abs(y - c) <= 0.8 * s and abs(x - c) <= 4 * s), BLACK)
    return px

png("NLHANDFLAT.png", 32, 32, hand(True))
png("NLHANDGRAB.png", 32, 32, hand(False))
png("NLZOOM.png", 32, 32, magnifier(32, 1))

BLUE = (40, 90, 170, 255)
px = canvas(16)  # the select arrow
fill(px, lambda x, y: 2 <= y <= 14 and 3 <= x <= 3 + (y - 2) * 0.75 and not (y > 11 and x > 6), BLACK)
fill(px, lambda x, y: 11 <= y <= 15 and 6.5 <= x <= 9 and abs((x - 6.5) - (y - 11) * 0.5) < 1.3, BLACK)
png("GRAPHICSELECT.png", 16, 16, px)
px = canvas(16)  # fit: a frame with four corner arrows
fill(px, lambda x, y: (1 <= x <= 15 and 1 <= y <= 15) and not (2.5 <= x <= 13.5 and 2.5 <= y <= 13.5), BLUE)
fill(px, lambda x, y: 5 <= x <= 11 and 5 <= y <= 11, (120, 160, 220, 255))
png("GRAPHICFIT.png", 16, 16, px)
px = canvas(16)  # copy: two sheets
outline(px, lambda x, y: 1 <= x <= 10 and 1 <= y <= 11, WHITE, BLACK)
outline(px, lambda x, y: 6 <= x <= 15 and 5 <= y <= 15, WHITE, BLUE)
png("GRAPHICCOPY.png", 16, 16, px)
