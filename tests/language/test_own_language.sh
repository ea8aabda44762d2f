#!/usr/bin/env bash
# The filler of scripts/translations update: an unfinished entry already in
# the catalogue's language becomes its own translation; one in the other
# language stays unfinished for a translator, so the check still fails on it.
set -euo pipefail
fill=${1:?the filler}
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
entry() { printf '    <message>\n        <source>%s</source>\n        <translation type="unfinished"></translation>\n    </message>\n' "$1"; }
catalogue() {
  { echo '<TS version="2.1"><context><name>t</name>'
    entry '档案 %1'; entry 'no logger %1 in the archive'; entry '%1 / %2'
    # lupdate's guess from a like text in another context is no translation
    printf '    <message>\n        <source>测点</source>\n        <translation type="unfinished">Point</translation>\n    </message>\n'
    echo '</context></TS>'; } > "$dir/$1.ts"
  python3 "$fill" "$dir/$1.ts" "$1"
}
expect() {  # expect <catalogue> <source> finished|unfinished
  local got
  got=$(grep -A1 -F "<source>$2</source>" "$dir/$1.ts" | tail -1)
  case $3 in
    finished) [ "$got" = "        <translation>$2</translation>" ] ;;
    unfinished) [ "$got" = '        <translation type="unfinished"></translation>' ] ;;
  esac || { echo "$1: \"$2\" should be $3, is: $got" >&2; exit 1; }
}
catalogue en; catalogue zh
expect en '档案 %1' unfinished
expect en 'no logger %1 in the archive' finished
expect en '%1 / %2' finished
expect zh '档案 %1' finished
expect zh 'no logger %1 in the archive' unfinished
expect zh '%1 / %2' finished
expect zh '测点' finished
grep -q -F '<translation type="unfinished">Point</translation>' "$dir/en.ts" || { echo "en: the guess for 测点 was taken as finished" >&2; exit 1; }
if python3 "$fill" "$dir/en.ts" fr 2>/dev/null; then echo "a language other than en/zh was taken" >&2; exit 1; fi
echo ok
