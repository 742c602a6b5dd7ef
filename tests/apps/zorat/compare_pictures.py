#!/usr/bin/env python3
"""compare_pictures.py FIRST_DIR SECOND_DIR --same | --share WHOLE,TILE

Holds the pictures of one session made twice against each other, NAME.png in both folders.
--same: every picture is the same, pixel for pixel (two runs of one backend).
--share: the pictures of two backends are the same size, and after each is aligned (a shift
of up to 2 pixels) the share of pixels that differ is at most WHOLE over the picture and at
most TILE in every 16-pixel square of it, about the size of a small control (a check box's
box is 13): a control drawn otherwise, moved or missing shows in the squares it lies in,
however large the picture.
Prints one line per picture; exits 1 when one fails, 2 on bad input."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

TILE = 16


def main(argv):
    if len(argv) not in (4, 5) or argv[3] not in ("--same", "--share") or (argv[3] == "--share") != (len(argv) == 5):
        print(__doc__, file=sys.stderr)
        return 2
    first, second = argv[1], argv[2]
    names = sorted(n for n in os.listdir(first) if n.endswith(".png"))
    if not names:
        print(f"no pictures in {first}", file=sys.stderr)
        return 2
    limits = [float(v) for v in argv[4].split(",")] if argv[3] == "--share" else None
    failed = False
    for name in names:
        other = os.path.join(second, name)
        if not os.path.exists(other):
            print(f"{name}: not in {second}")
            failed = True
            continue
        a, b = pictures.load(os.path.join(first, name)), pictures.load(other)
        if a[:2] != b[:2]:
            print(f"{name}: {a[0]}x{a[1]} against {b[0]}x{b[1]}")
            failed = True
            continue
        whole = (0, 0, a[0], a[1])
        if limits is None:
            bad, _ = pictures.differing(a, b, whole)
            print(f"{name}: {bad} pixels differ")
            failed |= bad > 0
            continue
        share, (dx, dy) = pictures.aligned_share(a, b, whole)
        worst, at = 0.0, None
        for box in pictures.tiles(a[0], a[1], TILE):
            bad, total = pictures.differing(a, b, box, dx, dy)
            if bad / total > worst:
                worst, at = bad / total, box
        ok = share <= limits[0] and worst <= limits[1]
        print(f"{name}: {share:.2%} differ (shift {dx},{dy}), worst square {worst:.2%} at {at}"
              f"{'' if ok else ' -- over ' + argv[4]}")
        failed |= not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
