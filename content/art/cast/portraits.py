"""The sheets of portraits, and of the shadows that stand in for locked drivers."""

from art.brushes import lettering, place
from art.canvas import Sheet, centred
from art.cast import DRIVERS, FIGURES, PORTRAIT_SIZE
from art.cast.face import Mood
from art.palette import INK, SLATE

_FACE_RISE = 50  # the game centres a face this far above the middle of the body


def _shadow(figure):
    silhouette = (
        f'<filter id="silhouette"><feFlood flood-color="{INK}"/>'
        '<feComposite in2="SourceAlpha" operator="in"/></filter>'
        f'<g filter="url(#silhouette)">{figure.whole(Mood.NEUTRAL)}</g>'
    )
    mark = lettering("?", *figure.head_at, 170, SLATE.base, outline=0)
    return centred(*PORTRAIT_SIZE, silhouette, mark)


def outputs():
    frames = {}
    for name, figure in FIGURES.items():
        frames[f"{name}_c.png"] = centred(*PORTRAIT_SIZE, figure.faceless())
        for mood in Mood:
            features = place(0, _FACE_RISE, figure.features(mood))
            frames[f"{name}_f{mood.value}.png"] = centred(*PORTRAIT_SIZE, features)
    yield Sheet("charaAndScene/Character.plist", frames)
    shadows = {f"{name}_shadow.png": _shadow(figure) for name, figure in DRIVERS.items()}
    yield Sheet("charaAndScene/character_shadow.plist", shadows)
