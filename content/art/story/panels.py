"""What happens in the comic. Each panel is drawn around the middle of its frame."""

from art import cars, cast, scenery
from art.brushes import flat, inked, lettering, line, mirrored, place, tube
from art.cast.face import Mood
from art.cast.figure import open_hand
from art.interface import icons
from art.palette import BLUE, CREAM, INK, ORANGE, PINK, PURPLE, RED, SKY, STEEL, TEAL, WHITE, YELLOW
from art.scenery import heavens, ostrevant
from art.scenery.vista import HORIZON, WIDTH
from art.shapes import box, circle
from art.story import brow, effects, lodestone, racers


def good_times():
    """The Great Lodestone powers every engine in the land."""
    pack = (
        ("Quillet", Mood.HAPPY, -520, 270, 0.46, -7),
        ("Pelko", Mood.HAPPY, 510, 270, 0.46, 7),
        ("Bolvane", Mood.HAPPY, -290, 556, 0.72, -4),
        ("Varno", Mood.HAPPY, 280, 556, 0.7, 5),
    )
    return (
        place(0, 130, brow.day(sun_y=-400))
        + place(0, 250, lodestone.plinth())
        + place(0, -280, lodestone.shining())
        + mirrored(effects.lightning((170, -190), (420, 0), 1.3))
        + racers.pack(pack, magnet=False)
    )


def scheme():
    """Zendo longs for a race worth watching."""
    wish = place(-48, 0, lodestone.stone(), scale=0.33, turn=-10)
    wish += place(58, 0, icons.flag(), scale=1.05)
    return (
        place(150, 40, effects.burst(PURPLE._replace(base=PURPLE.shade, light=PURPLE.base)))
        + place(170, 110, cast.portrait("Zendo"), scale=1.35)
        + place(-180, -135, effects.thought((130, 140), wish), scale=1.1)
    )


def theft():
    return (
        place(0, 210, brow.night(), scale=0.7)
        + place(200, -70, heavens.moon(), scale=1.9)
        + place(-260, 255, lodestone.plinth(), scale=0.42)
        + line("M-300 100Q-290 30 -230 -10M-255 104Q-246 60 -210 36", PINK.light, 8)
        + place(210, -40, lodestone.getaway(), scale=0.7, turn=8)
    )


def standstill():
    """Without the stone, every engine dies."""
    no_power = place(0, 0, icons.bolt(STEEL), scale=1.3)
    no_power += line(circle(0, 0, 80) + "M-56 -56L56 56", RED.base, 14)
    fumes = place(0, 0, effects.smoke(STEEL), turn=70, scale=0.7)
    return (
        place(0, 20, brow.night(), scale=0.8)
        + place(-540, -50, fumes)
        + place(510, -50, fumes, flip=True)
        + place(-390, 230, racers.parked("Quillet", Mood.WORRIED), scale=0.6, turn=-4)
        + place(370, 240, racers.parked("Kestra", Mood.WORRIED), scale=0.56, turn=4)
        + place(-40, 270, racers.parked("Bolvane", Mood.WORRIED), scale=0.8)
        + place(200, -185, effects.speech((-130, 110), no_power), scale=0.8)
    )


def outrage():
    culprit = place(0, 14, cast.head("Zendo", Mood.HAPPY), scale=0.55)
    return (
        effects.burst(RED)
        + effects.speed_lines(260, INK, 0.5)
        + place(290, 130, cast.portrait("Taveri", Mood.SURPRISED), scale=1.1, turn=8)
        + place(-220, 130, cast.portrait("Varno", Mood.ANGRY), scale=1.3, flip=True, turn=-5)
        + place(80, -140, effects.shout(culprit))
    )


def idea():
    return (
        place(-190, -110, effects.burst(YELLOW))
        + place(120, 70, cast.portrait("Morvo", Mood.HAPPY), scale=1.2, turn=4)
        + place(-230, -120, effects.shout(place(0, 4, effects.bulb())), scale=1.1)
    )


def workshop():
    """Morvo fits a magnet to the van."""
    surprise = lettering("!?", 0, 0, 150, RED.base)
    pegs = "".join(circle(x, y, 5) for x in range(-700, 701, 56) for y in range(-280, 150, 56))
    stock = (
        place(x, -200, icons.horseshoe(paint, 11), scale=0.5, turn=180)
        for x, paint in ((-480, RED), (-340, BLUE), (400, BLUE), (540, RED))
    )
    return (
        flat(circle(0, 0, WIDTH), TEAL.shade)
        + flat(pegs, INK, 0.25)
        + inked(box(0, 300, WIDTH, 260), CREAM.shade)
        + place(-90, 20, effects.glow(360, YELLOW.light))
        + "".join(stock)
        + place(-90, 262, racers.parked("Bolvane", Mood.SURPRISED, magnet=True), scale=0.84)
        + place(-90, 111, effects.glitter(76, 4, 26))
        + place(340, 50, cast.portrait("Morvo"), scale=0.8)
        + place(-450, 10, effects.speech((170, -30), surprise), scale=0.7)
    )


def pull():
    """Two hands, two magnets, and a van between them."""
    arm = tube("M0 40V260", ORANGE.base, 36) + open_hand(WHITE)
    hand = place(350, 150, arm, scale=2.1, turn=-14)
    sparks = effects.lightning((236, -22), (110, -50), 0.8)
    sparks += effects.lightning((236, 94), (110, 60), 0.8)
    return (
        place(-WIDTH / 2 * 0.53, -290, ostrevant.road()[0].body, scale=0.53)
        + effects.speed_lines(230)
        + place(-320, 36, icons.horseshoe(BLUE), turn=90, scale=0.85)
        + place(320, 36, icons.horseshoe(RED), turn=-90, scale=0.85)
        + place(0, 0, cars.assembled("Bolvane", 1), scale=1.25, turn=4)
        + mirrored(sparks, hand)
    )


def resolve():
    """It works."""
    return (
        effects.burst(SKY)
        + effects.speed_lines(250)
        + place(-270, 130, cast.portrait("Morvo", Mood.HAPPY), scale=0.95, flip=True, turn=-8)
        + place(200, 110, cast.portrait("Bolvane", Mood.HAPPY), scale=1.3, turn=5)
        + place(-90, -190, effects.shout(place(0, 0, icons.flag(), scale=1.3)), scale=0.7)
    )


def chase():
    pack = (
        ("Kestra", Mood.ANGRY, -215, 190, 0.4, -2),
        ("Vostrel", Mood.ANGRY, 215, 190, 0.4, 5),
        ("Quillet", Mood.NEUTRAL, -490, 210, 0.42, -8),
        ("Pelko", Mood.HAPPY, 490, 210, 0.42, 8),
        ("Varno", Mood.ANGRY, -410, 560, 0.58, -9),
        ("Taveri", Mood.ANGRY, 410, 560, 0.58, 10),
        ("Bolvane", Mood.ANGRY, 0, 570, 0.9, -4),
    )
    return (
        place(-WIDTH / 2, 60 - HORIZON, scenery.backdrop("Calbrenn"))
        + place(0, 100, effects.speed_lines(480, opacity=0.5))
        + racers.pack(pack)
        + place(260, -350, lodestone.getaway(), scale=0.72, turn=8)
    )
