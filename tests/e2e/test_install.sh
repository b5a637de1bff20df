#!/usr/bin/env bash
# `cmake --install --strip` under a prefix of the user's choice, checked as a
# distribution would: the program, its manual page, its desktop entry naming
# it by its installed path, its AppStream description, its icon at every
# size, and the licences; the desktop's validators find nothing to say; the
# README's removal leaves no file behind.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
build=$(dirname "$1")
prefix="$E2E_TMP/a prefix"
cmake --install "$build" --prefix "$prefix" --strip >"$E2E_TMP/install.log" ||
  fail "install failed: $(cat "$E2E_TMP/install.log")"

sizes="16 32 48 64 128 256"
expected=$(
  {
    echo bin/morvax-navod
    echo share/applications/morvax-navod.desktop
    echo share/man/man1/morvax-navod.1
    echo share/metainfo/org.example.morvax_navod.metainfo.xml
    for f in LICENSE LICENSE.LGPL-2.1 NOTICE; do echo "share/doc/morvax-navod/$f"; done
    for size in $sizes; do echo "share/icons/hicolor/${size}x${size}/apps/morvax-navod.png"; done
  } | sort
)
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files: $installed"

sections=$(readelf -S "$prefix/bin/morvax-navod")
! grep -q '\.symtab' <<<"$sections" || fail "the program is not stripped"

entry="$prefix/share/applications/morvax-navod.desktop"
grep -qx 'Name=Návod k BUILDu MORVAX' "$entry" || fail "no Czech name in the desktop entry"
grep -qx "Exec=\"$prefix/bin/morvax-navod\"" "$entry" || fail "$(grep Exec "$entry")"
grep -qx 'Icon=morvax-navod' "$entry" || fail "$(grep Icon "$entry")"

# Each validator must have nothing at all to say, not even a hint.
said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
# The tree as a whole, so that the description's launchable is found too.
said=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1) || fail "appstreamcli: $said"
! grep -Eq '^ *[EWIP]: ' <<<"$said" || fail "appstreamcli: $said"
# As a distribution's checker reads a manual page.
said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/morvax-navod.1" 2>&1 >/dev/null)
[ -z "$said" ] || fail "man: $said"

grep -q 'LESSER GENERAL PUBLIC LICENSE' "$prefix/share/doc/morvax-navod/LICENSE.LGPL-2.1" ||
  fail "the LGPL text is not installed"

rgb() {
  /usr/bin/convert "$1" -format "%[fx:255*p{$2,$3}.r],%[fx:255*p{$2,$3}.g],%[fx:255*p{$2,$3}.b]" info:
}
# Every size shows the same disc: transparent around it, a yellow hub, black
# above the hub and a yellow blade below it.
for size in $sizes; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/morvax-navod.png"
  [ "$(identify -format '%w x %h' "$png")" = "$size x $size" ] ||
    fail "icon $size: $(identify "$png")"
  [ "$(/usr/bin/convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] ||
    fail "icon $size is not transparent in its corner"
  mid=$((size / 2)) off=$((size * 3 / 10))
  seen="$(rgb "$png" $mid $mid) $(rgb "$png" $mid $((mid - off))) $(rgb "$png" $mid $((mid + off)))"
  [ "$seen" = "255,255,0 0,0,0 255,255,0" ] || fail "icon $size: hub, gap, blade are $seen"
done

# Removing what was installed, as the README says.
(cd "$build" && xargs -d '\n' rm -f -- <install_manifest.txt)
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "left after removal: $left"
