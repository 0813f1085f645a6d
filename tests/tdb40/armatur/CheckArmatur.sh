#!/usr/bin/env bash
# Reads what the valve export tests write with independent readers (through Debian's own
# Python: a python3 earlier in PATH may lack Debian's modules): every DXF symbol with ezdxf,
# the CSV rows with the csv module, the bitmap with its PNG header.
set -euo pipefail
tests="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
KP7_ARMATUR_DUMP_DIR="$dir" "$tests" --gtest_filter='ArmaturExport.*' >/dev/null
/usr/bin/python3 - "$dir" <<'PY'
import csv, pathlib, sys
import ezdxf
from ezdxf import bbox

folder = pathlib.Path(sys.argv[1])
failed = []

drawings = sorted(folder.glob("ventil-*.dxf"))
if len(drawings) != 8:
    failed.append(f"{len(drawings)} DXF symbols instead of 8")
counts = set()
boxes = {}
for path in drawings:
    doc = ezdxf.readfile(str(path))
    auditor = doc.audit()
    if auditor.has_errors:
        failed.append(f"{path.name}: {len(auditor.errors)} audit errors")
    msp = doc.modelspace()
    counts.add(len(msp))
    extents = bbox.extents(msp)
    boxes[path.stem] = round(extents.extmin.y, 6)
    print(f"{path.name}: {len(msp)} entities, lowest y {boxes[path.stem]}")
if len(counts) != 1 or min(counts) < 20:
    failed.append(f"entity counts {sorted(counts)}: the eight symbols hold the same elements")
# The hand wheel (radius 80) turns with the switching direction about mid-height (50) from the
# spindle axis at 60, turned at 40: the lowest point of the drawing shows where it went.
expected = {"0-normal": -20, "1-normal": -30, "2-normal": -40, "3-normal": -30,
            "0-gedreht": -40, "1-gedreht": -30, "2-gedreht": -20, "3-gedreht": -30}
for key, y in expected.items():
    got = boxes.get("ventil-" + key)
    if got is None or abs(got - y) > 1e-6:
        failed.append(f"ventil-{key}: lowest y {got} instead of {y}")

# Twelve fields, each followed by a comma: the csv module sees a thirteenth, empty one.
for name, sep in (("rows-de.csv", ","), ("rows-en.csv", ".")):
    with open(folder / name, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if len(rows) != 3:
        failed.append(f"{name}: {len(rows)} rows")
        continue
    for row in rows:
        if len(row) != 13 or row[-1] != "":
            failed.append(f"{name}: {row} is not twelve fields and a trailing comma")
    ventil, klappe, leer = rows
    if ventil[:2] != ['R 1/2"', "Ventil"] or ventil[2] != f"200{sep}00" or ventil[5] != "Handrad":
        failed.append(f"{name}: globe valve row {ventil}")
    if klappe[1] != "Klappe" or klappe[4] != "" or klappe[5:10] != ["Hebel", f"250{sep}00", f"12{sep}25", f"90{sep}00", "0"]:
        failed.append(f"{name}: butterfly valve row {klappe}")
    if leer != [""] * 13:
        failed.append(f"{name}: empty valve row {leer}")
    print(f"{name}: {len(rows)} rows of {len(rows[0])} fields")

png = (folder / "ventile.png").read_bytes()
if not png.startswith(b"\x89PNG\r\n\x1a\n"):
    failed.append("ventile.png is no PNG")

for f in failed:
    print("FAILED:", f)
sys.exit(1 if failed else 0)
PY
