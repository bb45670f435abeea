#!/usr/bin/env bash
# Builds the Debian package build/transport_<version>_amd64.deb from debian/
# with dpkg-buildpackage, twice, in two folders, and fails unless both builds
# are byte-identical. Then checks it and its debug symbols package with
# lintian (no error, no warning), its desktop entry and AppStream file, and
# lists its contents and dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh git debhelper lintian file desktop-file-utils appstream
# Every time in the package is the last commit's: the build is reproducible.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
deb=transport_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -q DEB_HOST_ARCH).deb

second=$(mktemp -d)
trap 'rm -rf "$second"' EXIT
rm -rf build/package build/"$deb"
# The working tree's files, what git tracks or would track, taken once.
source=$second/source.tar
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf "$source"
# build <folder>: the files unpacked to <folder>/transport, with the time of
# unpacking as theirs, and built there; the tests ran before.
build() {
  mkdir -p "$1/transport"
  tar -xmf "$source" -C "$1/transport"
  (cd "$1/transport" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -b -us -uc -Jauto >../build.log 2>&1) ||
    { tail -40 "$1/build.log"; echo "package build failed in $1, its log: $1/build.log"; exit 1; }
}
build build/package
build "$second"
if ! cmp build/package/"$deb" "$second/$deb"; then
  diff <(dpkg-deb -I build/package/"$deb" md5sums) <(dpkg-deb -I "$second/$deb" md5sums) || true
  echo "two builds differ: build/package/$deb and $second/$deb"
  trap - EXIT
  exit 1
fi
cp build/package/"$deb" build/
changes=build/package/${deb%.deb}.changes
deb=build/$deb

# The .changes: the package and its debug symbols.
lintian --fail-on error,warning --display-info "$changes"
dpkg-deb -f build/package/transport-dbgsym_*.deb Static-Built-Using | grep -q . &&
  { echo "Static-Built-Using in the debug symbols package"; exit 1; }

unpacked=$(mktemp -d)
trap 'rm -rf "$second" "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== $deb, $(stat -c %s "$deb") bytes, built twice alike"
dpkg-deb -f "$deb" Package Version Architecture Depends Static-Built-Using
dpkg-deb -c "$deb" | awk '{print $6}'

# What a user of the package needs: the three programs and their manual pages,
# the desktop files, the copyright and the changelog.
for file in usr/bin/transport usr/bin/transport-solve usr/bin/transport-sheet \
    usr/share/applications/ru.ksandorin.transport.desktop usr/share/metainfo/ru.ksandorin.transport.metainfo.xml \
    usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128}/apps/ru.ksandorin.transport.png \
    usr/share/man/{,ru/}man1/{transport,transport-solve,transport-sheet}.1.gz \
    usr/share/doc/transport/{copyright,changelog.gz,changelog.Debian.gz}; do
  [ -f "$unpacked/$file" ] || { echo "missing from the package: /$file"; exit 1; }
done
for program in "$unpacked"/usr/bin/*; do
  if readelf -d "$program" | grep -q RUNPATH; then echo "RUNPATH in /usr/bin/${program##*/}"; exit 1; fi
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no dependency on Qt Widgets"; exit 1; }
dpkg-deb -f "$deb" Static-Built-Using | grep -q liblemon || { echo "LEMON missing from Static-Built-Using"; exit 1; }
