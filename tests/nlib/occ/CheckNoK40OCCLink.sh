#!/usr/bin/env bash
# Fails when one of the given programs needs K40OCC or a toolkit of the 3-D kernel at start:
# the program loads them at run time and must start without them.
set -euo pipefail
status=0
for program in "$@"; do
  needed="$(readelf -d "$program" | awk '/\(NEEDED\)/ { print $NF }' | tr -d '[]')"
  if grep -E '^lib(K40OCC|TK)' <<<"$needed"; then
    echo "$program needs the libraries above at start"; status=1
  fi
done
[ $status -eq 0 ] && echo "no program needs K40OCC or the kernel at start"
exit $status
