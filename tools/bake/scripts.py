"""Texts that come as a list of lines, each with a cue that is the same in all languages."""

STAFF_ROLL = "Staff_Roll"
CONVERSATIONS = ("Conversation_", "Lesson_")  # how the names of their classes begin
MAX_SPEECHES = 32
MAX_PAGE_LINES = 16

SIDES = {"left": 1, "right": 2}
FACES = {"neutral": 1, "happy": 2, "angry": 3, "worried": 4, "surprised": 5}
SIGNS = {"": 0, "laugh": 1, "star": 2, "think": 3, "worry": 4, "dazed": 5}
STYLES = {"heading": 1, "name": 2, "small": 3}


def written_out(name, lines):
    """Takes (cue, text) pairs and returns the keys of the class. The game reads on until it finds
    an empty text, so every list is given one."""
    for _, text in lines:
        if "#" in text:
            raise ValueError(f'the game would cut "{text}" at its #')
    return _staff_roll(lines) if name == STAFF_ROLL else _conversation(lines)


def portrait_frames(name, entries):
    """The frames that the speakers of a written-out class are drawn with."""
    if name.startswith(CONVERSATIONS):
        for speaker, face, *_ in (entry.split(";") for entry in entries.values() if ";" in entry):
            yield from (f"{speaker}_c.png", f"{speaker}_f{face}.png")


def _conversation(lines):
    """A cue is SPEAKER SIDE FACE [SIGN]."""
    entries = []
    for cue, text in lines:
        speaker, side, face, *sign = cue.split()
        numbers = _code(FACES, face), _code(SIDES, side), _code(SIGNS, " ".join(sign))
        entries.append(";".join([speaker, *numbers, text]))
    return _numbered("", entries, MAX_SPEECHES)


def _staff_roll(lines):
    """A cue is PAGE STYLE. The game counts pages from 0."""
    pages = {}
    for cue, text in lines:
        page, style = cue.split()
        pages.setdefault(int(page) - 1, []).append(f"{_code(STYLES, style)};{text}")
    keys = {}
    for page, entries in pages.items():
        keys |= _numbered(f"{page}-", entries, MAX_PAGE_LINES)
    return keys


def _numbered(prefix, entries, limit):
    if len(entries) > limit:
        raise ValueError(f"has {len(entries)} lines where the game reads {limit}")
    return {f"{prefix}{number}": entry for number, entry in enumerate([*entries, ""], 1)}


def _code(codes, word):
    if word not in codes:
        raise ValueError(f'"{word}" is none of {", ".join(filter(None, codes))}')
    return str(codes[word])
