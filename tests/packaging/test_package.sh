#!/usr/bin/env bash
# The Debian package of this build, as a clean system would take it: made by
# CPack, unpacked with dpkg-deb, every program's libraries resolved through
# the declared dependencies alone (and none of them a server, a compiler or
# a display), the unpacked tool run against the unpacked simulated logger,
# lintian without an error, the man page rendered, the completion listing
# the program's own commands.
#   test_package.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian man file; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup test package)"; exit 77; }
done
work="$(mktemp -d)"
simpid=""
trap '[ -z "$simpid" ] || kill "$simpid" 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what="$1"; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

# --- the package -------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/*.deb)"
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *(.*//; s/ *|.*//' | sort -u > "$work/declared"
root="$work/root"
dpkg-deb -x "$deb" "$root"

for f in usr/bin/logger-tool usr/bin/logger-sim usr/libexec/logger-tool/logger-workbook-reader \
         usr/share/logger-tool/comm.set usr/share/logger-tool/ModSet.set \
         usr/share/applications/logger-tool.desktop usr/share/icons/hicolor/scalable/apps/logger-tool.svg \
         usr/lib/systemd/system/logger-monitor@.service usr/share/man/man1/logger-tool.1.gz \
         usr/share/man/man1/logger-sim.1.gz usr/share/bash-completion/completions/logger-tool \
         usr/share/doc/logger-tool/copyright usr/share/doc/logger-tool/changelog.gz; do
  check "the package holds /$f" test -f "$root/$f"
done

# --- libraries: only through what the package declares ----------------------
# Every package the declared ones bring along, as this system has them.
closure() {
  local queue=() seen=" " p deps
  mapfile -t queue < "$work/declared"
  while ((${#queue[@]})); do
    p="${queue[0]}"; queue=("${queue[@]:1}")
    [[ $seen == *" $p "* ]] && continue
    seen+="$p "
    deps="$(dpkg-query -W -f='${Depends},${Pre-Depends}' "$p" 2>/dev/null || true)"
    # A virtual package or an alternative: every installed one that provides it.
    for d in $(echo "$deps" | tr ',|' '\n\n' | sed 's/^ *//; s/ *(.*//; s/:any$//' | grep -v '^$' | sort -u); do
      if dpkg-query -W "$d" >/dev/null 2>&1; then queue+=("$d")
      else queue+=($(dpkg-query -W -f='${Package} ${Provides}\n' 2>/dev/null | awk -v v="$d" '$0 ~ "[ ,]" v "([ ,(]|$)" {print $1}'))
      fi
    done
  done
  echo "$seen" | tr ' ' '\n' | grep -v '^$' | sort -u
}
closure > "$work/closure"
# The package a library file belongs to: dpkg knows it by the path it
# installed, which on a merged /usr may be the one without /usr, or the
# file behind a link.
owner() {
  local p
  for p in "$1" "$(realpath "$1")" "${1#/usr}" "$(realpath "$1" | sed 's|^/usr||')"; do
    [ -n "$p" ] || continue
    owned="$(dpkg -S "$p" 2>/dev/null | head -1 | cut -d: -f1)"
    [ -z "$owned" ] || { echo "$owned"; return 0; }
  done
  return 0
}
for exe in $(find "$root" -type f -perm -u+x); do
  file -b "$exe" | grep -q '^ELF' || continue
  name="${exe#"$root"}"
  check "$name is stripped" bash -c "! readelf -S '$exe' | grep -q '\.debug_info'"
  if ldd "$exe" | grep -q 'not found'; then fail "$name: $(ldd "$exe" | grep 'not found' | tr '\n' ' ')"; fi
  # What it links directly: a declared package each.
  for lib in $(objdump -p "$exe" | awk '/NEEDED/ {print $2}'); do
    path="$(ldd "$exe" | awk -v l="$lib" '$1 == l && $3 ~ /^\// {print $3} $1 ~ "/" l "$" {print $1}' | head -1)"
    pkg="$(owner "$path")"
    grep -qx "$pkg" "$work/declared" || fail "$name needs $lib ($pkg), which the package does not declare"
  done
  # What those bring: within what the declared packages bring along.
  for path in $(ldd "$exe" | awk '$3 ~ /^\// {print $3} $1 ~ /^\// {print $1}'); do
    pkg="$(owner "$path")"
    grep -qx "$pkg" "$work/closure" || fail "$name loads $path ($pkg), outside the declared dependencies"
  done
  echo "ok: $name resolves its libraries through the declared dependencies"
done
for driver in libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins; do
  check "Qt's plugin package $driver is declared" grep -qx "$driver" "$work/declared"
done
# Installing the tool brings no server, compiler or display with it.
unwanted="$(grep -E '^(postgresql(-[0-9]+)?|mosquitto|gcc(-[0-9]+)?|g\+\+(-[0-9]+)?|clang(-[0-9]+)?|cpp(-[0-9]+)?|xvfb|xserver-xorg-core|xserver-common|cmake|build-essential)$' "$work/closure" || true)"
check "no server, compiler or display among the dependencies ${unwanted//$'\n'/ }" test -z "$unwanted"

# --- the unpacked programs -----------------------------------------------------
export HOME="$work/home"; mkdir -p "$HOME"
unset XDG_DATA_HOME LOGGER_PROGRAM_FOLDER DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
tool="$root/usr/bin/logger-tool"
version="$("$tool" --version)"
check "logger-tool --version: $version" test "$version" = "logger-tool $(dpkg-deb -f "$deb" Version)"
help="$("$tool" --help)"
user="$HOME/.local/share/logger-tool"
check "--help names the user's folder for an installed tool" grep -qF "Program folder in use: $user (the user's folder" <<<"$help"
check "--help makes no folder" test ! -e "$user"

"$root/usr/bin/logger-sim" --port 4 --station 3 --points 6 --records 40 --ready-file "$work/ready" 2>"$work/sim.log" &
simpid=$!
for _ in $(seq 100); do [ -s "$work/ready" ] && break; sleep 0.05; done
check "logger-sim serves a line" test -s "$work/ready"
pty="$(cat "$work/ready")"
if "$tool" info --port "$pty" --station 3 --json >"$work/info.json" 2>"$work/info.err"; then
  check "logger-tool info reads the simulated logger's 6 points" grep -q '"points": *6' "$work/info.json"
else
  fail "logger-tool info ended with $?: $(cat "$work/info.err")"
fi
check "the first command made the user's folder with the default comm.set" \
  cmp -s "$user/comm.set" "$root/usr/share/logger-tool/comm.set"
for d in txt data ports; do check "the user's folder has $d/" test -d "$user/$d"; done

# A program folder beside the executable, as scripts/install lays it out, stays one.
mkdir -p "$work/folder"; cp "$tool" "$work/folder/logger-tool"
check "a program folder beside the executable is kept" \
  grep -qF "Program folder in use: $work/folder (the executable's folder)" <<<"$("$work/folder/logger-tool" --help)"
mkdir -p "$work/service"
check "LOGGER_PROGRAM_FOLDER names the folder" \
  grep -qF "Program folder in use: $work/service (named by LOGGER_PROGRAM_FOLDER)" \
  <<<"$(LOGGER_PROGRAM_FOLDER="$work/service" "$tool" --help)"
set +e; LOGGER_PROGRAM_FOLDER="$work/nowhere" "$tool" ports >/dev/null 2>"$work/nowhere.err"; code=$?; set -e
check "a LOGGER_PROGRAM_FOLDER that is not there is refused (exit $code)" test "$code" = 1
check "and not made" test ! -e "$work/nowhere"

# --- lintian -------------------------------------------------------------------
set +e; lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; code=$?; set -e
sed 's/^/lintian: /' "$work/lintian.log"
check "lintian reports no error" test "$code" = 0

# --- the man page ----------------------------------------------------------------
page="$root/usr/share/man/man1/logger-tool.1.gz"
text="$(MANWIDTH=80 man -l "$page" 2>"$work/man.err")"
check "man renders the page" grep -q "PROGRAM FOLDER" <<<"$text"
check "the man page lists archive import" grep -q "archive import SOURCE" <<<"$text"
warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
check "man renders it without a warning ${warnings}" test -z "$warnings"

# --- the completion -----------------------------------------------------------------
completion="$root/usr/share/bash-completion/completions/logger-tool"
complete_words() {  # the words completed after "logger-tool $*"
  bash -c 'source "$1"; shift; COMP_WORDS=(logger-tool "$@"); COMP_CWORD=$(($# )); _logger_tool; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$completion" "$@" | sort -u
}
commands="$(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk 'NR > 1 && /^  [a-z]/ {print $1}' | sort -u)"
check "completion lists the commands of --help: $(echo $commands)" test "$(complete_words "")" = "$commands"
archive="$(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk '$1 == "archive" {print $2}' | sort -u)"
check "completion lists archive's subcommands" test "$(complete_words archive "")" = "$archive"
check "completion lists download's own options" \
  test "$(complete_words download --c)" = "$(printf -- '--clear-after\n--connect-pause-ms\n--csv')"
check "completion offers the baud rates" test "$(complete_words scan --baud "")" = "$(printf '19200\n38400\n9600')"
check "completion takes an option's value as no command" \
  test "$(complete_words --station 3 "")" = "$commands"

echo
if [ "$failures" -gt 0 ]; then echo "0 passed, 1 failed ($failures checks)"; exit 1; fi
echo "1 passed, 0 failed"
