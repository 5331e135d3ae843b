#!/usr/bin/env bash
# Installs every Debian package the client, its tests and benchmarks need, and fetches the
# zpaq source package whose libzpaq the build compiles. Safe to run again: it only installs
# what is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

packages=(
  build-essential clang cmake ninja-build ccache mold pkg-config dpkg-dev git python3
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtdeclarative5-dev-tools
  qtquickcontrols2-5-dev qttools5-dev qttools5-dev-tools libqt5opengl5-dev qtbase5-private-dev qtdeclarative5-private-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtgraphicaleffects qml-module-qt-labs-settings qml-module-qtqml-models2
  libprotobuf-dev protobuf-compiler libcrypto++-dev zlib1g-dev libboost-dev
  libeasyloggingpp-dev liblzma-dev libzip-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  tzdata fonts-dejavu-core xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# libzpaq: Debian ships it only inside the zpaq source package.
zpaqdir="$here/third_party/zpaq"
if [ ! -f "$zpaqdir/libzpaq.cpp" ]; then
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    # Derive a source entry from the machine's own Debian list.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        | $SUDO tee /etc/apt/sources.list.d/norva-deb-src.sources >/dev/null
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        | $SUDO tee /etc/apt/sources.list.d/norva-deb-src.list >/dev/null
    fi
    $SUDO apt-get update -qq
  fi
  tmp=$(mktemp -d)
  (cd "$tmp" && apt-get source -qq --download-only zpaq >/dev/null && dpkg-source -x --no-check ./*.dsc src >/dev/null)
  mkdir -p "$zpaqdir"
  cp "$tmp"/src/libzpaq.cpp "$tmp"/src/libzpaq.h "$zpaqdir"/
  rm -rf "$tmp"
fi
