"""The house style: flat colour, one shade, one highlight and a thick dark outline.

Every function returns SVG elements as text. Light falls from the top left.
"""

import hashlib
from xml.sax.saxutils import escape

from art.palette import INK, PAPER

OUTLINE = 6
_EVERYWHERE = "M-9999 -9999H9999V9999H-9999Z"
_FONTS = {"en": "Noto Sans CJK JP", "jp": "Noto Sans CJK JP", "cn": "Noto Sans CJK SC"}


def identifier(*contents):
    """An element id that depends on nothing but what the element holds."""
    return "i" + hashlib.sha1(repr(contents).encode()).hexdigest()[:12]


def flat(shape, colour, opacity=1):
    return f'<path d="{shape}" fill="{colour}" opacity="{opacity}"/>'


def line(shape, colour=INK, width=OUTLINE, opacity=1):
    return (
        f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'opacity="{opacity}"/>'
    )


def inked(shape, colour, outline=OUTLINE):
    """One colour inside an outline, for details too small to shade."""
    return flat(shape, colour) + line(shape, INK, outline)


def clipped(shape, *elements):
    name = identifier(shape)
    return (
        f'<clipPath id="{name}"><path d="{shape}"/></clipPath>'
        f'<g clip-path="url(#{name})">{"".join(elements)}</g>'
    )


def _rim(shape, colour, dx, dy):
    """Everything that the shape, moved by (dx, dy), leaves uncovered."""
    return (
        f'<path d="{_EVERYWHERE}{shape}" fill-rule="evenodd" fill="{colour}" '
        f'transform="translate({dx:.2f} {dy:.2f})"/>'
    )


def solid(shape, paint, *markings, depth=10, outline=OUTLINE):
    """A shaded, outlined body. `depth` is the width of its shade; markings stay inside it."""
    lit = outline / 2 + depth * 0.4
    shaded = outline / 2 + depth
    inside = clipped(
        shape,
        _rim(shape, paint.light, lit * 0.6, lit),
        _rim(shape, paint.shade, -shaded * 0.6, -shaded),
        *markings,
    )
    return flat(shape, paint.base) + inside + (line(shape, INK, outline) if outline else "")


def tube(shape, colour, width, outline=OUTLINE):
    """An outlined stroke: a limb, a tail, a pipe."""
    return line(shape, INK, width + 2 * outline) + line(shape, colour, width)


def blurred(radius, *elements):
    name = identifier("blur", radius)
    return (
        f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%">'
        f'<feGaussianBlur stdDeviation="{radius}"/></filter>'
        f'<g filter="url(#{name})">{"".join(elements)}</g>'
    )


def shadow(shape, drop=9, opacity=0.35):
    """The soft shadow that a body throws on the road."""
    return place(drop * 0.6, drop, blurred(5, flat(shape, INK, opacity)))


def place(x, y, *elements, scale=1, turn=0, flip=False, opacity=1):
    """Moves elements to (x, y). `scale` is a number or a pair; `turn` is clockwise degrees."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return (
        f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) '
        f'scale({-sx if flip else sx:.4f} {sy:.4f})" opacity="{opacity}">{"".join(elements)}</g>'
    )


def mirrored(*elements):
    """The elements and their mirror image about x = 0."""
    return "".join(elements) + place(0, 0, *elements, flip=True)


def lettering(text, x, y, size, colour=PAPER, outline=OUTLINE, language="en", anchor="middle"):
    """Outlined text, vertically centred on y. `language` is "en", "jp" or "cn"."""
    common = (
        f'x="{x}" y="{y + size * 0.37:.1f}" font-family="{_FONTS[language]}" font-weight="bold" '
        f'font-size="{size}" text-anchor="{anchor}"'
    )
    edge = f'<text {common} stroke="{INK}" stroke-width="{2 * outline}">{escape(text)}</text>'
    return (edge if outline else "") + f'<text {common} fill="{colour}">{escape(text)}</text>'
