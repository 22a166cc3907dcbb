#!/usr/bin/env python3
"""Writes a file of reals for bench/reals: a realistic mix of what contestants' outputs hold.

    bench/make_reals.py COUNT PATH

Short decimals such as 123.456, integers, values of 15 to 20 significant digits, and some
with exponents, a quarter of them negative, ten to a line. Always the same file for a count.
"""

import random
import sys


def short_decimal(r):
    return f"{r.randint(0, 10**r.randint(1, 6))}.{r.randint(0, 10**r.randint(1, 6) - 1)}"


def integer(r):
    return str(r.randint(0, 10**r.randint(1, 10)))


def long_value(r):
    digits = r.randint(15, 20)
    text = str(r.randint(10 ** (digits - 1), 10**digits - 1))
    point = r.randint(1, digits)
    return text[:point] + "." + text[point:]


def with_exponent(r):
    mantissa = str(r.randint(1, 10 ** r.randint(1, 17)))
    return f"{mantissa[0]}.{mantissa[1:] or '0'}e{r.randint(-300, 300)}"


KINDS = [(short_decimal, 40), (integer, 20), (long_value, 30), (with_exponent, 10)]


def main():
    count, path = int(sys.argv[1]), sys.argv[2]
    r = random.Random(12345)
    makers = [maker for maker, weight in KINDS for _ in range(weight)]
    with open(path, "w") as out:
        line = []
        for i in range(count):
            text = r.choice(makers)(r)
            line.append("-" + text if r.randrange(4) == 0 else text)
            if len(line) == 10 or i == count - 1:
                out.write(" ".join(line) + "\n")
                line = []


if __name__ == "__main__":
    main()
