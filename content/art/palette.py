"""The one palette of the game.

Every channel is a multiple of 0x11, so the colours survive 16-bit textures unchanged.
"""

from typing import NamedTuple


class Paint(NamedTuple):
    """A flat colour with its one shade and its one highlight."""

    base: str
    shade: str
    light: str


INK = "#332244"
PAPER = "#ffffff"

RED = Paint("#ee4444", "#bb2244", "#ff8877")
ORANGE = Paint("#ff9933", "#dd6622", "#ffcc66")
YELLOW = Paint("#ffdd44", "#eeaa22", "#ffffaa")
LIME = Paint("#aadd55", "#77bb44", "#ddff88")
GREEN = Paint("#55bb55", "#338855", "#99dd77")
PINE = Paint("#227766", "#225555", "#449977")
TEAL = Paint("#33ccbb", "#229999", "#88eedd")
SKY = Paint("#88ddff", "#55aaee", "#cceeff")
BLUE = Paint("#4488ee", "#3355bb", "#77bbff")
NAVY = Paint("#334488", "#222266", "#5566aa")
PURPLE = Paint("#9966dd", "#6644aa", "#cc99ff")
PLUM = Paint("#774477", "#553366", "#aa6699")
PINK = Paint("#ff99bb", "#dd6699", "#ffccdd")
PEACH = Paint("#ffccaa", "#ee9988", "#ffeedd")
CREAM = Paint("#ffeecc", "#eecc99", "#ffffee")
SAND = Paint("#eebb77", "#cc9955", "#ffddaa")
CLAY = Paint("#dd7755", "#aa5544", "#eeaa77")
BROWN = Paint("#aa7744", "#775533", "#cc9966")
BARK = Paint("#775544", "#554444", "#997755")
WHITE = Paint("#eeeeff", "#ccccdd", "#ffffff")
STEEL = Paint("#aabbcc", "#8888aa", "#ddeeee")
SLATE = Paint("#777799", "#555577", "#9999bb")
COAL = Paint("#555566", "#444455", "#777788")
