"""What the last bake made and from what, so that the next one can skip it."""

import hashlib
import json
from pathlib import Path

CODE = Path(__file__).parent


def _files(folder):
    return sorted(p for p in folder.rglob("*") if p.is_file() and "__pycache__" not in p.parts)


def source_stamp(content):
    """A cheap digest that changes whenever a source or the bake itself is touched."""
    stats = [(str(path), path.stat()) for path in _files(content) + _files(CODE)]
    facts = [(name, stat.st_mtime_ns, stat.st_size) for name, stat in stats]
    return hashlib.sha256(repr(facts).encode()).hexdigest()


class Ledger:
    """The digest of the job behind each output file, kept in the assets folder."""

    def __init__(self, assets):
        self._assets = assets
        self._path = assets / ".ledger.json"
        self._code = hashlib.sha256(b"".join(p.read_bytes() for p in _files(CODE))).digest()
        try:
            stored = json.loads(self._path.read_bytes())
            self._stamp, self._digests = stored["stamp"], dict(stored["outputs"])
        except (OSError, ValueError, KeyError, TypeError):
            self._stamp, self._digests = None, {}

    def is_current(self, stamp):
        """Whether a clean bake of these very sources is still in place."""
        return stamp == self._stamp and all((self._assets / p).exists() for p in self._digests)

    def is_done(self, job):
        digest = self._digest(job)
        return all(
            self._digests.get(path) == digest and (self._assets / path).exists()
            for path in job.outputs
        )

    def begin(self, job):
        """Distrusts the job's outputs, which an interrupted bake may leave half written."""
        self._digests.update(dict.fromkeys(job.outputs))

    def finish(self, job):
        self._digests.update(dict.fromkeys(job.outputs, self._digest(job)))

    def remove_all_but(self, outputs):
        """Deletes what an earlier bake made and no source asks for any more."""
        for path in self._digests.keys() - outputs:
            (self._assets / path).unlink(missing_ok=True)
            del self._digests[path]

    def save(self, stamp=None):
        """Stores the ledger; with a stamp, as that of a bake that found no mistake."""
        draft = self._path.with_suffix(".new")
        draft.write_text(json.dumps({"stamp": stamp, "outputs": self._digests}, sort_keys=True))
        draft.replace(self._path)

    def _digest(self, job):
        return hashlib.sha256(self._code + job.key).hexdigest()
