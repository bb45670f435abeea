#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that the build and the tests need, when missing.
# Usage: scripts/deps.sh [extra-package...]
set -euo pipefail

# fonts-liberation2: the Liberation Sans and Mono that the programs carry;
# libxcb1-dev, pkg-config: the window layer's own X11 requests; xvfb, openbox,
# x11-utils: the test of the window's frame under a real X server and window
# manager; qt6-translations-l10n: Qt's own texts in Russian; poppler-utils:
# pdftotext, which reads the worksheets' PDFs back.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libxcb1-dev fonts-liberation2 liblemon-dev xvfb openbox x11-utils qt6-translations-l10n poppler-utils
          "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
