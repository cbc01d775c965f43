"""usage: python3 tools/bake [--out build/assets] [--content content]"""

import argparse
import fcntl
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def main():
    # Run as a folder, Python puts this package's inside on the path instead of its parent.
    sys.path[0] = str(ROOT / "tools")
    from bake.ledger import Ledger, source_stamp

    parser = argparse.ArgumentParser(prog="bake", description="Bakes the game's assets.")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "assets")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    options = parser.parse_args()
    content, assets = options.content.resolve(), options.out.resolve()
    if not content.is_dir():
        parser.error(f"{content} is not a folder")

    assets.mkdir(parents=True, exist_ok=True)
    with open(assets / ".lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        ledger = Ledger(assets)
        stamp = source_stamp(content)
        if ledger.is_current(stamp):
            return 0

        # Imported late, so that a run with nothing to do does not pay for the imaging libraries.
        from bake.pipeline import bake

        failures = bake(content, assets, ledger)
        for failure in failures:
            print(f"bake: {failure}", file=sys.stderr)
        if failures:
            return 1
        ledger.save(stamp)
        return 0


if __name__ == "__main__":
    sys.exit(main())
