#!/usr/bin/env bash
# Lays every tracked C++ file out as .clang-format says (clang-format 14), in place. Safe to run
# again: a formatted tree stays as it is.
#
# Two things are settled first, since the formatter would spoil them:
# - Test tables: clang-format breaks a `<<` chain between two string literals, which puts each
#   column of a row of QTest::newRow("...") << "a" << "b" on a line of its own. A run of rows
#   holding such a pair is kept as written, between "// clang-format off" and "on".
# - An #include "..." written among the <...> includes moves to the end of the last block of
#   "..." includes above it, where sorting keeps it.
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
  echo "format-tree: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi

git ls-files -z -- '*.cpp' '*.h' | python3 -c '
import re, sys

row = re.compile(r"QTest::(newRow|addRow)\(")
# A string literal (plain, prefixed or raw) ending, <<, and another beginning.
adjacent = re.compile(r"\"\s*<<\s*(u8|u|U|L)?R?\"")
quoted = re.compile(r"\s*#\s*include\s*\"")
angled = re.compile(r"\s*#\s*include\s*<")


def protect_tables(lines):
    out, i, changed, off = [], 0, False, False
    while i < len(lines):
        mark = lines[i].strip()
        if mark in ("// clang-format off", "// clang-format on"):
            off = mark.endswith("off")
        if off or not row.search(lines[i]):
            out.append(lines[i])
            i += 1
            continue
        # A run of rows: each row to its semicolon; comment lines between rows belong to it.
        start, end = i, i
        j = i
        while j < len(lines):
            if row.search(lines[j]):
                while j < len(lines) and not lines[j].rstrip().endswith(";"):
                    j += 1
                end = j
                j += 1
            elif lines[j].strip().startswith("//") and j + 1 < len(lines):
                j += 1
            else:
                break
        run = lines[start:end + 1]
        if any(adjacent.search(line) for line in run):
            indent = re.match(r"\s*", lines[start]).group(0)
            out.append(indent + "// clang-format off")
            out.extend(run)
            out.append(indent + "// clang-format on")
            changed = True
        else:
            out.extend(run)
        i = end + 1
    return out, changed


def place_quoted_includes(lines):
    changed = False
    for i, line in enumerate(lines):
        if not quoted.match(line) or i == 0 or not angled.match(lines[i - 1]):
            continue
        # The last "..." include above the block of <...> includes this one sits in.
        k = i - 1
        while k >= 0 and angled.match(lines[k]):
            k -= 1
        target = None
        for m in range(k, -1, -1):
            if quoted.match(lines[m]):
                target = m
                break
        if target is None:
            continue
        moved = lines.pop(i)
        lines.insert(target + 1, moved)
        changed = True
    return lines, changed


for path in sys.stdin.read().split("\0"):
    if not path:
        continue
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    lines, moved = place_quoted_includes(lines)
    lines, protected = protect_tables(lines)
    if moved or protected:
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
'

git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -P 4 -n 20 "$formatter" -i --style=file
echo "format-tree: every tracked C++ file formatted"
