#!/usr/bin/env bash
# Builds nothing: runs bravhue from the given build directory (the bulletin example follows).
set -euo pipefail
build=${1:-build}
"$build/bravhue"
