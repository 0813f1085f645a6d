#!/usr/bin/env python3
"""Draws the 3-D view frame's eight action pictures as 32 x 32 RGBA PNG files, with nothing but
the standard library: a cube seen along the view's direction (its front face blue, an arrow from
the side the camera looks from), the axonometric cube, and the fit-all frame around a cube."""
import struct, zlib

N = 32

def png(name, px):
    raw = b"".join(b"\0" + bytes(c for x in range(N) for c in px[y][x]) for y in range(N))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(name, "wb").write(data)

def canvas():
    return [[(0, 0, 0, 0) for _ in range(N)] for _ in range(N)]

def inside_poly(poly, x, y):
    c = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[i - 1]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            c = not c
    return c

def poly(px, pts, fillc, linec=None):
    mask = [[inside_poly(pts, x + 0.5, y + 0.5) for x in range(N)] for y in range(N)]
    for y in range(N):
        for x in range(N):
            if not mask[y][x]:
                continue
            edge = linec is not None and any(
                not (0 <= y + dy < N and 0 <= x + dx < N and mask[y + dy][x + dx])
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            px[y][x] = linec if edge else fillc

DARK = (40, 40, 60, 255)
BLUE = (70, 130, 210, 255)
LIGHT = (200, 215, 235, 255)
MID = (140, 165, 200, 255)
RED = (200, 40, 40, 255)

# Arrows pointing at the face from the side of the view: a shaft and a head.
def arrow(direction):
    shafts = {
        "left": [(1, 14.5), (5, 14.5), (5, 17.5), (1, 17.5)],
        "right": [(27, 14.5), (31, 14.5), (31, 17.5), (27, 17.5)],
        "above": [(14.5, 1), (17.5, 1), (17.5, 5), (14.5, 5)],
        "under": [(14.5, 27), (17.5, 27), (17.5, 31), (14.5, 31)],
    }
    heads = {
        "left": [(5, 11), (9, 16), (5, 21)],
        "right": [(27, 11), (23, 16), (27, 21)],
        "above": [(11, 5), (16, 9), (21, 5)],
        "under": [(11, 27), (16, 23), (21, 27)],
    }
    return shafts[direction], heads[direction]

def side(direction):
    px = canvas()
    poly(px, [(9, 9), (23, 9), (23, 23), (9, 23)], BLUE, DARK)
    s, h = arrow(direction)
    poly(px, s, RED)
    poly(px, h, RED)
    return px

def cube(px, ox, oy, s):
    # An axonometric cube: top, left and right faces.
    top = [(ox, oy + s * 0.5), (ox + s, oy), (ox + 2 * s, oy + s * 0.5), (ox + s, oy + s)]
    left = [(ox, oy + s * 0.5), (ox + s, oy + s), (ox + s, oy + 2.2 * s), (ox, oy + 1.7 * s)]
    right = [(ox + s, oy + s), (ox + 2 * s, oy + s * 0.5), (ox + 2 * s, oy + 1.7 * s), (ox + s, oy + 2.2 * s)]
    poly(px, top, LIGHT, DARK)
    poly(px, left, BLUE, DARK)
    poly(px, right, MID, DARK)

def home():
    px = canvas()
    cube(px, 3, 3, 13)
    return px

def front_back(front):
    px = canvas()
    # The face seen straight on; behind: a dashed frame marks the hidden front.
    poly(px, [(8, 8), (24, 8), (24, 24), (8, 24)], BLUE if front else MID, DARK)
    if not front:
        for i in range(4, 28, 4):
            for x, y in ((i, 3), (i, 28), (3, i), (28, i)):
                px[y][x] = RED
                px[y][x + 1 if x < 31 else x] = RED
    else:
        poly(px, [(13, 13), (19, 13), (19, 19), (13, 19)], RED)
    return px

def zoom_all():
    px = canvas()
    cube(px, 9, 8, 7)
    for (x0, y0, dx, dy) in ((1, 1, 1, 1), (30, 1, -1, 1), (1, 30, 1, -1), (30, 30, -1, -1)):
        for i in range(7):
            for w in range(2):
                px[y0 + dy * w][x0 + dx * i] = RED
                px[y0 + dy * i][x0 + dx * w] = RED
    return px

png("OCCHOME.png", home())
png("OCCLEFT.png", side("left"))
png("OCCRIGHT.png", side("right"))
png("OCCABOVE.png", side("above"))
png("OCCUNDER.png", side("under"))
png("OCCBEHIND.png", front_back(False))
png("OCCFRONT.png", front_back(True))
png("OCCZOOMALL.png", zoom_all())
