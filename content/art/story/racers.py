"""The drivers in their cars, from the front. A car is about 480 wide and stands on the origin."""

from art import cast
from art.brushes import flat, inked, line, mirrored, place, solid, tube
from art.cast.figure import ball, fist
from art.interface import icons
from art.palette import BLUE, BROWN, CLAY, COAL, CREAM, GREEN, INK, NAVY, ORANGE, PAPER, PINK
from art.palette import PLUM, PURPLE, RED, SAND, SKY, SLATE, STEEL, TEAL, WHITE, YELLOW
from art.shapes import box, circle, ellipse, polygon, star, symmetric
from art.story import effects


def _tyres(x, width=92, height=150):
    treads = "".join(
        f"M{x - width * 0.3} {-y}l{width * 0.3} 10l{width * 0.3} -10" for y in range(30, height, 28)
    )
    tyre = solid(box(x, -height / 2, width, height, 32), COAL, line(treads, INK, 5), depth=8)
    return flat(box(0, -62, 2 * x, 44), INK) + mirrored(tyre)


def _lamps(x, y, radius=34):
    glass = inked(circle(0, 0, radius * 0.72), YELLOW.light, 4)
    lamp = ball(0, 0, radius, STEEL) + glass + flat(star(-3, -3, radius * 0.6, 6, 4), PAPER)
    return place(-x, y, lamp) + place(x, y, lamp)


def _bumper(width, y=-66, paint=STEEL, markings=""):
    return solid(box(0, y, width, 44, 22), paint, markings, depth=8)


def _grille(y, width, height):
    bars = "".join(f"M{x} {y - height}v{2 * height}" for x in range(-96, 97, 24))
    return solid(box(0, y, width, height, 24), NAVY, line(bars, STEEL.light, 8), depth=3)


def _cockpit(shirt, glove, screen=150):
    """Shoulders and hands at the wheel, behind a low windscreen."""
    glass = polygon([(-screen, -230), (18 - screen, -306), (screen - 18, -306), (screen, -230)], 22)
    glints = line(f"M{34 - screen} -252l24 -36m4 36l14 -20", PAPER, 7)
    shoulders = solid(box(0, -270, 220, 160, 62), shirt)
    wheel = tube(ellipse(0, -244, 72, 52), COAL.base, 12, 5)
    hands = mirrored(place(66, -276, fist(glove), turn=-20, scale=0.9))
    windscreen = flat(glass, SKY.base, 0.5) + glints + tube(glass, PAPER, 6, 4)
    return shoulders, wheel + hands + windscreen


def _van():
    load = solid(box(0, -310, 390, 240, 56), BLUE, inked(box(0, -300, 324, 190, 36), NAVY.base))
    mirrors = mirrored(tube("M190 -240L232 -272", STEEL.base, 8, 4), ball(238, -284, 26, RED))
    shape = "M-160 -250H160Q204 -246 212 -180L216 -96Q216 -64 180 -64H-180Q-216 -64 -216 -96"
    shape += "L-212 -180Q-204 -246 -160 -250Z"
    vee = inked("M-130 -256Q-90 -130 0 -90Q90 -130 130 -256Z", WHITE.base, 5)
    nose = solid(shape, BLUE, vee, depth=16) + _lamps(146, -150, 42) + _bumper(470)
    return _tyres(178) + mirrors + load, _cockpit(SLATE, COAL, 176), nose


def _roadster():
    pipes = mirrored(tube("M150 -170Q206 -200 214 -310", STEEL.light, 24))
    jets = mirrored(place(216, -334, _flame(), turn=8, scale=0.7))
    flames = "M-200 -60V-160L-140 -130L-132 -206L-84 -160L-56 -230L0 -170L56 -230L84 -160"
    flames += "L132 -206L140 -130L200 -160V-60Z"
    paintwork = flat(flames, ORANGE.base) + place(0, 24, flat(flames, YELLOW.base))
    shape = "M-110 -246H110Q170 -236 178 -150Q180 -60 130 -56H-130Q-180 -60 -178 -150"
    shape += "Q-170 -236 -110 -246Z"
    nose = solid(shape, RED, paintwork) + _grille(-96, 170, 56) + _lamps(132, -124)
    back = jets + pipes + _tyres(204, 112, 184)
    return back, _cockpit(RED, BROWN, 136), nose + _bumper(340, -52)


def _boat_tail():
    guard = "M128 -90Q124 -186 182 -186Q240 -186 234 -104Q180 -130 128 -90Z"
    stripe = flat(box(0, -200, 60, 120), CREAM.base)
    shape = "M0 -256Q136 -256 140 -150Q136 -50 0 -46Q-136 -50 -140 -150Q-136 -256 0 -256Z"
    nose = solid(shape, GREEN, stripe, depth=14) + _grille(-108, 120, 90) + _lamps(122, -166)
    return _tyres(182, 66) + mirrored(solid(guard, GREEN)), _cockpit(GREEN, CREAM, 116), nose


