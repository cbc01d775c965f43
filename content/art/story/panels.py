"""What happens in the comic. Each panel is drawn around the middle of its frame."""

from art import cars, cast, scenery
from art.brushes import flat, lettering, line, mirrored, place, tube
from art.cast.face import Mood
from art.cast.figure import open_hand
from art.interface import icons
from art.palette import BLUE, CREAM, INK, NAVY, ORANGE, PAPER, PURPLE, RED, SKY, SLATE, STEEL
from art.palette import TEAL, WHITE, YELLOW
from art.scenery import ostrevant
from art.scenery.vista import HORIZON, WIDTH
from art.shapes import box, circle, star
from art.story import effects, lodestone, racers


def _landscape(stage, horizon, scale):
    return place(-WIDTH / 2 * scale, horizon - HORIZON * scale, scenery.backdrop(stage), scale=scale)


def _gloom(opacity):
    return flat(circle(0, 0, WIDTH), NAVY.shade, opacity)


def good_times():
    """The Great Lodestone powers every engine in the land."""
    return (
        _landscape("Ostrevant", 70, 1)
        + place(0, -270, effects.rays(PAPER, 0.25))
        + place(0, 250, lodestone.plinth())
        + place(0, -270, lodestone.shining(), scale=0.95)
        + effects.lightning((-190, -170), (-400, 20))
        + effects.lightning((190, -170), (400, 20))
        + place(-520, 290, racers.racing("Quillet", lean=-6, magnet=False), scale=0.46)
        + place(520, 290, racers.racing("Pelko", lean=6, magnet=False), scale=0.46)
        + place(-290, 550, racers.racing("Bolvane", lean=-4, magnet=False), scale=0.76)
        + place(290, 550, racers.racing("Varno", lean=5, magnet=False), scale=0.72)
    )


def scheme():
    """Zendo longs for a race worth watching."""
    wish = place(-48, 0, lodestone.stone(), scale=0.33, turn=-10)
    wish += place(58, 0, icons.flag(), scale=1.05)
    return (
        place(150, 40, effects.burst(PURPLE._replace(base=PURPLE.shade, light=PURPLE.base)))
        + place(150, 110, cast.portrait("Zendo"), scale=1.35)
        + place(-200, -140, effects.thought((130, 140), wish), scale=1.1)
    )


def theft():
    return (
        _landscape("Ostrevant", 130, 0.62)
        + _gloom(0.5)
        + place(30, -70, effects.speed_lines(280, opacity=0.5))
        + place(-270, 270, lodestone.plinth(), scale=0.5)
        + place(-200, 90, effects.smoke(WHITE), turn=140, scale=0.6)
        + place(210, -40, lodestone.getaway(), scale=0.68, turn=-10)
    )


def standstill():
    """Without the stone, every engine dies."""
    no_power = place(0, 0, icons.bolt(STEEL), scale=1.3)
    no_power += line(circle(0, 0, 80) + "M-56 -56L56 56", RED.base, 14)
    fumes = place(0, 0, effects.smoke(SLATE), turn=-70, scale=0.7)
    return (
        _landscape("Ostrevant", -10, 0.7)
        + _gloom(0.45)
        + place(-500, 10, fumes)
        + place(500, 0, fumes)
        + place(-400, 220, racers.parked("Quillet", Mood.WORRIED), scale=0.6, turn=-4)
        + place(390, 220, racers.parked("Pelko", Mood.WORRIED), scale=0.6, turn=4)
        + place(-40, 270, racers.parked("Bolvane", Mood.WORRIED), scale=0.8)
        + place(220, -180, effects.speech((-130, 110), no_power), scale=0.8)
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
    pegs = "".join(circle(x, y, 5) for x in range(-700, 701, 56) for y in range(-280, 150, 56))
    stock = (
        place(x, -200, icons.horseshoe(paint, 11), scale=0.5, turn=180)
        for x, paint in ((-480, RED), (-340, BLUE), (400, BLUE), (540, RED))
    )
    return (
        flat(circle(0, 0, WIDTH), TEAL.shade)
        + flat(pegs, INK, 0.25)
        + tube(box(0, 300, WIDTH, 260), CREAM.shade, 8, 3)
        + flat(box(0, 300, WIDTH, 260), CREAM.shade)
        + "".join(stock)
        + place(-90, 20, effects.glow(360, YELLOW.light))
        + place(-90, 262, racers.parked("Bolvane", Mood.SURPRISED, magnet=True), scale=0.88)
        + place(-90, 104, effects.glitter(96, 6, 28))
        + place(340, 50, cast.portrait("Morvo"), scale=0.8)
        + place(-450, 10, effects.speech((170, -30), lettering("!?", 0, 0, 150, RED.base)), scale=0.7)
    )


def pull():
    """Two hands, two magnets, and a van between them."""
    hand = place(340, 170, tube("M0 30V260", ORANGE.base, 36), open_hand(WHITE), scale=2.1, turn=-14)
    sparks = effects.lightning((250, -20), (105, -50), 12, 3)
    sparks += effects.lightning((250, 90), (105, 50), 12, 3)
    road = ostrevant.road()[0]
    return (
        place(-WIDTH * 0.25, -290, getattr(road, "body", road), scale=(0.5, 0.54))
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
        + place(-250, 110, cast.portrait("Morvo", Mood.HAPPY), scale=0.95, flip=True, turn=-8)
        + place(170, 110, cast.portrait("Bolvane", Mood.HAPPY), scale=1.3, turn=5)
        + place(-90, -190, effects.shout(place(0, 0, icons.flag(), scale=1.3)), scale=0.7)
    )


def chase():
    pack = (
        ("Kestra", Mood.ANGRY, -170, 200, 0.42, -2),
        ("Vostrel", Mood.ANGRY, 170, 200, 0.42, 5),
        ("Quillet", Mood.NEUTRAL, -450, 260, 0.46, -8),
        ("Pelko", Mood.HAPPY, 470, 260, 0.46, 8),
        ("Varno", Mood.ANGRY, -410, 500, 0.62, -9),
        ("Taveri", Mood.ANGRY, 420, 500, 0.62, 10),
        ("Bolvane", Mood.ANGRY, 0, 570, 0.9, -4),
    )
    return (
        _landscape("Calbrenn", 60, 1)
        + place(0, 100, effects.speed_lines(480, opacity=0.5))
        + racers.pack(pack)
        + place(280, -350, lodestone.getaway(), scale=0.72, turn=8)
    )
