"""Fits rectangles into as small a sheet as it can find."""

WIDTH_STEP = 32


def pack(sizes, limit):
    """Returns the sheet's size and the top left corner of each rectangle, or None if they do not
    fit into a square of the limit."""
    widest = max(width for width, _ in sizes)
    widths = range(limit, widest - 1, -WIDTH_STEP)
    packings = (_pack_into(sizes, width) for width in widths)
    fitting = [(size, corners) for size, corners in packings if size[1] <= limit]
    return min(fitting, key=lambda packing: packing[0][0] * packing[0][1], default=None)


def _pack_into(sizes, sheet_width):
    """Tallest first, each rectangle goes to the highest place on the skyline of those before."""
    skyline = [(0, sheet_width, 0)]  # left, right and first free row of each stretch
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        y, x = min(
            (max(row for left, right, row in skyline if left < x + width and right > x), x)
            for x, _, _ in skyline
            if x + width <= sheet_width
        )
        corners[index] = (x, y)
        before = [(left, min(right, x), row) for left, right, row in skyline if left < x]
        end = x + width
        after = [(max(left, end), right, row) for left, right, row in skyline if right > end]
        skyline = [*before, (x, end, y + height), *after]
    used_width = max(x + width for (x, _), (width, _) in zip(corners, sizes))
    return (used_width, max(row for _, _, row in skyline)), corners
