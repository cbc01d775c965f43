"""The game's logo, in letters bent from thick tubes."""

from art.brushes import flat, line, place
from art.interface import icons
from art.palette import INK, NAVY, PAPER, SKY, WHITE, YELLOW
from art.shapes import box, circle

# The centre line of each letter, 120 high around the origin, and the width that it takes up.
_LETTERS = {
    "A": ("M-42 60L-7 -54Q0 -66 7 -54L42 60M-28 28H28", 138),
    "D": ("M-36 -60H-12C56 -60 56 60 -12 60H-36Z", 134),
    "E": ("M32 -60H-30V60H32M-30 0H22", 122),
    "L": ("M-28 -60V60H32", 116),
    "N": ("M-38 60V-60L38 60V-60", 138),
    "O": ("M0 -62C58 -62 58 62 0 62C-58 62 -58 -62 0 -62Z", 144),
    "R": ("M-36 60V-60H0C48 -60 48 10 0 10H-36M2 10L38 60", 134),
    "S": ("M32 -50C-6 -80 -64 -36 -14 -8L14 6C64 36 6 80 -34 50", 126),
    "T": ("M-40 -60H40M0 -60V60", 128),
    "Y": ("M-40 -60L0 6L40 -60M0 6V60", 116),
}
_STROKE = 40
_DEPTH = 16


def _word(text, paint, arch=0):
    """A word in three layers: its white halo, its dark edge and its face."""

    def stroke(colour, width, dx=0, dy=0):
        x = -sum(_LETTERS[letter][1] for letter in text) / 2
        half, letters = -x, []
        for letter in text:
            shape, advance = _LETTERS[letter]
            along = (x + advance / 2) / half
            bent = line(shape, colour, width)
            letters.append(place(along * half, arch * along**2, bent, turn=along * arch / 7))
            x += advance
        return place(dx, dy, *letters)

    def extruded(colour, width):
        return "".join(stroke(colour, width, dy=dy) for dy in (_DEPTH, _DEPTH / 2, 0))

    face = (
        stroke(paint.shade, _STROKE)
        + stroke(paint.base, _STROKE - 10, -2, -4)
        + stroke(paint.light, 9, -6, -8)
    )
    return extruded(PAPER, _STROKE + 58), extruded(INK, _STROKE + 30), face


def logo():
    """The name with a horseshoe magnet: about 1300 x 520 around the origin."""
    upper = [place(0, -142, layer) for layer in _word("LODESTONE", YELLOW, arch=36)]
    lower = [
        place(60, 112, f'<g transform="skewX(-12)">{layer}</g>')
        for layer in _word("RALLY", WHITE._replace(base=PAPER, shade=SKY.base))
    ]
    parts = box(14, 26, 1130, 400, 130), circle(-455, 120, 122)
    plate = "".join(parts)
    return "".join([
        line(plate, PAPER, 44), upper[0], lower[0],
        line(plate, INK, 16), *(flat(part, NAVY.base) for part in parts),
        upper[1], lower[1], upper[2], lower[2],
        place(-462, 126, icons.horseshoe(outline=10), turn=70),
        place(-322, 62, icons.bolt(), scale=0.62, turn=40),
        place(-312, 140, icons.bolt(), scale=0.62, turn=85),
        place(474, 104, icons.flag(), scale=1.45, turn=10),
    ])
