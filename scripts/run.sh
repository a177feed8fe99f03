#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the program and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" build
# A tree of its own, so that the test command's build keeps its tests.
"$here/scripts/build.sh" "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
exec "$here/build-release/src/app/rodezizoviz"
