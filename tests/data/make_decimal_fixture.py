#!/usr/bin/env python3
"""Writes decimal_fixture.txt: decimal texts and the exact fields of their nearest REAL.

    tests/data/make_decimal_fixture.py > tests/data/decimal_fixture.txt

REAL is the 80-bit extended format: a 64-bit significand with its integer bit, the smallest
subnormal 2^-16445, the smallest normal 2^-16382, the largest finite (2 - 2^-63) x 2^16383.
Every value is rounded here with exact rational arithmetic, to nearest with ties to even.

Each line holds a token of the number syntax and either "overflow" or the sign ("+" or "-"),
the biased exponent and the significand, both in hexadecimal. The texts are the hard ones:
exact midpoints between neighbouring values and texts just beside them, the subnormal and the
overflow thresholds, 19 to 255 significant digits, long runs of zeros and nines, exponents
near both ends of their range, and the carries and subnormal alignments of the one rounding that
the conversion shares with the software REAL's operations.
"""

import random
from fractions import Fraction

MIN_QUANTUM = -16445
MAX_BIASED = 0x7FFE
MAX_TOKEN = 255
MAX_EXPONENT = 4998


def nearest(value):
    """The fields (biased exponent, significand) of the nearest REAL to value >= 0, or None
    for an overflow."""
    if value == 0:
        return 0, 0
    n, d = value.numerator, value.denominator
    top = n.bit_length() - d.bit_length()  # 2^top <= value < 2^(top + 1)
    if (n << max(0, -top)) < (d << max(0, top)):
        top -= 1
    quantum = max(top - 63, MIN_QUANTUM)
    scaled = value / Fraction(2) ** quantum
    kept = scaled.numerator // scaled.denominator
    rest = scaled - kept
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and kept % 2 == 1):
        kept += 1
    if kept == 1 << 64:
        kept >>= 1
        quantum += 1
    biased = quantum + 16446 if kept >> 63 else 0
    if biased > MAX_BIASED:
        return None
    return biased, kept


def binary(q, k):
    """q x 2^k as a fraction."""
    return Fraction(q) * Fraction(2) ** k


