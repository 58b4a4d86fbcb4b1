#!/usr/bin/env bash
# Fails, naming the files, when C++ lines are not laid out as .clang-format says.
#
#   scripts/check-format.sh [BASE]
#
# With a base (the argument, else QUORVAN_FORMAT_BASE) only the lines changed since it are
# checked, committed or not. Without one, on a branch other than main where main exists, the
# base is where the branch left main. Anywhere else (main itself, a fresh clone) every tracked
# C++ file is checked whole. The layout is clang-format 14's.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

formatter=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null; then
    formatter="$candidate"
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi

base="${1:-${QUORVAN_FORMAT_BASE:-}}"
if [ -z "$base" ]; then
  branch="$(git symbolic-ref -q --short HEAD || true)"
  if [ -n "$branch" ] && [ "$branch" != main ] && git rev-parse -q --verify refs/heads/main >/dev/null; then
    base="$(git merge-base HEAD main)"
  fi
fi

unformatted=()
if [ -n "$base" ]; then
  git rev-parse -q --verify "$base^{commit}" >/dev/null || {
    echo "check-format: no such commit: $base" >&2
    exit 2
  }
  differ=""
  for candidate in clang-format-diff-14 clang-format-diff; do
    if command -v "$candidate" >/dev/null; then
      differ="$candidate"
      break
    fi
  done
  if [ -z "$differ" ]; then
    echo "check-format: clang-format-diff is not installed (scripts/setup.sh installs it)" >&2
    exit 2
  fi
  changes="$(git diff -U0 --no-color --diff-filter=d "$base" -- '*.cpp' '*.h' | "$differ" -p1 -binary "$(command -v "$formatter")")"
  if [ -n "$changes" ]; then
    printf '%s\n' "$changes"
    # clang-format-diff heads each file's changes with "+++ PATH<tab>(after formatting)".
    mapfile -t unformatted < <(printf '%s\n' "$changes" | sed -n "s/^+++ \([^\t]*\)\t.*/\1/p" | sort -u)
  fi
  scope="lines changed since $(git rev-parse --short "$base")"
else
  # Four at a time: a file takes a process of its own.
  mapfile -t unformatted < <(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -P 4 -n 1 sh -c \
    '[ ! -f "$2" ] || "$1" --style=file "$2" | cmp -s - "$2" || printf "%s\n" "$2"' check "$formatter" | sort)
  scope="every tracked C++ file"
fi

if ((${#unformatted[@]})); then
  echo "check-format: not formatted ($scope):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "check-format: run $formatter -i on them (or git clang-format for changed lines only)" >&2
  exit 1
fi
echo "check-format: $scope formatted"
