#!/usr/bin/env bash
# Reads every DXF drawing the graphics tests write back with an independent reader (ezdxf,
# through Debian's own Python: a python3 earlier in PATH may lack Debian's modules) and fails on
# any read or audit error.
set -euo pipefail
tests="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# Under a German locale, which the application hands on to the C library: the numbers must
# still read back.
lang=C.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && lang=de_DE.UTF-8
KP7_DXF_DUMP_DIR="$dir" LC_ALL="$lang" "$tests" --gtest_filter='TdxfFile.*:DXFPainterTest.*:GraphicTreeDxf.*' >/dev/null
count=$(find "$dir" -name '*.dxf' | wc -l)
[ "$count" -ge 10 ] || { echo "only $count DXF files written"; exit 1; }
/usr/bin/python3 - "$dir" <<'PY'
import sys, pathlib
import ezdxf
failed = 0
for path in sorted(pathlib.Path(sys.argv[1]).glob("*.dxf")):
    doc = ezdxf.readfile(str(path))
    auditor = doc.audit()
    if auditor.has_errors:
        failed += 1
        print(f"{path.name}: {len(auditor.errors)} audit errors")
        for e in auditor.errors:
            print("   ", e.message)
    else:
        print(f"{path.name}: {doc.dxfversion}, {len(doc.modelspace())} entities, {len(doc.blocks)} blocks")
sys.exit(1 if failed else 0)
PY