def decimal_digits(value, limit=None):
    """(digits, exponent) with value = digits x 10^exponent exactly when the expansion ends
    within `limit` significant digits; otherwise the first `limit` digits, cut."""
    n, d = value.numerator, value.denominator
    exponent = 0
    while n // d >= 10 ** 40:
        d *= 10 ** 20
        exponent += 20
    while n // d >= 10:
        d *= 10
        exponent += 1
    while n < d:
        n *= 10
        exponent -= 1
    digits = ""
    while n != 0 and (limit is None or len(digits) < limit):
        digits += str(n // d)
        n = (n % d) * 10
    return digits, exponent - len(digits) + 1


class Texts:
    def __init__(self, seed):
        self.random = random.Random(seed)
        self.lines = []
        self.seen = set()

    def add(self, negative, digits, exponent):
        """A token for (-1)^negative x digits x 10^exponent in one of the syntax's forms."""
        token = self.token(negative, digits.lstrip("0") or "0", exponent)
        if token is None or token in self.seen:
            return
        self.seen.add(token)
        fields = nearest(Fraction(int(digits)) * Fraction(10) ** exponent)
        if fields is None:
            self.lines.append(f"{token} overflow")
        else:
            biased, significand = fields
            self.lines.append(f"{token} {'-' if negative else '+'} {biased:04x} {significand:016x}")

    def token(self, negative, digits, exponent):
        r = self.random
        sign = "-" if negative else r.choice(["", "", "+"])
        for _ in range(10):
            form = r.randrange(4)
            if form == 0:  # all digits before the point
                body, x = digits + r.choice(["", ".", ".0"]), exponent
            elif form == 1:  # d.ddd
                body, x = digits[0] + "." + digits[1:], exponent + len(digits) - 1
            elif form == 2:  # the point somewhere inside or before, with zeros
                cut = r.randrange(len(digits) + 1)
                zeros = "0" * r.randrange(3) if cut == 0 else ""
                body = digits[:cut] + "." + zeros + digits[cut:]
                x = exponent + len(digits) - cut + len(zeros)
            else:  # leading zeros, the point first
                zeros = "0" * r.randrange(1, 6)
                body, x = zeros + "." + digits, exponent + len(digits)
            if not -MAX_EXPONENT <= x <= MAX_EXPONENT:
                continue
            written = ""
            if x != 0 or r.randrange(3) == 0:
                written = r.choice("eE") + (str(x) if x < 0 or r.randrange(2) else "+" + str(x))
            text = sign + body + written
            if len(text) <= MAX_TOKEN:
                return text
        return None

    def around(self, value, negative, count):
        """value cut to `count` digits (just below it) and one unit of the last digit more (just
        above it); value itself too when it is written in full within the count."""
        digits, exponent = decimal_digits(value, count)
        whole, _ = decimal_digits(value, count + 1)
        if len(whole) <= count:  # exact: the value itself, and just below and above
            self.add(negative, digits, exponent)
            self.add(negative, digits + "1", exponent - 1)
            self.add(negative, str(int(digits) * 10 - 1), exponent - 1)
            return
        self.add(negative, digits, exponent)
        self.add(negative, str(int(digits) + 1), exponent)


def main():
    t = Texts(20260101)
    r = t.random

    # Exact midpoints between neighbouring values, short enough to be written in full, and
    # texts one unit beyond their last digit on either side.
    for _ in range(300):
        q = r.getrandbits(64) | 1 << 63
        k = r.randint(-64 - 110, 400)
        t.around(binary(2 * q + 1, k - 1), r.randrange(2) == 1, MAX_TOKEN - 12)
    # Midpoints anywhere in the range, cut to 20..240 digits: just below and just above.
    for _ in range(300):
        q = r.getrandbits(64) | 1 << 63
        k = r.randint(MIN_QUANTUM, 16320)
        t.around(binary(2 * q + 1, k - 1), r.randrange(2) == 1, r.randint(20, 240))

    # The bottom of the range: half the smallest subnormal (a tie that goes to zero), the
    # smallest subnormal, subnormal steps and midpoints, the largest subnormal, the midpoint
    # between it and the smallest normal, and the smallest normal.
    edges = [binary(1, MIN_QUANTUM - 1), binary(1, MIN_QUANTUM), binary(3, MIN_QUANTUM - 1),
             binary(2**63 - 1, MIN_QUANTUM), binary(2**64 - 1, MIN_QUANTUM - 1),
             binary(1, -16382), binary(2**64 + 1, -16382 - 64)]
    edges += [binary(2 * r.getrandbits(r.randint(1, 63)) + 1, MIN_QUANTUM - 1) for _ in range(40)]
    # The top: the largest finite value, its midpoint with 2^16384 (a tie that goes to the
    # even 2^16384, an overflow) and 2^16384 itself, one past.
    edges += [binary(2**64 - 1, 16320), binary(2**65 - 1, 16319), binary(1, 16384),
              binary(2**64 - 3, 16319)]
    for value in edges:
        for count in (19, 20, 21, 25, 40, 100, 200, 240):
            t.around(value, r.randrange(2) == 1, count)

    # 19 to 255 significant digits anywhere, and around 1.
    for _ in range(400):
        count = r.choice([19, 20, 21, r.randint(22, 60), r.randint(61, 255)])
        digits = str(r.randint(1, 9)) + "".join(r.choice("0123456789") for _ in range(count - 1))
        magnitude = r.choice([r.randint(-30, 30), r.randint(-4951, 4932)])
        t.add(r.randrange(2) == 1, digits, magnitude - count + 1)

    # Long runs of zeros and of nines.
    for _ in range(120):
        run = r.randint(18, 240)
        lead = str(r.randint(1, 9))
        magnitude = r.choice([r.randint(-25, 25), r.randint(-4951, 4932)])
        for digits in (lead + "0" * run + str(r.randint(1, 9)), lead + "9" * run,
                       "9" * run, lead + "0" * run, "9" * run + str(r.randint(0, 8))):
            if len(digits) <= 250:
                t.add(r.randrange(2) == 1, digits, magnitude - len(digits) + 1)

    # Large exponents at both ends of their range, with digits that bring the value back.
    for _ in range(100):
        digits = str(r.randint(1, 10**r.randint(1, 30)))
        t.add(r.randrange(2) == 1, digits, r.randint(4900, 4998) - len(digits) - r.randint(0, 80))
        t.add(r.randrange(2) == 1, digits, -r.randint(4900, 4998) + r.randint(0, 40))

    # The one rounding that the conversion shares with every operation of the software REAL, at
    # its carries and alignments: ties whose even neighbour lies above an all-ones significand,
    # so that rounding carries into the next binade, and the odd neighbour's tie beside them; and
    # a subnormal tie at each of the 63 widths of a subnormal significand, which the rounding
    # aligns to the grid by each shift from 1 to 63, with the tie of the all-ones significand of
    # that width, which carries into the next width (from the widest, into the smallest normal).
    for _ in range(60):
        k = r.randint(-64 - 110, 400)
        for q in (2**64 - 1, 2**64 - 2):
            t.around(binary(2 * q + 1, k - 1), r.randrange(2) == 1, MAX_TOKEN - 12)
        k = r.randint(MIN_QUANTUM + 1, 16319)
        t.around(binary(2**65 - 1, k - 1), r.randrange(2) == 1, r.randint(20, 240))
    for width in range(1, 64):
        q = r.getrandbits(width) | 1 << (width - 1)
        for odd in (2 * q + 1, 2 ** (width + 1) - 1):
            t.around(binary(odd, MIN_QUANTUM - 1), r.randrange(2) == 1, r.choice([21, 40, 100, 240]))

    print("# Generated by make_decimal_fixture.py: a token, then \"overflow\" or the sign, the biased")
    print("# exponent and the significand of its nearest REAL, in hexadecimal.")
    for line in t.lines:
        print(line)


if __name__ == "__main__":
    main()
