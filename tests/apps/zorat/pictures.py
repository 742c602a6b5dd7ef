"""Reading the dialogs' pictures (8-bit RGB PNG) and comparing them pixel by pixel."""
import struct
import zlib


def load(path):
    """-> (width, height, rows): rows[y] is a bytes of width * 3 (R, G, B)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, raw, width, height = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise ValueError(f"{path}: not 8-bit RGB")
        elif kind == b"IDAT":
            raw += body
        pos += 12 + n
    raw = zlib.decompress(raw)
    stride, rows, prev = width * 3, [], bytearray(width * 3)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = prev[i]
            c = prev[i - 3] if i >= 3 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def differing(a, b, box, dx=0, dy=0):
    """-> how many pixels of box (x0, y0, x1, y1) in picture a differ from b's shifted by (dx, dy)
    (a pixel of b outside it differs), and how many box holds."""
    (_, _, ra), (wb, hb, rb) = a, b
    x0, y0, x1, y1 = box
    bad = 0
    for y in range(y0, y1):
        yb = y + dy
        row_a = ra[y]
        row_b = rb[yb] if 0 <= yb < hb else None
        for x in range(x0, x1):
            xb = x + dx
            if row_b is None or not 0 <= xb < wb or row_a[x * 3:x * 3 + 3] != row_b[xb * 3:xb * 3 + 3]:
                bad += 1
    return bad, (x1 - x0) * (y1 - y0)


def aligned_share(a, b, box, reach=2):
    """-> the least share of box's pixels that differ between a and b over shifts of b up to
    reach pixels each way, and that shift."""
    best = None
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            bad, total = differing(a, b, box, dx, dy)
            share = bad / max(1, total)
            if best is None or share < best[0]:
                best = (share, (dx, dy))
    return best


def tiles(box, side):
    """-> the boxes of a grid of side-pixel squares over box (x0, y0, x1, y1), from its top
    left corner (the last ones cut short)."""
    x0, y0, x1, y1 = box
    return [(x, y, min(x + side, x1), min(y + side, y1))
            for y in range(y0, y1, side) for x in range(x0, x1, side)]
