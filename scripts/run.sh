#!/usr/bin/env bash
# Installs what is missing, builds, and runs the saver with the given command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec "${BUILD_DIR:-build}/mirovant" "$@"
