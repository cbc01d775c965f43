"""Running the outside programs that do the heavy work."""

import subprocess


def run_program(*command, feed=b""):
    """The program's output. A failure raises with the program's own complaint."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
