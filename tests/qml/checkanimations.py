#!/usr/bin/env python3
"""The game page notices' looping animations last as long as the notices expect.

checkanimations.py IMAGES_DIR

Each modalOverlay/DisableWPC_<locale>.gif loops forever in 5.1 to 6.3 s, mostly in frames of
100 ms; the length is the sum of the frames' delays in their graphic control extensions.
"""
import sys
from pathlib import Path


def frame_delays(data: bytes):
    """The delay of each frame, in hundredths of a second."""
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("not a GIF")
    flags = data[10]
    pos = 13 + (3 * 2 ** ((flags & 7) + 1) if flags & 0x80 else 0)
    delays, loops = [], False

    def skip_blocks(pos):
        while data[pos]:
            pos += data[pos] + 1
        return pos + 1

    while data[pos] != 0x3B:
        if data[pos] == 0x21:
            label = data[pos + 1]
            if label == 0xF9:
                delays.append(int.from_bytes(data[pos + 4:pos + 6], "little"))
            elif label == 0xFF and data[pos + 3:pos + 14] == b"NETSCAPE2.0":
                loops = int.from_bytes(data[pos + 16:pos + 18], "little") == 0
            pos = skip_blocks(pos + 2)
        elif data[pos] == 0x2C:
            flags = data[pos + 9]
            pos += 10 + (3 * 2 ** ((flags & 7) + 1) if flags & 0x80 else 0)
            pos = skip_blocks(pos + 1)
        else:
            raise ValueError(f"unknown block {data[pos]:#x} at {pos}")
    return delays, loops


def main() -> int:
    images = Path(sys.argv[1])
    problems = []
    files = sorted((images / "modalOverlay").glob("DisableWPC_*.gif"))
    if len(files) != 6:
        problems.append(f"expected six animations, found {len(files)}")
    for path in files:
        delays, loops = frame_delays(path.read_bytes())
        seconds = sum(delays) / 100
        if not 5.1 <= seconds <= 6.3:
            problems.append(f"{path.name}: a loop of {seconds:.2f} s")
        if sum(1 for delay in delays if delay == 10) * 2 <= len(delays):
            problems.append(f"{path.name}: most frames are not 100 ms ({sorted(set(delays))})")
        if not loops:
            problems.append(f"{path.name}: does not loop forever")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
