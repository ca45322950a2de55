#!/usr/bin/env bash
# Builds the Debian package of bravik, bravset and bravhue: a Release build with Debian's
# hardening flags (dpkg-buildflags) and without the tests, installed under /usr and packed by
# CPack's DEB generator (the preset deb). Prints the path of the .deb it made.
# Usage: build-deb.sh [build directory, default build-deb] [C++ compiler]
# Needs cmake, a C++ compiler, dpkg-dev (dpkg-shlibdeps, dpkg-buildflags) and file.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build-deb}
cxx=${2:-${CXX:-c++}}
cmake_cmd=${BBS_CMAKE:-cmake}
cpack_cmd=${BBS_CPACK:-cpack}
jobs=${JOBS:-4}

for tool in dpkg-buildflags dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "build-deb.sh: $tool is missing (apt-get install dpkg-dev file)" >&2; exit 1; }
done

# The flags a Debian package is built with, every hardening feature on; CMake takes the
# preprocessor's with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The rest of the configuration is the preset deb of CMakePresets.json.
"$cmake_cmd" -S "$source_dir" --preset deb -B "$build" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
"$cmake_cmd" --build "$build" -j "$jobs" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && "$cpack_cmd" -G DEB >/dev/null)
ls "$(cd "$build" && pwd)"/*.deb
