#!/usr/bin/env python3
"""compare_pictures.py FIRST_DIR SECOND_DIR --same | --share WHOLE,CONTROL [ID=LIMIT...]

Holds the pictures of one session made twice against each other, NAME.png in both folders.
--same: every picture is the same, pixel for pixel (two runs of one backend).
--share: the pictures of two backends are the same size, and after the second is aligned (a
shift of up to 2 pixels) the share of pixels that differ is at most WHOLE over the picture,
and control by control at most CONTROL in every 16-pixel square of the control (from its top
left corner; a narrower control's squares are cut short but count as 256 pixels, so a
control's few differing pixels weigh the same however small it is). The controls are
FIRST_DIR/NAME.controls, written beside each picture by the headless backend: a line
"ID X0 Y0 X1 Y1" for each, "ID.list" for an open drop list. ID=LIMIT holds that control to
LIMIT instead (a difference known and named where the limits are set).
Prints one line per picture; exits 1 when one fails, 2 on bad input."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

SQUARE = 16


def read_controls(path, width, height):
    """-> [(id, box)] of the controls in a NAME.controls file, each box cut to the picture."""
    out = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            words = line.split()
            if len(words) != 5:
                raise ValueError(f"{path}:{n}: not ID X0 Y0 X1 Y1")
            x0, y0, x1, y1 = (int(v) for v in words[1:])
            box = (max(0, x0), max(0, y0), min(width, x1), min(height, y1))
            if box[0] < box[2] and box[1] < box[3]:
                out.append((words[0], box))
    return out


def worst_control(a, b, controls, limit, allowed, dx, dy):
    """-> (the control over its limit by the most, or else nearest it, its worst share, limit)."""
    worst = None
    for ident, box in controls:
        cap = allowed.get(ident, limit)
        share = max(pictures.differing(a, b, sq, dx, dy)[0] / (SQUARE * SQUARE)
                    for sq in pictures.tiles(box, SQUARE))
        if worst is None or share - cap > worst[1] - worst[2]:
            worst = (ident, share, cap)
    return worst


def parse_limits(args):
    whole, control = (float(v) for v in args[0].split(","))
    allowed = {}
    for arg in args[1:]:
        ident, value = arg.split("=")
        allowed[ident] = float(value)
    return whole, control, allowed


def main(argv):
    if len(argv) < 4 or argv[3] not in ("--same", "--share") or (argv[3] == "--share") != (len(argv) >= 5):
        print(__doc__, file=sys.stderr)
        return 2
    first, second = argv[1], argv[2]
    try:
        limits = parse_limits(argv[4:]) if argv[3] == "--share" else None
    except ValueError:
        print(__doc__, file=sys.stderr)
        return 2
    names = sorted(n for n in os.listdir(first) if n.endswith(".png"))
    if not names:
        print(f"no pictures in {first}", file=sys.stderr)
        return 2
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
        try:
            controls = read_controls(os.path.join(first, name[:-4] + ".controls"), a[0], a[1])
        except (OSError, ValueError) as e:
            print(e, file=sys.stderr)
            return 2
        ident, worst, cap = worst_control(a, b, controls, limits[1], limits[2], dx, dy) or ("none", 0.0, limits[1])
        ok = share <= limits[0] and worst <= cap
        print(f"{name}: {share:.2%} differ (shift {dx},{dy}), control {ident} {worst:.2%} of a square"
              f" (at most {cap:.0%}){'' if ok else ' -- over'}")
        failed |= not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
