"""What every animal at a wheel has in common: poses, eyes, mouths and a seated body."""

from typing import NamedTuple

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cars.parts import both, detail, piece, rod
from art.palette import INK, PAPER, PINK, PLUM, YELLOW
from art.shapes import box, circle, ellipse, star


class Pose(NamedTuple):
    sway: int = 0  # -1 leans left, 1 right
    hurt: bool = False


REST = Pose()
IDLE_POSES = (REST, Pose(-1), Pose(1))
HIT_POSES = tuple(Pose(sway, hurt=True) for sway in (0, -1, 1))


def skull(shape, paint, *markings):
    return solid(shape, paint, *markings, depth=6, outline=5)


def ears(x, y, radius, paint, inside=PINK.base):
    return mirrored(
        detail(circle(x, y, radius), paint.base), flat(circle(x, y, radius * 0.5), inside)
    )


def eye(x, y, size, white):
    """A bead with a glint; `white` sets it in an eyeball, which dark fur needs."""
    ball = inked(ellipse(x, y, size * 1.45, size * 1.6), PAPER, 3) if white else ""
    return (
        ball
        + flat(ellipse(x, y, size * 0.9, size * 1.15), INK)
        + flat(circle(x - size * 0.3, y - size * 0.45, size * 0.4), PAPER)
    )


def eyes(x, y, size=7, hurt=False, white=False, lashes=INK):
    if hurt:
        return mirrored(line(f"M{x + 8} {y - 8}l-15 8l15 7", lashes, 5))
    return both(lambda side: eye(side * x, y, size, white))


def frown(x, y, length=22):
    """Eyebrows drawn down towards the nose."""
    return mirrored(line(f"M{x - length / 2} {y + 4}l{length} -9", INK, 6))


def cheeks(x, y):
    return mirrored(flat(ellipse(x, y, 8, 5.5), PINK.base, 0.85))


def nose(y, size=8, colour=INK):
    return flat(ellipse(0, y, size, size * 0.72), colour) + flat(
        ellipse(-size * 0.25, y - size * 0.25, size * 0.35, size * 0.2), PAPER, 0.8
    )


def smile(y, width=10):
    return line(f"M{-width} {y}q{width / 2} 7 {width} 0q{width / 2} 7 {width} 0", INK, 3.5)


def grin(y, width=11):
    return inked(f"M{-width} {y}H{width}a{width} {width} 0 0 1 {-2 * width} 0Z", PLUM.shade, 3) + (
        flat(ellipse(0, y + width * 0.62, width * 0.5, width * 0.28), PINK.base)
    )


def mouth(y, hurt, width=10):
    return inked(ellipse(0, y + 5, 8, 7), PLUM.shade, 3) if hurt else smile(y, width)


def nodding(pose, head):
    """The head bobs from side to side; a hit squashes it and shakes stars loose."""
    if not pose.hurt:
        return place(pose.sway * 2, -3 * abs(pose.sway), head, turn=pose.sway * 4)
    stars = both(
        lambda side: inked(star(side * 58, -46 + side * pose.sway * 9, 13, 6), YELLOW.base, 3)
    )
    return place(pose.sway * 5, 2, head, turn=pose.sway * 11, scale=(1.06, 0.94)) + stars


def seated(y, pose, head, clothes, fur, *markings, scale=1):
    """A driver with the head at (0, y), who holds on to the cockpit until a hit."""

    def arm(side):
        x, height = (66, 4) if pose.hurt else (56, 44)
        height += side * pose.sway * 4
        sleeve = rod(f"M{side * 30} 54Q{side * 50} 62 {side * x} {height}", clothes.base, 14)
        return sleeve + piece(circle(side * x, height, 11), fur)

    torso = piece(box(0, 50, 76, 48, 22), clothes, *markings)
    return place(0, y, both(arm), torso, nodding(pose, head), scale=scale)
