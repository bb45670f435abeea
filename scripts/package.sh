#!/usr/bin/env bash
# Builds the Debian package build/transport_<version>_amd64.deb (the package
# workflow of CMakePresets.json), checks the desktop entry and the AppStream
# file it installs, and lists its contents and dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev file desktop-file-utils appstream
rm -f build/transport_*.deb
cmake --workflow --preset package
deb=$(ls build/transport_*_amd64.deb)

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends
dpkg-deb -c "$deb" | awk '{print $6}'

# What a user of the package needs: the program and transport-solve, the
# desktop files, the Qt libraries the program links.
for file in usr/bin/transport usr/bin/transport-solve usr/share/applications/ru.ksandorin.transport.desktop \
    usr/share/metainfo/ru.ksandorin.transport.metainfo.xml \
    usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128}/apps/ru.ksandorin.transport.png; do
  [ -f "$unpacked/$file" ] || { echo "missing from the package: /$file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "no dependency on Qt Widgets"; exit 1; }
