"""Everything else on the road, seen from above with the nose up and centred on the origin.

Whatever moves is drawn by a function of `beat`, which is -1 in its first frame and 1 in its second.
"""
