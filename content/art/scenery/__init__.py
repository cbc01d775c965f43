"""The five stages: their roads from above and their landscapes from the side."""

from art.scenery import belkarra, calbrenn, dulmaro, ezzelby, ostrevant

STAGES = {
    "ostrevant": ostrevant,
    "belkarra": belkarra,
    "calbrenn": calbrenn,
    "dulmaro": dulmaro,
    "ezzelby": ezzelby,
}


def backdrop(name):
    """A stage's landscape for a 2208 x 1242 canvas. `vista.project` finds places on its road."""
    return STAGES[name.lower()].backdrop()