def _bubble():
    eye = inked(circle(104, -176, 44), PAPER) + flat(circle(98, -172, 25), INK)
    eye += flat(circle(90, -182, 9), PAPER) + flat(ellipse(160, -118, 26, 15), PINK.base)
    smile = inked("M-56 -108Q0 -92 56 -108Q44 -62 0 -62Q-44 -62 -56 -108Z", RED.shade)
    nose = solid(box(0, -148, 450, 216, 108), TEAL, mirrored(eye), smile, depth=16)
    back = _tyres(150) + solid(ellipse(0, -240, 196, 110), TEAL)
    return back, _cockpit(WHITE, CLAY), nose


def _flame():
    tongue = "M-30 20Q-52 -30 -22 -70L-10 -44Q-6 -92 16 -120Q56 -40 30 20Z"
    return inked(tongue, ORANGE.base) + place(0, 6, flat(tongue, YELLOW.light), scale=0.55)


def _sled():
    booster = (
        place(190, -190, _flame(), turn=34, scale=1.3)
        + tube("M90 -90L140 -16", STEEL.base, 14)
        + tube("M150 -8Q176 -6 178 -44", STEEL.light, 20)
        + ball(160, -150, 62, RED)
        + ball(160, -146, 32, WHITE)
    )
    rings = inked(circle(0, -140, 76), CREAM.base, 5)
    return mirrored(booster), _cockpit(ORANGE, CREAM, 108), ball(0, -150, 122, ORANGE, rings)


def _coupe():
    wing = "M140 -200Q200 -370 330 -360Q300 -310 336 -264Q280 -266 282 -200Q230 -216 190 -140Z"
    ribs = line("M160 -190L320 -350M160 -190L330 -266M160 -190L280 -204", PLUM.shade, 5)
    slit = inked("M76 -124L176 -168Q180 -112 130 -110Z", YELLOW.light, 5)
    fang = inked("M26 -82L42 -44L58 -82Z", PAPER, 4)
    shape = polygon(symmetric([(140, -246), (214, -160), (196, -56)]), 30)
    nose = solid(shape, PURPLE, flat("M-90 -250L0 -110L90 -250Z", NAVY.shade), mirrored(slit))
    back = mirrored(solid(wing, PLUM, ribs)) + _tyres(176)
    return back, _cockpit(NAVY, WHITE), nose + _bumper(400, -74, NAVY) + mirrored(fang)


def _lorry():
    rocks = mirrored(ball(184, -418, 50, SLATE), ball(124, -444, 50, SAND))
    tipper = solid(polygon([(-256, -420), (256, -420), (220, -190), (-220, -190)], 20), ORANGE)
    chevrons = line("".join(f"M{x} -30l50 -70" for x in range(-280, 260, 76)), INK, 28)
    nose = solid(box(0, -160, 440, 184, 34), YELLOW, depth=16) + _grille(-136, 210, 76)
    nose += _lamps(164, -166, 38) + _bumper(510, -66, YELLOW, chevrons)
    return _tyres(196, 112, 170) + rocks + tipper, _cockpit(ORANGE, STEEL, 190), nose


# How each car is drawn, and the height at which Morvo fits its magnet.
_CARS = {
    "Bolvane": (_van, -180),
    "Varno": (_roadster, -186),
    "Quillet": (_boat_tail, -200),
    "Pelko": (_bubble, -180),
    "Taveri": (_sled, -138),
    "Vostrel": (_coupe, -186),
    "Kestra": (_lorry, -208),
}


def _car(name, face, magnet):
    draw, magnet_y = _CARS[name]
    back, (shoulders, controls), nose = draw()
    driver = shoulders + place(6, -424, cast.head(name, face)) + controls
    badge = place(0, magnet_y, icons.horseshoe(outline=13), scale=0.42)
    return back + driver + nose + (badge if magnet else "")


def parked(name, face, magnet=False):
    return flat(ellipse(0, -4, 270, 34), INK, 0.28) + _car(name, face, magnet)


def _racing(name, face, lean, magnet):
    """Off the ground in a cloud of dust, leaning by `lean` degrees."""
    dust = mirrored(place(226, -50, effects.smoke(), turn=-24, scale=0.85))
    lift = 22 + 3.4 * abs(lean)
    body = place(0, -lift, _car(name, face, magnet), turn=lean)
    return flat(ellipse(0, -4, 250, 30), INK, 0.28) + dust + body


def pack(entries, magnet=True):
    """Racing cars from back to front, each as (driver, face, x, y, scale, lean)."""
    return "".join(
        place(x, y, _racing(name, face, lean, magnet), scale=scale)
        for name, face, x, y, scale, lean in entries
    )
