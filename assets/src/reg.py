"""The registry of drawing functions, by manifest name."""

REGISTRY = {}


def art(*names):
    def deco(fn):
        for nm in names:
            REGISTRY[nm] = fn
        return fn
    return deco
