#!/usr/bin/env python3
# Writes the icon files of the splash screen's tests: MAINICON.ico (16, 32, 48 and 64 pixels,
# 32-bit bitmaps, the 64-pixel one orange) and NO64ICON.ico (16 and 32 pixels).
import struct, os

def dib(size, bgra):
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0, size * size * 4, 0, 0, 0, 0)
    pixels = bytes(bgra) * (size * size)
    mask = b'\0' * (((size + 31) // 32) * 4 * size)
    return header + pixels + mask

def ico(images):
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size & 0xFF, size & 0xFF, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b''.join(d for _, d in images)

here = os.path.dirname(os.path.abspath(__file__))
blue = (0xC0, 0x60, 0x20, 0xFF)
orange = (0x00, 0x80, 0xFF, 0xFF)
with open(os.path.join(here, 'MAINICON.ico'), 'wb') as f:
    f.write(ico([(16, dib(16, blue)), (32, dib(32, blue)), (48, dib(48, blue)), (64, dib(64, orange))]))
with open(os.path.join(here, 'NO64ICON.ico'), 'wb') as f:
    f.write(ico([(16, dib(16, blue)), (32, dib(32, blue))]))
