"""Every picture of the game, composed as SVG.

A module anywhere below this package that defines `outputs()` is baked: the function yields
`Picture` and `Sheet` objects (see `art.canvas`).
"""
