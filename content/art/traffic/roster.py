"""The traffic's sheet: which frames each kind has, and on what canvas."""

from art.canvas import Picture, Sheet, centred
from art.cars.parts import magnet
from art.palette import BLUE
from art.traffic import commuters, enchanted, fighters, heavies, menaces, walkers


def _beats(draw, **options):
    return [draw(beat, **options) for beat in (-1, 1)]


def _series():
    """Rows of the name before the frame's number, the canvas and the frames."""
    cut = [fighters.ardley(0, swing) for swing in (-48, 0, 48)]
    walk = [walkers.mossback(stride) for stride in (0, 1, 0, -1)]
    return (
        ("tuffet_", 150, 210, _beats(commuters.tuffet)),
        ("flitter_", 140, 140, _beats(enchanted.flitter)),
        ("haulm_", 190, 400, _beats(heavies.haulm)),
        ("dabble_", 130, 160, _beats(walkers.dabble)),
        ("dabble_cross_", 130, 160, _beats(walkers.dabble, crossing=True)),
        ("pip_", 90, 100, _beats(walkers.pip)),
        ("pip_cross_", 90, 100, _beats(walkers.pip, crossing=True)),
        ("brindle_", 185, 380, _beats(heavies.brindle)),
        ("tubbs_", 165, 260, _beats(commuters.tubbs)),
        ("trailer_", 155, 200, _beats(commuters.trailer)),
        ("skitter_", 110, 200, _beats(commuters.skitter)),
        ("skitter_cross_", 110, 200, _beats(commuters.skitter, swerving=True)),
        ("mossback_", 160, 190, [*walk, walkers.mossback_tucked_in()]),
        ("gullet_", 190, 190, [menaces.gullet_lurking(), menaces.gullet_gaping(), menaces.burp()]),
        ("gorra_", 190, 190, [menaces.gorra()]),
        ("gorra_obj", 64, 64, [magnet(0, 0, 1, 25), magnet(0, 0, 0.85, -25, BLUE)]),
        ("tinka_", 160, 200, _beats(fighters.tinka)),
        ("ardley_", 170, 300, _beats(fighters.ardley)),
        ("ardley_cross_", 170, 300, cut),
        ("fumo_", 170, 220, _beats(commuters.fumo)),
        ("fumo_obj", 280, 300, [commuters.stink()]),
        ("pincer_", 400, 420, _beats(heavies.pincer)),
        ("pincer_obj", 200, 160, [heavies.steam(step) for step in range(3)]),
        ("lumen_", 250, 250, _beats(menaces.lumen)),
        ("lumen_obj", 300, 190, [menaces.lumen_glow()]),
        ("shimmer_", 170, 190, _beats(menaces.shimmer)),
        ("cinder_", 160, 320, _beats(fighters.cinder)),
        ("paperkin_", 140, 190, _beats(enchanted.paperkin)),
        ("dicer_", 140, 140, _beats(enchanted.dicer)),
        ("puffling_", 140, 140, _beats(enchanted.puffling)),
    )


def outputs():
    frames = {
        f"{name}{number}.png": centred(width, height, elements)
        for name, width, height, series in _series()
        for number, elements in enumerate(series, 1)
    }
    yield Sheet("imgs/traffic.plist", frames)
    yield Picture("imgs/boulder.png", centred(150, 150, menaces.boulder()))
