#!/usr/bin/env bash
# `cmake --install` under a prefix of the user's choice: the program, its
# desktop entry naming it by its installed path, and its icon in two sizes.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
build=$(dirname "$1")
prefix="$E2E_TMP/a prefix"
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" ||
  fail "install failed: $(cat "$E2E_TMP/install.log")"

expected="bin/morvax-navod
share/applications/morvax-navod.desktop
share/icons/hicolor/16x16/apps/morvax-navod.png
share/icons/hicolor/32x32/apps/morvax-navod.png"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files: $installed"

entry="$prefix/share/applications/morvax-navod.desktop"
grep -qx 'Name=Návod k BUILDu MORVAX' "$entry" || fail "no Czech name in the desktop entry"
grep -qx "Exec=\"$prefix/bin/morvax-navod\"" "$entry" || fail "$(grep Exec "$entry")"
grep -qx 'Icon=morvax-navod' "$entry" || fail "$(grep Icon "$entry")"

for size in 16 32; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/morvax-navod.png"
  [ "$(identify -format '%w x %h' "$png")" = "$size x $size" ] ||
    fail "icon $size: $(identify "$png")"
  # Transparent around the disc.
  [ "$(/usr/bin/convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] ||
    fail "icon $size is not transparent in its corner"
done
