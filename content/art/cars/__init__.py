"""The seven cars that the player drives, seen from above with the nose up."""

from importlib import import_module


def assembled(name, level):
    """A driver's whole car at rest, centred on the origin, at the size it has in a race."""
    return import_module(f"{__name__}.{name.lower()}").assembled(level)
