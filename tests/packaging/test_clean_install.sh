#!/usr/bin/env bash
# The package of this build installed into a clean system: a throw-away
# root made by debootstrap (minbase) from the mirror and release this
# machine's apt uses, the package installed there with its dependencies
# alone, run, and purged. Needs root and the mirror; skipped without them
# unless LOGGER_TEST_REQUIRE_SERVERS=1.
#   test_clean_install.sh BUILD_DIR
set -euo pipefail
build="$(realpath "$1")"
skip() {
  if [ "${LOGGER_TEST_REQUIRE_SERVERS:-0}" = 1 ]; then echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; fi
  echo "SKIP: $*"; exit 77
}
[ "$(id -u)" -eq 0 ] || { echo "SKIP: a root of its own needs root"; exit 77; }
for tool in debootstrap cpack chroot; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done
. /etc/os-release
suite="${VERSION_CODENAME:-}"
# The first mirror of the machine's own sources (deb822 or one-line form).
mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ {print $2; exit}')"
[ -n "$mirror" ] || mirror="$(awk '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) {print $i; exit}}' \
                                /etc/apt/sources.list 2>/dev/null)"
[ -n "$suite" ] && [ -n "$mirror" ] || skip "no release or mirror found in this machine's apt settings"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what="$1"; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/*.deb)"
root="$work/root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -5 "$work/debootstrap.log"; skip "debootstrap of $suite from $mirror failed"; }
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
# Nothing may start a service in the throw-away root.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"; chmod 755 "$root/usr/sbin/policy-rc.d"

if in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" \
    >"$work/install.log" 2>&1; then
  echo "ok: the package installs with its dependencies"
else
  tail -20 "$work/install.log"; fail "the package does not install"
fi
check "logger-tool --version" test "$(in_root logger-tool --version)" = "logger-tool $(dpkg-deb -f "$deb" Version)"
check "the service's user is in dialout" bash -c "in_root() { chroot '$root' \"\$@\"; }; in_root id -nG logger-tool | grep -qw dialout"
check "the user's program folder is named" \
  grep -qF "Program folder in use: /root/.local/share/logger-tool (the user's folder" <<<"$(in_root logger-tool --help)"
check "a command runs and makes the user's folder" bash -c "chroot '$root' env HOME=/root logger-tool ports >/dev/null &&
  test -f '$root/root/.local/share/logger-tool/ModSet.set'"
installed="$(in_root dpkg-query -W -f='${Package}\n')"
unwanted="$(grep -E '^(postgresql(-[0-9]+)?|mosquitto|gcc(-[0-9]+)?|g\+\+(-[0-9]+)?|clang(-[0-9]+)?|xvfb|xserver-xorg-core|cmake)$' <<<"$installed" || true)"
check "no server, compiler or display came with it ${unwanted//$'\n'/ }" test -z "$unwanted"
check "logger-sim runs" bash -c "chroot '$root' logger-sim --help | grep -q -- --records"
# Installed again over itself, as an upgrade runs its scripts: the user is
# there already, and in dialout already.
if in_root dpkg -i "/tmp/$(basename "$deb")" >"$work/again.log" 2>&1; then
  echo "ok: the package installs over itself"
else
  tail -20 "$work/again.log"; fail "the package does not install over itself"
fi
if in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq logger-tool' >"$work/purge.log" 2>&1; then
  echo "ok: the package purges"
else
  tail -20 "$work/purge.log"; fail "the package does not purge"
fi
check "the program is gone" test ! -e "$root/usr/bin/logger-tool"
check "the user and its records stay" bash -c "chroot '$root' getent passwd logger-tool >/dev/null"

echo
if [ "$failures" -gt 0 ]; then echo "0 passed, 1 failed ($failures checks)"; exit 1; fi
echo "1 passed, 0 failed"
