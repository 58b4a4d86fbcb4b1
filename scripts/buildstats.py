#!/usr/bin/env python3
"""Where a build's time went, from the .ninja_log of its build directory.

Usage: scripts/buildstats.py [BUILD_DIR] [--top N] [--all]

Prints the step time (the sum of every step's own duration, as if on one core) split into
library units, test units, the fuzz replay, the benchmarks, links, automoc/rcc, the QML tools and
the pictures, then the N slowest compiled units. Only the last build recorded in the log counts
unless --all is given: measure a clean build from an empty build directory, with
CCACHE_DISABLE=1, for figures that compare.
"""

import argparse
import collections
import os
import sys


def read_log(path):
    """The steps of the log as (start_ms, end_ms, output), one per step: ninja writes one line per
    output, so a step with several outputs appears once per output with the same times and hash."""
    with open(path, encoding="utf-8") as log:
        header = log.readline().strip()
        if not header.startswith("# ninja log v"):
            sys.exit(f"{path}: not a ninja log")
        lines = [line.rstrip("\n").split("\t") for line in log if line.strip()]
    steps = []
    seen = {}
    for fields in lines:
        if len(fields) < 5:
            continue
        start, end, _mtime, output, command_hash = fields[:5]
        key = (int(start), int(end), command_hash)
        if key in seen:
            # Prefer the output named relative to the build directory.
            if os.path.isabs(steps[seen[key]][2]) and not os.path.isabs(output):
                steps[seen[key]] = (key[0], key[1], output)
            continue
        seen[key] = len(steps)
        steps.append((key[0], key[1], output))
    return steps


def last_build(steps):
    """Ninja appends as steps finish, with times counted from the start of each run: a run
    begins where an end time falls below the one before it."""
    begin = 0
    for i in range(1, len(steps)):
        if steps[i][1] < steps[i - 1][1]:
            begin = i
    return steps[begin:]


def is_test(output):
    return output.startswith("tests/") or "/tests/" in output


def is_bench(output):
    return output.startswith("bench/")


def is_fuzz(output):
    return output.startswith("tests/fuzz/") or "/fuzz_replay.dir/" in output


def category(output):
    name = os.path.basename(output)
    if output.endswith(".o"):
        if is_bench(output):
            return "bench units"
        if is_fuzz(output):
            return "fuzz replay units"
        if "_autogen/mocs_compilation.cpp" in output:
            return "test moc units" if is_test(output) else "library moc units"
        if "/.rcc/" in output or "_qmltyperegistrations" in name or "qmlcache" in output \
                or "_autogen/" in output or "/.qt/" in output:
            return "generated units (rcc, QML)"
        return "test units" if is_test(output) else "library units"
    if output.endswith(".gch"):
        return "precompiled headers"
    if output.endswith(".a"):
        return "archives"
    if "_autogen/" in output or output.endswith("_autogen"):
        return "automoc / autorcc"
    if "qmlcache" in output or output.endswith((".qmltypes", "qmldir", ".json")) or "/.rcc/" in output \
            or "/.qt/" in output or "_qmltyperegistrations" in name:
        return "QML tools"
    if output.endswith((".png", ".otf", ".ttf", ".qsb", ".qm")):
        return "pictures, fonts, catalogues"
    if "." not in name or name.endswith(".so"):
        if is_bench(output):
            return "bench links"
        return "test links" if is_test(output) else "other links"
    return "other"


ORDER = ["library units", "library moc units", "test units", "test moc units", "fuzz replay units",
         "bench units", "precompiled headers", "generated units (rcc, QML)", "test links", "bench links",
         "other links", "archives", "automoc / autorcc", "QML tools", "pictures, fonts, catalogues", "other"]


def seconds(ms):
    return f"{ms / 1000:.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--all", action="store_true", help="every run in the log, not the last")
    args = parser.parse_args()

    path = os.path.join(args.build_dir, ".ninja_log")
    if not os.path.exists(path):
        sys.exit(f"{path} does not exist: build first")
    steps = read_log(path)
    if not args.all:
        steps = last_build(steps)
    if not steps:
        sys.exit(f"{path}: no steps")

    totals = collections.Counter()
    counts = collections.Counter()
    for start, end, output in steps:
        kind = category(output)
        totals[kind] += end - start
        counts[kind] += 1
    total = sum(totals.values())
    wall = max(end for _, end, _ in steps) - min(start for start, _, _ in steps)

    print(f"{len(steps)} steps, {seconds(total)} s of step time, {seconds(wall)} s from first to last "
          f"(parallelism {total / wall if wall else 0:.1f})")
    print()
    print("| Steps | Count | Step time (s) | Share |")
    print("|---|---:|---:|---:|")
    for kind in ORDER + sorted(set(totals) - set(ORDER)):
        if counts[kind]:
            print(f"| {kind} | {counts[kind]} | {seconds(totals[kind])} | {100 * totals[kind] / total:.1f} % |")
    print()

    units = sorted((s for s in steps if s[2].endswith(".o")), key=lambda s: s[0] - s[1])
    print(f"Top {min(args.top, len(units))} units:")
    print()
    print("| Unit | Time (s) |")
    print("|---|---:|")
    for start, end, output in units[:args.top]:
        unit = output.replace("/CMakeFiles/", "/").removesuffix(".o")
        print(f"| {unit} | {seconds(end - start)} |")


if __name__ == "__main__":
    main()
