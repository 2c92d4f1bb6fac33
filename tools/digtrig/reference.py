#!/usr/bin/env python3
"""Independent reference for the dig sine/cosine table: the same radian
values, sine and cosine at 300 bits with mpmath, rounded once to double.
Writes tests/world/digtrig_reference.txt (k, sin, cos as hex floats), which
the world tests compare with world/digtrig.inc.

    python3 tools/digtrig/reference.py > tests/world/digtrig_reference.txt
"""
import mpmath

mpmath.mp.prec = 300
DEG_TO_RAD = 0.017453292519943295
for k in range(2001):
    rad = float(8 * k) * DEG_TO_RAD  # IEEE double product, round to nearest
    x = mpmath.mpf(rad)
    print(k, float(mpmath.sin(x)).hex(), float(mpmath.cos(x)).hex())
