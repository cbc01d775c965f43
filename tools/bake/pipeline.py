"""Plans the jobs, runs those that are out of date and checks the result."""

import os
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed

from . import fonts, layouts, pictures, references, settings, shaders, sound, texts
from .job import BakeError

# Slow kinds first, so that no long job is left to run alone at the end.
KINDS = (sound, fonts, pictures, settings, texts, layouts, shaders)


def bake(content, assets, ledger):
    """Brings the assets up to date as far as the sources allow. Returns every mistake found."""
    jobs, failures = plan(content)
    files = {path for job in jobs for path in job.outputs}
    if not failures:
        ledger.remove_all_but(files)
    failures += run([job for job in jobs if not ledger.is_done(job)], assets, ledger)
    if not failures:
        failures += references.check(content, assets, files)
    return list(dict.fromkeys(map(str, failures)))


def plan(content):
    """The jobs of every kind of source, and the mistakes that kept others from being planned."""
    jobs, failures, makers = [], [], {}
    for kind in KINDS:
        try:
            for job in kind.jobs(content):
                for path in job.outputs:
                    if path in makers:
                        raise BakeError(job.source, f"{path} is also made by {makers[path]}")
                    makers[path] = job.source
                jobs.append(job)
        except* BakeError as group:
            failures += group.exceptions
    return jobs, failures


def run(jobs, assets, ledger):
    """Runs the jobs on all cores. Returns the mistakes of those that failed."""
    for job in jobs:
        ledger.begin(job)
        for path in job.outputs:
            (assets / path).parent.mkdir(parents=True, exist_ok=True)
    ledger.save()

    failures = []
    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        running = {pool.submit(job.make, assets): job for job in jobs}
        for done, future in enumerate(as_completed(running), 1):
            job, error = running[future], future.exception()
            if error is None:
                ledger.finish(job)
            else:
                failures.append(error if isinstance(error, BakeError) else _blame(job, error))
            _show_progress(done, len(jobs))
    finally:
        pool.shutdown(cancel_futures=True)
        ledger.save()
    return sorted(failures, key=str)


def _blame(job, error):
    return BakeError(job.source, f"{job.outputs[0]}: {error}")


def _show_progress(done, total):
    """Counts in place on a terminal; a log gets a line for each quarter."""
    line = f"Baking assets: {done}/{total}"
    if sys.stdout.isatty():
        print(f"\r{line}", end="\n" if done == total else "", flush=True)
    elif 4 * done // total > 4 * (done - 1) // total:
        print(line, flush=True)
