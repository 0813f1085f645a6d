#!/usr/bin/env bash
# Fails unless the library exports nothing but OCC_ functions declared in the shared header and
# its file version, and each aliased pair sits at one address.
set -euo pipefail
library="$1"
header="$2"
status=0
symbols="$(nm -D --defined-only "$library")"
declared="$(grep -o 'OCC_[A-Za-z0-9_]*(' "$header" | tr -d '(' | sort -u)"
while read -r address type name; do
  case "$name" in
    NLibFileVersion) ;;
    OCC_*)
      if ! grep -qx "$name" <<<"$declared"; then
        echo "exported but not declared in the header: $name"; status=1
      fi ;;
    *) echo "unexpected export: $name"; status=1 ;;
  esac
done <<<"$symbols"
address_of() { awk -v n="$1" '$3 == n { print $1 }' <<<"$symbols"; }
for pair in "OCC_Make OCC_MakeSolid"; do
  set -- $pair
  if [ -z "$(address_of "$1")" ] || [ "$(address_of "$1")" != "$(address_of "$2")" ]; then
    echo "$1 and $2 are not one function"; status=1
  fi
done
[ $status -eq 0 ] && echo "exports: $(grep -c ' OCC_' <<<"$symbols") OCC_ functions and the version"
exit $status
