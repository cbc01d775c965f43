"""The Great Lodestone, its plinth and its thief."""

from art import cast
from art.brushes import flat, inked, line, mirrored, place, solid, tube
from art.cast.face import Mood
from art.cast.props import billow
from art.interface import icons
from art.palette import BLUE, CREAM, GREEN, INK, LIME, PAPER, PINK, PURPLE, RED, SAND, TEAL
from art.palette import YELLOW
from art.scenery import plants
from art.shapes import box, circle, ellipse, polygon
from art.story import effects


def _pole(paint):
    """The upper half of the crystal."""
    facets = (
        ([(0, -210), (-104, -124), (-136, 0), (-62, 0), (-48, -104)], paint.light),
        ([(0, -210), (104, -124), (136, 0), (62, 0), (48, -104)], paint.shade),
        ([(0, -210), (48, -104), (62, 0), (-62, 0), (-48, -104)], paint.base),
    )
    faces = "".join(inked(polygon(corners), colour, 4) for corners, colour in facets)
    ridge = line("M-104 -124L-48 -104H48L104 -124", width=4)
    return faces + ridge + line("M-136 0L-104 -124L0 -210L104 -124L136 0", INK, 9)


def stone():
    """A crystal with a red and a blue pole and a golden belt, 300 x 420 around the origin."""
    belt = solid("M-146 -26Q0 -2 146 -26V22Q0 46 -146 22Z", YELLOW, depth=7, outline=8)
    boss = solid(circle(0, 10, 56), CREAM, depth=7, outline=7)
    return (
        place(0, 0, _pole(BLUE), scale=(1, -1))
        + _pole(RED)
        + line("M-88 -100L-104 -44M-28 -166L-62 -136", PAPER, 10)
        + belt
        + boss
        + place(0, 10, icons.bolt(), scale=0.85)
    )


def shining():
    """The stone within its field."""
    loops = "M30 -200C300 -330 300 330 30 200M50 -190C220 -220 220 220 50 190"
    field = mirrored(line(loops, PAPER, 8, 0.9))
    sparkles = place(0, 0, effects.glitter(262, 6, 32), turn=10)
    return effects.glow(340, CREAM.light) + field + stone() + sparkles


def plinth():
    """Stands on a traffic island at the origin; its bowl is 300 above."""
    flutes = line("M-44 -220V-100M0 -220V-100M44 -220V-100", CREAM.shade, 12)
    studs = "".join(inked(circle(x, -270, 11), TEAL.base, 4) for x in (-80, -27, 27, 80))
    return (
        solid(ellipse(0, 6, 340, 66), CREAM, inked(ellipse(0, -6, 310, 46), LIME.base, 4))
        + mirrored(place(246, 0, plants.bush(GREEN, PINK.light), scale=0.9))
        + solid(box(0, -160, 170, 180), CREAM, flutes, depth=16)
        + solid(box(0, -68, 300, 52, 14), CREAM)
        + solid(box(0, -22, 440, 52, 14), SAND)
        + solid("M-150 -304H150Q136 -232 70 -228H-70Q-136 -232 -150 -304Z", YELLOW, studs)
    )


def getaway():
    """Zendo on his cloud at the origin, towing the stone in a bubble to his left."""
    bubble = (
        flat(circle(0, 0, 250), PURPLE.light, 0.55)
        + place(0, 0, stone(), turn=-16)
        + tube(circle(0, 0, 250), PINK.light, 10)
        + line("M-200 -80A215 215 0 0 1 -90 -196", PAPER, 18)
        + effects.glitter(290, 8, 38)
    )
    puffs = ((-130, 0, 0.8), (130, 0, 0.8), (0, 14, 1))
    cloud = (place(x, y, solid(billow(100, 52, 8), PINK), scale=size) for x, y, size in puffs)
    return (
        tube("M-170 0Q-230 -110 -330 -60", PINK.base, 10, 4)
        + place(-450, 20, bubble, scale=0.72)
        + cast.portrait("Zendo", Mood.HAPPY)
        + place(0, 296, *cloud)
    )
