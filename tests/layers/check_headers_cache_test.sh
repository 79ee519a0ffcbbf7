#!/usr/bin/env bash
# The header check's cache: a header remembered as compiling is not compiled again, and is
# checked again once a file it includes changes.
set -euo pipefail
check="$1"
top="$(mktemp -d)"
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/a" "$top/cache"
printf '#pragma once\n#include "Dep.h"\nstruct Top { Dep d; };\n' >"$top/a/Top.h"
printf '#pragma once\n#include <vector>\nstruct Dep { std::vector<int> v; };\n' >"$top/a/Dep.h"
bash "$check" --cxx c++ --flag "-I$top/a" --cache "$top/cache" "$top/a" >/dev/null
# Remembered: a compiler of the same name that fails everything is not asked again.
mkdir -p "$top/fake"
printf '#!/bin/sh\nexit 1\n' >"$top/fake/c++"
chmod +x "$top/fake/c++"
PATH="$top/fake:$PATH" bash "$check" --cxx c++ --flag "-I$top/a" --cache "$top/cache" "$top/a" >/dev/null ||
  { echo "an unchanged header was compiled again"; exit 1; }
# An included file changed: both headers that read it are compiled again and fail.
printf '#pragma once\nstruct Dep { std::vector<int> v; };\n' >"$top/a/Dep.h"
if bash "$check" --cxx c++ --flag "-I$top/a" --cache "$top/cache" "$top/a" >"$top/out" 2>&1; then
  echo "a header whose include changed was taken from the cache"; exit 1
fi
grep -q "does not compile on its own: .*Dep.h" "$top/out" || { cat "$top/out"; exit 1; }
echo "the header check's cache follows what each header includes"
