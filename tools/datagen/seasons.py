#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# -*- coding: utf-8 -*-
"""Season data generator for Vauhtipomo.

Writes, for every starting season of the game,

    data/data{Y}.444   teams, people, suppliers, car levels, calendar weeks, rules
    data/rata{Y}.444   the 30 tracks (17 raced this season, 13 spare venues)
    data/stat{Y}.444   the all-time top-20 tables before the season

The teams, their principals, designers, suppliers and sponsors, and the track
calendars are hand-authored below.  The drivers and the race-by-race history
from 1950 on are replayed with fixed-seed generators (one stream per season),
so every career total, team total and all-time table agrees with the others,
and a driver keeps his id in every file he appears in.

Run from the repository root (or anywhere):

    python3 tools/datagen/seasons.py

The output is byte-for-byte reproducible.  After writing, the files are read
back and checked; any problem aborts with a non-zero exit status.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT_DIR = os.path.join(ROOT, 'data')

# The starting years the program offers (StartingYears in src/files/DataLoader.h); the game's
# --check-data reads every one of them from data/, so a year missing here is caught there.
SEASONS = (1982, 1988, 1992, 2000, 2001, 2002, 2003)
FIRST_SEASON = 1950
SEED = 19500513

# Countries a driver may come from (the game's own list).
NATIONALITIES = (
    'Suomi', 'Ruotsi', 'Norja', 'Tanska', 'Saksa', 'Itävalta', 'Sveitsi',
    'Liechtenstein', 'Ranska', 'Belgia', 'Monaco', 'Luxemburg', 'Italia',
    'San Marino', 'Espanja', 'Argentiina', 'Meksiko', 'Kolumbia', 'Venezuela',
    'Chile', 'Uruguay', 'Brasilia', 'Portugali', 'Iso-Britannia', 'Irlanti',
    'Yhdysvallat', 'Kanada', 'Australia', 'Uusi-Seelanti', 'Etelä-Afrikka',
    'Japani', 'Puola', 'Tšekki', 'Slovakia', 'Kroatia', 'Slovenia',
)


# ---------------------------------------------------------------------------
# Small helpers
# ---------------------------------------------------------------------------

def lerp(points, t):
    """Piecewise-linear value of keyframes [(t, v), ...] at t (held at ends)."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def round_to(v, step):
    """Round half up to a multiple of step (step is 1, 0.5, 0.1, 0.05 ...)."""
    n = int(v / step + 0.5) if v >= 0 else -int(-v / step + 0.5)
    return n * step


def iround(v):
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def num(v, decimals=4):
    """Decimal text with '.' as point, no trailing zeros."""
    s = '%.*f' % (decimals, v)
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s in ('-0', ''):
        s = '0'
    return s


def stint(stints, year):
    """The (from, to, value) entry covering year, or None."""
    for entry in stints:
        if entry[0] <= year <= entry[1]:
            return entry
    return None


def years_left(to_year, year, key='', kind=''):
    """Contract years left, counting down to the end of a deal (1..3).

    Deals still running after the last season end somewhere in 2004..2006,
    so that the current contracts do not all run out in the same year.
    """
    if to_year >= 2004:
        to_year = 2005 + int(jitter(key, 0, kind) * 2)
    return (to_year - year) % 3 + 1


def jitter(key, year, salt):
    """A small deterministic wobble in {-0.5, 0, +0.5}."""
    h = 2166136261
    for ch in '%s/%d/%s' % (key, year, salt):
        h = ((h ^ ord(ch)) * 16777619) & 0xffffffff
    h ^= h >> 15
    h = (h * 2246822519) & 0xffffffff
    h ^= h >> 13
    return (h % 3 - 1) * 0.5


class Rng(object):
    """Fixed-seed generator using plain arithmetic only (no libm calls)."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def u(self):
        return self.r.random()

    def range(self, a, b):
        return a + (b - a) * self.u()

    def int(self, a, b):
        return a + int(self.u() * (b - a + 1))

    def normal(self):
        # Sum of four uniforms, scaled to unit variance.
        return (self.u() + self.u() + self.u() + self.u() - 2.0) * 1.7320508075688772

    def weighted(self, items):
        total = 0.0
        for _, w in items:
            total += w
        x = self.u() * total
        for k, w in items:
            x -= w
            if x < 0:
                return k
        return items[-1][0]


# ---------------------------------------------------------------------------
# Teams (franchises).  Strength keyframes are on a 10..20 scale; "1984" means
# the start of the 1984 season, "1991.5" its middle.  The data files show the
# car as it stands at the start of the season; races use the in-season value.
# ---------------------------------------------------------------------------

FRANCHISES = [
    dict(key='corsaro', nat='Italia', names=[(1950, 'Corsaro')], first=1950, last=1958,
         strength=[(1950, 18.6), (1951, 18.4), (1952, 16.8), (1954, 15.5), (1956, 14.5), (1958, 13.0)]),
    dict(key='sauveterre', nat='Ranska', names=[(1950, 'Sauveterre')], first=1950, last=1961,
         strength=[(1950, 15.5), (1952, 15.0), (1954, 16.0), (1956, 15.0), (1958, 14.0), (1961, 12.5)]),
    dict(key='castellana', nat='Italia', names=[(1950, 'Castellana')], first=1950, last=2003,
         strength=[(1950, 17.0), (1951, 17.6), (1952, 18.8), (1953, 18.6), (1954, 17.0), (1956, 18.3),
                   (1957, 17.0), (1958, 17.0), (1960, 16.5), (1961, 18.9), (1962, 16.5), (1964, 18.2),
                   (1965, 17.0), (1967, 16.0), (1970, 17.2), (1972, 16.5), (1974, 17.8), (1975, 18.9),
                   (1977, 18.6), (1978, 17.5), (1979, 17.8), (1980, 15.5), (1981, 16.5), (1982, 18.0),
                   (1983, 18.6), (1984, 17.3), (1986, 16.5), (1988, 17.0), (1990, 17.8), (1991, 17.0),
                   (1992, 15.8), (1994, 16.5), (1996, 17.2), (1998, 18.2), (1999, 18.4), (2000, 18.8),
                   (2000.3, 19.4), (2001, 19.4), (2001.5, 19.4), (2002, 19.4), (2002.5, 18.4), (2003, 18.5)],
         rel=0.3, shape=(0.0, 0.5, 0.0, -0.5), pref='Italia', pref_bonus=0.5),
    dict(key='stanmore', nat='Iso-Britannia', names=[(1950, 'Stanmore')], first=1950, last=1957,
         strength=[(1950, 13.5), (1953, 14.5), (1957, 12.5)]),
    dict(key='pellegrina', nat='Italia', names=[(1951, 'Pellegrina')], first=1951, last=1960,
         strength=[(1951, 13.5), (1954, 15.5), (1956, 17.5), (1957, 18.5), (1958, 16.0), (1960, 13.5)]),
    dict(key='rheinwerk', nat='Saksa', names=[(1954, 'Rheinwerk')], first=1954, last=1957,
         strength=[(1954, 19.2), (1955, 19.3), (1956, 17.0), (1957, 15.5)]),
    dict(key='fairholt', nat='Iso-Britannia', names=[(1955, 'Fairholt')], first=1955, last=1978,
         strength=[(1955, 13.0), (1957, 16.5), (1958, 18.8), (1959, 18.9), (1960, 18.0), (1961, 16.5),
                   (1963, 16.0), (1966, 15.0), (1970, 14.0), (1974, 13.5), (1978, 12.0)]),
    dict(key='ashcombe', nat='Iso-Britannia', names=[(1958, 'Ashcombe')], first=1958, last=1994,
         strength=[(1958, 13.0), (1959, 15.0), (1960, 17.6), (1961, 17.0), (1962, 17.8), (1963, 18.9),
                   (1964, 17.8), (1965, 18.8), (1966, 16.8), (1967, 17.3), (1968, 18.8), (1969, 17.8),
                   (1970, 18.7), (1971, 17.0), (1972, 18.8), (1973, 18.8), (1974, 17.0), (1976, 16.0),
                   (1977, 17.5), (1978, 19.0), (1979, 17.0), (1980, 15.5), (1982, 15.8), (1984, 16.0),
                   (1985, 16.8), (1986, 16.3), (1988, 15.8), (1990, 14.0), (1992, 13.4), (1994, 12.0)],
         rel=-0.4, shape=(0.5, -0.5, 0.0, 0.0), pref='Iso-Britannia', pref_bonus=0.3),
    dict(key='kensal', nat='Iso-Britannia', names=[(1959, 'Kensal')], first=1959, last=1971,
         strength=[(1959, 14.0), (1960, 15.5), (1961, 16.5), (1962, 18.9), (1963, 17.5), (1964, 17.5),
                   (1965, 17.5), (1966, 19.0), (1967, 19.0), (1968, 17.0), (1969, 15.5), (1971, 13.5)]),
    dict(key='oakridge', nat='Iso-Britannia', names=[(1962, 'Oakridge')], first=1962, last=1987,
         strength=[(1962, 13.0), (1964, 15.0), (1966, 16.5), (1968, 16.5), (1969, 17.0), (1970, 17.0),
                   (1971, 18.9), (1972, 17.5), (1974, 17.0), (1976, 16.5), (1978, 17.0), (1979, 16.8),
                   (1980, 17.5), (1981, 18.1), (1982, 17.2), (1983, 17.3), (1984, 16.0), (1985, 14.5),
                   (1987, 13.0)],
         rel=-0.5, shape=(0.5, 0.0, -0.5, 0.0)),
    dict(key='wolfsegg', nat='Itävalta', names=[(1963, 'Wolfsegg')], first=1963, last=1968,
         strength=[(1963, 12.5), (1966, 13.5), (1968, 12.0)]),
    dict(key='southcross', nat='Uusi-Seelanti', names=[(1965, 'Southcross')], first=1965, last=1972,
         strength=[(1965, 13.5), (1967, 15.5), (1968, 17.0), (1969, 18.9), (1970, 17.5), (1971, 16.0),
                   (1972, 14.0)]),
    dict(key='pemberton', nat='Iso-Britannia', names=[(1966, 'Pemberton')], first=1966, last=2003,
         strength=[(1966, 12.5), (1968, 14.5), (1970, 15.5), (1972, 16.5), (1973, 17.5), (1974, 19.0),
                   (1975, 18.0), (1976, 17.5), (1978, 16.0), (1979, 14.5), (1981, 15.0), (1982, 16.3),
                   (1983, 17.5), (1984, 19.1), (1985, 19.0), (1986, 18.2), (1987, 18.8), (1988, 19.3),
                   (1989, 19.2), (1990, 19.0), (1991, 18.9), (1991.5, 18.2), (1992, 17.6), (1993, 17.2),
                   (1994, 15.8), (1996, 16.0), (1997, 17.3), (1998, 18.9), (1999, 19.0), (2000, 19.2),
                   (2000.3, 18.6), (2001, 18.3), (2002, 17.6), (2003, 17.9)],
         rel=0.2, shape=(0.0, 0.0, 0.5, 0.5)),
    dict(key='montrevel', nat='Ranska', names=[(1968, 'Montrevel')], first=1968, last=1996,
         strength=[(1968, 12.5), (1970, 14.5), (1972, 15.5), (1975, 14.5), (1977, 16.0), (1978, 17.0),
                   (1979, 18.5), (1980, 18.0), (1981, 18.9), (1982, 19.0), (1982.5, 18.5), (1983, 18.2),
                   (1984, 16.5), (1986, 15.2), (1988, 16.0), (1990, 15.2), (1992, 15.0), (1994, 13.8),
                   (1996, 12.3)],
         rel=-0.6, shape=(0.0, 0.5, -0.5, 0.0), pref='Ranska', pref_bonus=0.8),
    dict(key='larkspur', nat='Iso-Britannia', names=[(1968, 'Larkspur')], first=1968, last=1977,
         strength=[(1968, 12.5), (1971, 14.5), (1974, 13.5), (1977, 12.0)]),
    dict(key='torvalla', nat='Ruotsi', names=[(1970, 'Torvalla')], first=1970, last=1985,
         strength=[(1970, 12.0), (1973, 14.5), (1976, 16.8), (1977, 16.0), (1978, 15.0), (1980, 14.0),
                   (1982, 13.6), (1985, 11.8)],
         rel=0.3, shape=(-0.5, 0.5, 0.0, 0.0), pref='Ruotsi', pref_bonus=1.0),
    dict(key='greywell', nat='Iso-Britannia', names=[(1970, 'Greywell'), (2001, 'Sternau')],
         first=1970, last=2003,
         strength=[(1970, 12.5), (1974, 14.0), (1978, 15.0), (1980, 14.3), (1982, 14.5), (1984, 15.3),
                   (1986, 16.5), (1988, 15.6), (1990, 16.2), (1992, 16.4), (1994, 15.5), (1996, 14.8),
                   (1998, 14.0), (2000, 14.6), (2001, 15.6), (2002, 16.4), (2003, 17.0)],
         shape=(0.0, 0.0, 0.5, 0.0)),
    dict(key='merriden', nat='Iso-Britannia', names=[(1971, 'Merriden')], first=1971, last=1980,
         strength=[(1971, 12.5), (1974, 14.0), (1977, 13.5), (1980, 12.0)]),
    dict(key='halvard', nat='Iso-Britannia', names=[(1973, 'Halvard')], first=1973, last=2003,
         strength=[(1973, 11.5), (1975, 13.0), (1977, 15.0), (1978, 16.5), (1979, 18.0), (1980, 19.2),
                   (1980.5, 19.0), (1981, 18.2), (1982, 17.8), (1983, 16.8), (1984, 17.0), (1985, 17.6),
                   (1986, 18.8), (1987, 18.3), (1988, 17.9), (1989, 17.6), (1990, 18.0), (1991, 18.7),
                   (1991.5, 19.3), (1992, 19.6), (1993, 19.5), (1994, 19.0), (1995, 19.0), (1996, 19.2),
                   (1997, 18.9), (1998, 17.4), (1999, 17.2), (2000, 17.4), (2001, 18.2), (2001.5, 18.6),
                   (2002, 18.7), (2002.5, 19.9), (2003, 19.6)],
         rel=0.4, shape=(0.5, 0.0, 0.0, 0.5)),
    dict(key='harwood', nat='Iso-Britannia', names=[(1975, 'Harwood')], first=1975, last=1990,
         strength=[(1975, 11.5), (1978, 13.5), (1980, 14.2), (1982, 14.0), (1985, 13.0), (1988, 12.5),
                   (1990, 11.5)],
         shape=(0.0, -0.5, 0.0, -0.5)),
    dict(key='quillon', nat='Ranska', names=[(1976, 'Quillon')], first=1976, last=1993,
         strength=[(1976, 12.0), (1979, 14.5), (1980, 15.2), (1982, 14.8), (1985, 14.0), (1988, 13.2),
                   (1990, 12.5), (1993, 11.5)],
         rel=-0.3, shape=(0.5, 0.0, -0.5, 0.0), pref='Ranska', pref_bonus=0.8),
    dict(key='boreal', nat='Kanada', names=[(1977, 'Boreal')], first=1977, last=1989,
         strength=[(1977, 12.0), (1980, 14.0), (1982, 13.2), (1985, 12.5), (1989, 11.5)],
         shape=(-0.5, 0.0, 0.5, 0.0), pref='Kanada', pref_bonus=1.0),
    dict(key='ardenza', nat='Italia', names=[(1979, 'Ardenza')], first=1979, last=2003,
         strength=[(1979, 11.0), (1982, 12.0), (1985, 12.5), (1988, 13.0), (1990, 13.5), (1992, 12.8),
                   (1995, 12.5), (2000, 12.2), (2003, 12.4)],
         rel=-0.3, shape=(0.0, 0.0, 0.5, -0.5), pref='Italia', pref_bonus=0.8),
    dict(key='sorrel', nat='Iso-Britannia', names=[(1983, 'Sorrel')], first=1983, last=1996,
         strength=[(1983, 11.5), (1986, 13.0), (1988, 13.6), (1990, 14.0), (1992, 14.2), (1994, 13.0),
                   (1996, 11.5)],
         shape=(0.5, -0.5, 0.0, 0.0)),
    dict(key='valkeus', nat='Suomi', names=[(1986, 'Valkeus')], first=1986, last=2003,
         strength=[(1986, 11.0), (1988, 12.8), (1990, 14.0), (1992, 14.6), (1995, 15.5), (1998, 16.0),
                   (2000, 16.3), (2001, 16.6), (2002, 16.2), (2003, 16.3)],
         rel=0.5, shape=(0.0, 0.5, 0.0, 0.0), pref='Suomi', pref_bonus=1.5),
    dict(key='hakuro', nat='Japani', names=[(1989, 'Hakuro')], first=1989, last=2003,
         strength=[(1989, 11.5), (1992, 13.6), (1995, 14.5), (1998, 15.0), (2000, 15.4), (2002, 15.9),
                   (2003, 16.0)],
         rel=0.4, shape=(-0.5, 0.5, 0.0, 0.5), pref='Japani', pref_bonus=1.5),
    dict(key='wexford', nat='Irlanti', names=[(1991, 'Wexford')], first=1991, last=2003,
         strength=[(1991, 14.5), (1992, 14.8), (1994, 15.2), (1996, 15.6), (1998, 16.6), (1999, 17.2),
                   (2000, 16.6), (2001, 15.6), (2002, 14.9), (2003, 14.6)],
         shape=(0.5, 0.0, 0.0, -0.5), pref='Irlanti', pref_bonus=1.0),
    dict(key='riviere', nat='Ranska', names=[(1994, 'Rivière')], first=1994, last=2003,
         strength=[(1994, 12.5), (1997, 14.5), (2000, 15.0), (2002, 14.2), (2003, 14.6)],
         shape=(0.0, 0.0, -0.5, 0.5), pref='Ranska', pref_bonus=0.8),
    dict(key='sarrano', nat='Espanja', names=[(1997, 'Sarrano')], first=1997, last=2002,
         strength=[(1997, 11.5), (2000, 12.6), (2002, 12.0)],
         rel=-0.4, shape=(0.0, -0.5, 0.0, 0.0), pref='Espanja', pref_bonus=1.2),
    dict(key='thornbury', nat='Iso-Britannia', names=[(1997, 'Thornbury')], first=1997, last=2003,
         strength=[(1997, 13.0), (1999, 14.0), (2000, 14.8), (2002, 15.3), (2003, 15.6)],
         shape=(0.5, 0.0, 0.0, 0.0)),
]

# Team principals: (from, to, name).
PRINCIPALS = {
    'castellana': [(1950, 1991, 'G. Bellotti'), (1992, 1997, 'A. Fornaciari'), (1998, 2005, 'R. Castagnoli')],
    'halvard': [(1973, 2005, 'D. Halvard')],
    'pemberton': [(1966, 1979, 'J. Pemberton'), (1980, 1995, 'R. Daventry'), (1996, 2005, 'M. Ellingham')],
    'montrevel': [(1968, 1996, 'J. Montrevel')],
    'oakridge': [(1972, 1987, 'B. Calloway')],
    'ashcombe': [(1958, 1983, 'H. Ashcombe'), (1984, 1994, 'F. Norland')],
    'greywell': [(1970, 1995, 'A. Greywell'), (1996, 2000, 'T. Bramley'), (2001, 2005, 'K. Uhlenbrock')],
    'torvalla': [(1970, 1985, 'L. Hedenius')],
    'harwood': [(1975, 1990, 'G. Harwood')],
    'ardenza': [(1979, 1996, 'M. Guerrieri'), (1997, 2005, 'L. Spadaro')],
    'boreal': [(1977, 1989, 'R. Thibodeau')],
    'quillon': [(1976, 1993, 'G. Quillon')],
    'sorrel': [(1983, 1996, 'N. Sorrel')],
    'valkeus': [(1986, 2005, 'H. Saarela')],
    'hakuro': [(1989, 2005, 'S. Amamiya')],
    'wexford': [(1991, 2005, 'D. Carrigan')],
    'riviere': [(1994, 2005, 'L. Rivière')],
    'sarrano': [(1997, 2002, 'J. Sarrano')],
    'thornbury': [(1997, 2000, 'W. Lonsdale'), (2001, 2005, 'P. Haverstock')],
}

# Chief designers: name, year of birth, skills (aerodynamics, cooling,
# gearbox, electronics, race tactics), spells at teams (team, from, to).
DESIGNERS = [
    ('E. Vannucci', 1936, (17, 16, 18, 15, 16), [('castellana', 1978, 1989)]),
    ('T. Hargreave', 1940, (18, 16, 17, 16, 17), [('halvard', 1977, 1990)]),
    ('P. Morvan', 1938, (17, 18, 16, 16, 15), [('montrevel', 1975, 1986)]),
    ('G. Ashby', 1942, (18, 15, 16, 15, 16), [('oakridge', 1976, 1987)]),
    ('L. Pendleton', 1930, (17, 14, 15, 14, 16), [('ashcombe', 1970, 1984)]),
    ('N. Fairclough', 1945, (17, 16, 17, 17, 16), [('pemberton', 1980, 1993)]),
    ('S. Brockway', 1947, (15, 15, 14, 14, 15), [('greywell', 1979, 1990)]),
    ('B. Ekholm', 1941, (14, 15, 13, 14, 13), [('torvalla', 1974, 1985)]),
    ('C. Whitford', 1950, (13, 14, 14, 13, 13), [('harwood', 1980, 1988), ('sorrel', 1989, 1996)]),
    ('F. Bertazzo', 1948, (13, 13, 14, 12, 14), [('ardenza', 1979, 1994)]),
    ('M. Lacasse', 1944, (13, 14, 13, 13, 12), [('boreal', 1977, 1989)]),
    ('A. Rocheteau', 1946, (15, 14, 14, 13, 14), [('quillon', 1976, 1993)]),
    ('Y. Chassagne', 1951, (15, 15, 15, 16, 14), [('montrevel', 1987, 1996)]),
    ('R. Goodchild', 1949, (16, 14, 15, 15, 15), [('ashcombe', 1985, 1994)]),
    ('O. Lindroos', 1955, (14, 15, 14, 15, 14), [('valkeus', 1986, 1999)]),
    ('P. Wainwright', 1956, (13, 13, 14, 14, 13), [('sorrel', 1983, 1988), ('harwood', 1989, 1990)]),
    ('H. Drummond', 1950, (19, 17, 17, 18, 17), [('halvard', 1991, 2001), ('greywell', 2002, 2004)]),
    ('S. Albertazzi', 1954, (16, 16, 17, 15, 15), [('castellana', 1990, 1995)]),
    ('J. Arvidsson', 1958, (18, 17, 18, 18, 18), [('castellana', 1996, 2004)]),
    ('D. Kincaid', 1953, (16, 15, 15, 15, 14), [('greywell', 1991, 1999)]),
    ('E. Mulcahy', 1955, (16, 15, 15, 14, 15), [('wexford', 1991, 2000), ('thornbury', 2002, 2004)]),
    ('T. Ogasawara', 1952, (14, 16, 15, 16, 13), [('hakuro', 1989, 1998)]),
    ('B. Ravenscroft', 1958, (19, 17, 17, 18, 17), [('pemberton', 1994, 2004)]),
    ('J. Tolhurst', 1962, (19, 18, 17, 18, 18), [('halvard', 2002, 2005)]),
    ('W. Heuberger', 1960, (15, 15, 16, 16, 15), [('greywell', 2000, 2001), ('riviere', 2002, 2004)]),
    ('C. Prendergast', 1965, (16, 15, 15, 15, 16), [('wexford', 2001, 2003)]),
    ('A. Kaartinen', 1964, (17, 16, 16, 17, 15), [('valkeus', 2000, 2004)]),
    ('K. Mizuhara', 1961, (15, 17, 16, 17, 14), [('hakuro', 1999, 2004)]),
    ('E. Delaporte', 1957, (15, 15, 15, 14, 15), [('riviere', 1994, 2001)]),
    ('V. Caprioli', 1963, (13, 13, 14, 13, 14), [('ardenza', 1995, 2004)]),
    ('J. Olmedo', 1959, (12, 13, 13, 12, 13), [('sarrano', 1997, 2002)]),
    ('R. Dunsford', 1955, (15, 15, 15, 16, 15), [('thornbury', 1997, 2001)]),
]

# Engine makers: level and reliability keyframes, and the works teams that get
# the best engine (customers of a maker with a works team run 0.7 behind).
ENGINES = {
    'Castellana': dict(level=[(1980, 17.0), (1982, 17.8), (1988, 17.2), (1992, 16.6), (1996, 17.5),
                              (2000, 18.6), (2001, 19.0), (2002, 19.0), (2003, 18.7)],
                       rel=[(1982, 14.5), (1988, 15.5), (1992, 15.5), (2000, 18.0), (2003, 18.5)],
                       works=[('castellana', 1950, 2010)]),
    'Sauzet': dict(level=[(1977, 16.5), (1982, 18.6), (1988, 16.8), (1990, 18.0), (1992, 19.2),
                          (1997, 18.8), (2000, 16.9), (2001, 16.6), (2003, 17.0)],
                   rel=[(1982, 13.5), (1988, 15.0), (1992, 17.5), (2000, 16.5), (2003, 17.0)],
                   works=[('montrevel', 1977, 1986), ('halvard', 1990, 1997), ('riviere', 1998, 2010)]),
    'Brunnhofer': dict(level=[(1981, 16.5), (1982, 16.9), (1988, 17.9), (1990, 16.5), (1999, 17.3),
                              (2000, 17.6), (2001, 18.3), (2002, 18.8), (2003, 19.1)],
                       rel=[(1982, 13.0), (1988, 14.5), (2000, 16.5), (2003, 17.5)],
                       works=[('oakridge', 1981, 1983), ('halvard', 1984, 1989), ('halvard', 1999, 2010)]),
    'Harkness': dict(level=[(1970, 15.5), (1982, 15.6), (1988, 14.6), (1992, 15.3), (2000, 15.0),
                            (2003, 15.0)],
                     rel=[(1982, 17.0), (1988, 17.0), (1992, 17.5), (2000, 17.5)],
                     works=[]),
    'Takamori': dict(level=[(1984, 16.0), (1988, 19.2), (1992, 18.6), (1995, 17.5), (2000, 16.8),
                            (2001, 17.2), (2002, 17.5), (2003, 17.8)],
                     rel=[(1988, 17.5), (1992, 17.5), (2000, 16.5), (2003, 17.0)],
                     works=[('pemberton', 1988, 1992), ('hakuro', 1993, 2010)]),
    'Ostermann': dict(level=[(1994, 16.5), (1998, 19.0), (2000, 19.1), (2001, 18.6), (2002, 18.2),
                             (2003, 18.6)],
                      rel=[(1998, 15.5), (2000, 16.0), (2003, 17.0)],
                      works=[('pemberton', 1994, 2010)]),
    'Rotavia': dict(level=[(1985, 13.0), (1988, 13.2), (1992, 13.8), (2000, 13.4), (2003, 13.6)],
                    rel=[(1988, 13.5), (2000, 15.5)],
                    works=[]),
    'Kiruna': dict(level=[(1976, 13.5), (1982, 14.2), (1985, 13.5)],
                   rel=[(1982, 14.0)],
                   works=[('torvalla', 1976, 1985)]),
    'Veltrone': dict(level=[(1990, 14.5), (1992, 14.8), (2000, 14.5), (2003, 14.8)],
                     rel=[(1992, 14.5), (2000, 16.0)],
                     works=[]),
    'Aldenburg': dict(level=[(1984, 15.0), (1988, 15.5), (1992, 16.0), (2000, 15.8), (2003, 16.2)],
                      rel=[(1988, 15.5), (1992, 16.0), (2000, 16.5)],
                      works=[('ashcombe', 1984, 1990), ('greywell', 1991, 1993), ('valkeus', 1994, 2010)]),
    'Sternau': dict(level=[(2001, 16.9), (2002, 17.6), (2003, 18.2)],
                      rel=[(2001, 15.0), (2003, 16.5)],
                      works=[('greywell', 2001, 2010)]),
}

# Tyre makers: (season, dry level, wet level); a maker is only on the market in
# the seasons listed.
TYRES = {
    'Rubora': [(1982, 17.5, 16.5), (1988, 18.0, 17.0), (1992, 18.5, 17.5), (2000, 18.4, 17.6),
               (2001, 18.3, 17.6), (2002, 18.2, 17.5), (2003, 18.0, 17.6)],
    'Verdane': [(1982, 17.0, 17.8), (2001, 17.8, 18.2), (2002, 18.6, 18.8), (2003, 19.2, 19.0)],
    'Vulkora': [(1982, 15.2, 15.0), (1988, 15.5, 15.2), (1992, 16.0, 16.0)],
    'Shirane': [(2000, 18.9, 18.2), (2001, 19.0, 18.3), (2002, 19.0, 18.2), (2003, 18.7, 18.0)],
}

# Oil companies: level keyframes and a reliability bias.
OILS = {
    'Aurel': ([(1982, 16.5), (1988, 16.8), (1992, 17.0), (2000, 18.0), (2003, 18.3)], 0.0),
    'Petrova': ([(1982, 17.0), (1988, 17.5), (1992, 17.8), (2000, 18.2), (2003, 18.5)], 0.5),
    'Lubrona': ([(1982, 17.5), (1988, 17.2), (1992, 17.0), (2000, 17.0), (2003, 17.5)], -0.5),
    'Viskol': ([(1982, 15.0), (1988, 15.6), (1992, 16.0), (2000, 17.5), (2003, 18.0)], 0.5),
    'Solvik': ([(1982, 14.0), (1988, 14.5), (1992, 15.0), (2000, 15.5), (2003, 16.0)], 1.0),
}

# Supplier and sponsor deals per team: (from, to, name).  The contract length
# shown in a season counts down to the end of the deal in steps of 1..3.
DEALS = {
    'montrevel': dict(
        engine=[(1977, 1986, 'Sauzet'), (1987, 1990, 'Sauzet'), (1991, 1996, 'Sauzet')],
        tyre=[(1979, 1984, 'Verdane'), (1985, 1990, 'Rubora'), (1991, 1996, 'Rubora')],
        oil=[(1968, 1996, 'Lubrona')],
        sponsor=[(1979, 1984, 'Sorvanto'), (1985, 1990, 'Sorvanto'), (1991, 1996, 'Maristel')]),
    'halvard': dict(
        engine=[(1973, 1983, 'Harkness'), (1984, 1989, 'Brunnhofer'), (1990, 1997, 'Sauzet'),
                (1998, 1998, 'Harkness'), (1999, 2004, 'Brunnhofer')],
        tyre=[(1973, 1990, 'Rubora'), (1991, 1999, 'Rubora'), (2000, 2000, 'Rubora'), (2001, 2004, 'Verdane')],
        oil=[(1975, 2005, 'Petrova')],
        sponsor=[(1978, 1988, 'Kordana'), (1989, 1999, 'Falcora'), (2000, 2001, 'Marbrook'),
                 (2002, 2004, 'Trevalon')]),
    'castellana': dict(
        engine=[(1950, 2005, 'Castellana')],
        tyre=[(1978, 1984, 'Verdane'), (1985, 1998, 'Rubora'), (1999, 2004, 'Shirane')],
        oil=[(1950, 2004, 'Aurel')],
        sponsor=[(1979, 1995, 'Vellutto'), (1996, 2004, 'Norvane')]),
    'oakridge': dict(
        engine=[(1981, 1985, 'Brunnhofer'), (1986, 1987, 'Harkness')],
        tyre=[(1978, 1987, 'Rubora')],
        oil=[(1970, 1987, 'Viskol')],
        sponsor=[(1978, 1987, 'Amarelo')]),
    'ashcombe': dict(
        engine=[(1958, 1983, 'Harkness'), (1984, 1990, 'Aldenburg'), (1991, 1994, 'Veltrone')],
        tyre=[(1970, 1989, 'Rubora'), (1990, 1994, 'Vulkora')],
        oil=[(1960, 1994, 'Petrova')],
        sponsor=[(1977, 1986, 'Brixley'), (1987, 1994, 'Tarvox')]),
    'pemberton': dict(
        engine=[(1966, 1983, 'Harkness'), (1984, 1987, 'Brunnhofer'), (1988, 1992, 'Takamori'),
                (1993, 1993, 'Harkness'), (1994, 2004, 'Ostermann')],
        tyre=[(1970, 1998, 'Rubora'), (1999, 2004, 'Shirane')],
        oil=[(1966, 1990, 'Petrova'), (1991, 2004, 'Viskol')],
        sponsor=[(1975, 1983, 'Velmar'), (1984, 1996, 'Quintera'), (1997, 2004, 'Ostrander')]),
    'greywell': dict(
        engine=[(1970, 1983, 'Harkness'), (1984, 1989, 'Harkness'), (1990, 1993, 'Aldenburg'),
                (1994, 1999, 'Takamori'), (2000, 2000, 'Sauzet'), (2001, 2005, 'Sternau')],
        tyre=[(1970, 1999, 'Rubora'), (2000, 2004, 'Rubora')],
        oil=[(1970, 2000, 'Viskol'), (2001, 2004, 'Viskol')],
        sponsor=[(1980, 1989, 'Solanto'), (1990, 2000, 'Revana'), (2001, 2004, 'Nordhaven')]),
    'torvalla': dict(
        engine=[(1976, 1985, 'Kiruna')],
        tyre=[(1978, 1985, 'Vulkora')],
        oil=[(1970, 1985, 'Solvik')],
        sponsor=[(1978, 1985, 'Kelvora')]),
    'harwood': dict(
        engine=[(1975, 1990, 'Harkness')],
        tyre=[(1975, 1990, 'Vulkora')],
        oil=[(1975, 1990, 'Solvik')],
        sponsor=[(1980, 1990, 'Halcombe')]),
    'ardenza': dict(
        engine=[(1979, 1986, 'Harkness'), (1987, 1993, 'Rotavia'), (1994, 1999, 'Veltrone'),
                (2000, 2004, 'Rotavia')],
        tyre=[(1979, 1999, 'Vulkora'), (2000, 2000, 'Rubora'), (2001, 2004, 'Verdane')],
        oil=[(1979, 2004, 'Aurel')],
        sponsor=[(1979, 1991, 'Vantelli'), (1992, 1999, 'Grifola'), (2000, 2004, 'Orbisco')]),
    'boreal': dict(
        engine=[(1977, 1989, 'Harkness')],
        tyre=[(1977, 1985, 'Rubora'), (1986, 1989, 'Vulkora')],
        oil=[(1977, 1989, 'Petrova')],
        sponsor=[(1979, 1989, 'Sylvaro')]),
    'quillon': dict(
        engine=[(1976, 1986, 'Harkness'), (1987, 1990, 'Harkness'), (1991, 1993, 'Veltrone')],
        tyre=[(1976, 1984, 'Verdane'), (1985, 1989, 'Rubora'), (1990, 1993, 'Vulkora')],
        oil=[(1976, 1993, 'Lubrona')],
        sponsor=[(1979, 1993, 'Calvina')]),
    'sorrel': dict(
        engine=[(1983, 1990, 'Aldenburg'), (1991, 1996, 'Harkness')],
        tyre=[(1983, 1987, 'Rubora'), (1988, 1996, 'Vulkora')],
        oil=[(1983, 1996, 'Petrova')],
        sponsor=[(1983, 1996, 'Tessaro')]),
    'valkeus': dict(
        engine=[(1986, 1990, 'Harkness'), (1991, 1993, 'Aldenburg'), (1994, 2004, 'Aldenburg')],
        tyre=[(1986, 1999, 'Rubora'), (2000, 2004, 'Rubora')],
        oil=[(1986, 2004, 'Solvik')],
        sponsor=[(1986, 2000, 'Merivalo'), (2001, 2004, 'Kaarna')]),
    'hakuro': dict(
        engine=[(1989, 2004, 'Takamori')],
        tyre=[(1989, 1996, 'Vulkora'), (1997, 2004, 'Shirane')],
        oil=[(1989, 2004, 'Viskol')],
        sponsor=[(1989, 2004, 'Kinsei Denki')]),
    'wexford': dict(
        engine=[(1991, 1991, 'Harkness'), (1992, 1995, 'Harkness'), (1996, 2004, 'Takamori')],
        tyre=[(1991, 1999, 'Rubora'), (2000, 2000, 'Shirane'), (2001, 2004, 'Rubora')],
        oil=[(1991, 2004, 'Petrova')],
        sponsor=[(1991, 2001, 'Zambello'), (2002, 2004, 'Lysander')]),
    'riviere': dict(
        engine=[(1994, 1997, 'Veltrone'), (1998, 2004, 'Sauzet')],
        tyre=[(1994, 1999, 'Rubora'), (2000, 2000, 'Rubora'), (2001, 2004, 'Verdane')],
        oil=[(1994, 2004, 'Lubrona')],
        sponsor=[(1994, 1996, 'Bellaro'), (1997, 2004, 'Maristel')]),
    'sarrano': dict(
        engine=[(1997, 2001, 'Veltrone'), (2002, 2002, 'Rotavia')],
        tyre=[(1997, 2002, 'Shirane')],
        oil=[(1997, 2002, 'Aurel')],
        sponsor=[(1997, 2002, 'Duvall')]),
    'thornbury': dict(
        engine=[(1997, 2001, 'Harkness'), (2002, 2004, 'Sauzet')],
        tyre=[(1997, 2004, 'Shirane')],
        oil=[(1997, 2004, 'Petrova')],
        sponsor=[(1997, 2004, 'Crestfield')]),
}

# Which gadgets the rules allow: traction control, turbo, anti-lock brakes,
# active suspension, ground effect (skirts), qualifying engine.
GADGETS = {
    1982: (False, True, False, False, True, True),
    1988: (False, True, False, False, False, True),
    1992: (True, False, True, True, False, False),
    2000: (False, False, False, False, False, False),
    2001: (True, False, False, False, False, False),
    2002: (True, False, False, False, False, False),
    2003: (True, False, False, False, False, False),
}


# ---------------------------------------------------------------------------
# Tracks: venue -> (country, [(from season, lap length km, race laps), ...]).
# The layout in use is the latest one not after the season; venues that only
# appear later use their first layout.
# ---------------------------------------------------------------------------

TRACKS = {
    'Kyalami': ('Etelä-Afrikka', [(1967, '4.104', 77), (1992, '4.261', 72)]),
    'Buenos Aires': ('Argentiina', [(1972, '5.968', 53), (1995, '4.259', 72)]),
    'Jacarepaguá': ('Brasilia', [(1978, '5.031', 62)]),
    'Interlagos': ('Brasilia', [(1973, '7.960', 40), (1990, '4.325', 71), (2000, '4.309', 71)]),
    'Long Beach': ('Yhdysvallat', [(1976, '3.428', 82)]),
    'Imola': ('San Marino', [(1980, '5.040', 60), (1995, '4.930', 62)]),
    'Zolder': ('Belgia', [(1973, '4.262', 70)]),
    'Monaco': ('Monaco', [(1973, '3.312', 76), (1986, '3.328', 78), (1997, '3.367', 78), (2003, '3.340', 78)]),
    'Detroit': ('Yhdysvallat', [(1982, '4.023', 70)]),
    'Montréal': ('Kanada', [(1978, '4.410', 70), (1988, '4.390', 69), (1994, '4.421', 69), (2002, '4.361', 70)]),
    'Zandvoort': ('Alankomaat', [(1980, '4.252', 72)]),
    'Brands Hatch': ('Iso-Britannia', [(1976, '4.207', 76)]),
    'Silverstone': ('Iso-Britannia', [(1975, '4.719', 67), (1991, '5.226', 59), (1997, '5.140', 60)]),
    'Paul Ricard': ('Ranska', [(1971, '5.810', 54), (1986, '3.813', 80)]),
    'Hockenheim': ('Saksa', [(1970, '6.789', 45), (1994, '6.823', 45), (2002, '4.574', 67)]),
    'Österreichring': ('Itävalta', [(1977, '5.942', 53)]),
    'A1-Ring': ('Itävalta', [(1997, '4.319', 71)]),
    'Dijon': ('Ranska', [(1977, '3.800', 80)]),
    'Monza': ('Italia', [(1976, '5.800', 52), (1992, '5.800', 53), (2000, '5.793', 53)]),
    'Las Vegas': ('Yhdysvallat', [(1981, '3.650', 80)]),
    'Mexico City': ('Meksiko', [(1962, '5.000', 65), (1986, '4.421', 68)]),
    'Estoril': ('Portugali', [(1984, '4.350', 70), (1994, '4.360', 71)]),
    'Jerez': ('Espanja', [(1986, '4.218', 72), (1994, '4.428', 69)]),
    'Barcelona': ('Espanja', [(1991, '4.747', 65), (1995, '4.727', 65), (2000, '4.730', 65)]),
    'Hungaroring': ('Unkari', [(1986, '4.014', 76), (1989, '3.968', 77), (2003, '4.381', 70)]),
    'Spa-Francorchamps': ('Belgia', [(1983, '6.940', 44), (1995, '6.968', 44)]),
    'Suzuka': ('Japani', [(1987, '5.859', 53), (2003, '5.807', 53)]),
    'Adelaide': ('Australia', [(1985, '3.780', 82)]),
    'Melbourne': ('Australia', [(1996, '5.302', 58), (2003, '5.303', 58)]),
    'Sepang': ('Malesia', [(1999, '5.542', 56)]),
    'Indianapolis': ('Yhdysvallat', [(2000, '4.192', 73)]),
    'Magny-Cours': ('Ranska', [(1991, '4.271', 72), (2003, '4.411', 70)]),
    'Phoenix': ('Yhdysvallat', [(1991, '3.721', 81)]),
    'Nürburgring': ('Saksa', [(1967, '22.835', 14), (1984, '4.542', 67), (1995, '4.556', 67), (2002, '5.148', 60)]),
    'Donington': ('Iso-Britannia', [(1993, '4.023', 76)]),
    'Aida': ('Japani', [(1994, '3.703', 83)]),
    'Jarama': ('Espanja', [(1968, '3.312', 90)]),
    'Watkins Glen': ('Yhdysvallat', [(1971, '5.435', 59)]),
    'Anderstorp': ('Ruotsi', [(1973, '4.031', 76)]),
    'Mosport': ('Kanada', [(1961, '3.957', 80)]),
    'Fuji': ('Japani', [(1976, '4.359', 73)]),
    'Reims': ('Ranska', [(1954, '8.302', 38)]),
    'Clermont-Ferrand': ('Ranska', [(1965, '8.055', 38)]),
    'Nivelles': ('Belgia', [(1972, '3.724', 85)]),
    'Montjuïc': ('Espanja', [(1969, '3.791', 80)]),
    'Keimola': ('Suomi', [(1966, '3.300', 92)]),
    'Shanghai': ('Kiina', [(2004, '5.451', 56)]),
    'Sakhir': ('Bahrain', [(2004, '5.412', 57)]),
    'Istanbul': ('Turkki', [(2005, '5.338', 58)]),
}

# A season's race can carry the name of another country's Grand Prix.
TRACK_COUNTRY_OVERRIDE = {
    (1982, 'Dijon'): 'Sveitsi',
}

# Calendars: (week of the year, venue) in race order, then the spare venues.
CALENDARS = {
    1982: [(9, 'Kyalami'), (11, 'Buenos Aires'), (13, 'Jacarepaguá'), (14, 'Long Beach'), (17, 'Imola'),
           (19, 'Zolder'), (21, 'Monaco'), (23, 'Detroit'), (24, 'Montréal'), (26, 'Zandvoort'),
           (28, 'Brands Hatch'), (30, 'Paul Ricard'), (32, 'Hockenheim'), (33, 'Österreichring'),
           (35, 'Dijon'), (37, 'Monza'), (40, 'Las Vegas')],
    1988: [(12, 'Jacarepaguá'), (16, 'Imola'), (19, 'Monaco'), (21, 'Mexico City'), (23, 'Montréal'),
           (24, 'Detroit'), (26, 'Paul Ricard'), (28, 'Silverstone'), (30, 'Hockenheim'), (31, 'Hungaroring'),
           (33, 'Österreichring'), (35, 'Spa-Francorchamps'), (37, 'Monza'), (38, 'Estoril'), (40, 'Jerez'),
           (42, 'Suzuka'), (43, 'Adelaide')],
    1992: [(9, 'Kyalami'), (12, 'Mexico City'), (14, 'Interlagos'), (18, 'Barcelona'), (19, 'Imola'),
           (22, 'Monaco'), (24, 'Montréal'), (27, 'Magny-Cours'), (28, 'Silverstone'), (30, 'Hockenheim'),
           (33, 'Hungaroring'), (35, 'Spa-Francorchamps'), (37, 'Monza'), (38, 'Estoril'), (40, 'Jerez'),
           (42, 'Suzuka'), (43, 'Adelaide')],
    2000: [(11, 'Melbourne'), (13, 'Interlagos'), (15, 'Imola'), (17, 'Silverstone'), (19, 'Barcelona'),
           (21, 'Nürburgring'), (23, 'Monaco'), (25, 'Montréal'), (27, 'Magny-Cours'), (29, 'A1-Ring'),
           (31, 'Hockenheim'), (33, 'Hungaroring'), (35, 'Spa-Francorchamps'), (37, 'Monza'),
           (39, 'Indianapolis'), (41, 'Suzuka'), (42, 'Sepang')],
    2001: [(10, 'Melbourne'), (12, 'Sepang'), (14, 'Interlagos'), (16, 'Imola'), (18, 'Barcelona'),
           (20, 'A1-Ring'), (22, 'Monaco'), (24, 'Montréal'), (25, 'Nürburgring'), (27, 'Magny-Cours'),
           (29, 'Silverstone'), (31, 'Hockenheim'), (33, 'Hungaroring'), (35, 'Spa-Francorchamps'),
           (37, 'Monza'), (39, 'Indianapolis'), (41, 'Suzuka')],
    2002: [(10, 'Melbourne'), (12, 'Sepang'), (14, 'Interlagos'), (16, 'Imola'), (18, 'Barcelona'),
           (20, 'A1-Ring'), (22, 'Monaco'), (24, 'Montréal'), (26, 'Nürburgring'), (27, 'Silverstone'),
           (29, 'Magny-Cours'), (30, 'Hockenheim'), (33, 'Hungaroring'), (35, 'Spa-Francorchamps'),
           (37, 'Monza'), (39, 'Indianapolis'), (41, 'Suzuka')],
    2003: [(10, 'Melbourne'), (12, 'Sepang'), (14, 'Interlagos'), (16, 'Imola'), (18, 'Barcelona'),
           (20, 'A1-Ring'), (22, 'Monaco'), (24, 'Montréal'), (26, 'Nürburgring'), (27, 'Magny-Cours'),
           (29, 'Silverstone'), (31, 'Hockenheim'), (33, 'Hungaroring'), (35, 'Spa-Francorchamps'),
           (37, 'Monza'), (39, 'Indianapolis'), (41, 'Suzuka')],
}

SPARE_TRACKS = {
    1982: ['Jarama', 'Watkins Glen', 'Anderstorp', 'Mosport', 'Silverstone', 'Nürburgring', 'Interlagos',
           'Fuji', 'Reims', 'Clermont-Ferrand', 'Nivelles', 'Montjuïc', 'Keimola'],
    1988: ['Kyalami', 'Zolder', 'Zandvoort', 'Brands Hatch', 'Dijon', 'Long Beach', 'Las Vegas',
           'Nürburgring', 'Buenos Aires', 'Watkins Glen', 'Interlagos', 'Jarama', 'Keimola'],
    1992: ['Jacarepaguá', 'Phoenix', 'Detroit', 'Paul Ricard', 'Zolder', 'Zandvoort', 'Brands Hatch',
           'Österreichring', 'Long Beach', 'Donington', 'Aida', 'Buenos Aires', 'Keimola'],
    2000: ['Kyalami', 'Adelaide', 'Estoril', 'Jerez', 'Buenos Aires', 'Mexico City', 'Zandvoort',
           'Brands Hatch', 'Paul Ricard', 'Shanghai', 'Sakhir', 'Istanbul', 'Keimola'],
}
SPARE_TRACKS[2001] = SPARE_TRACKS[2000]
SPARE_TRACKS[2002] = SPARE_TRACKS[2000]
SPARE_TRACKS[2003] = SPARE_TRACKS[2000]


# ---------------------------------------------------------------------------
# Driver names.  Surnames per nationality, handed out in order as drivers
# first appear in a file; initials are picked from the letters listed.
# ---------------------------------------------------------------------------

SURNAMES = {
    'Suomi': ['Virtanen', 'Korhonen', 'Nieminen', 'Mäkelä', 'Hämäläinen', 'Laine', 'Heikkinen',
              'Koskinen', 'Järvinen', 'Niemi', 'Heinonen', 'Kettunen', 'Laaksonen', 'Tuominen',
              'Rantanen', 'Karjalainen', 'Jokinen', 'Pelkonen', 'Vainio', 'Kiiskinen', 'Ojala',
              'Leppänen', 'Huttunen', 'Hiltunen', 'Seppälä', 'Honkanen', 'Valtonen', 'Peltola',
              'Rinne', 'Savolainen', 'Turunen', 'Lindfors', 'Hakala', 'Kuusela'],
    'Ruotsi': ['Lindgren', 'Bergström', 'Sandberg', 'Holmqvist', 'Lundqvist', 'Wikström', 'Hedlund',
               'Sjöberg', 'Engström', 'Dahlberg', 'Nyström', 'Forsell', 'Ekdahl', 'Norlén', 'Hallberg',
               'Björklund', 'Sundqvist', 'Öhman', 'Lindahl', 'Westerlund', 'Granlund', 'Boström'],
    'Norja': ['Haugen', 'Bakke', 'Dahl', 'Lunde', 'Berge', 'Moen', 'Aas', 'Hagen', 'Bjørnstad', 'Tveit',
              'Eide'],
    'Tanska': ['Mortensen', 'Kjær', 'Lauritsen', 'Thygesen', 'Bech', 'Dalgaard', 'Vestergaard', 'Krogh',
               'Winther'],
    'Saksa': ['Brenner', 'Hoffmeier', 'Wendt', 'Lindemann', 'Kaltenbach', 'Sauerland', 'Dressler',
              'Falkenberg', 'Hollweg', 'Wiegand', 'Rösler', 'Obermaier', 'Thalberg', 'Pfeiffer', 'Kranz',
              'Lindner', 'Brückner', 'Engelhardt', 'Hartung', 'Kördel', 'Siebold', 'Wanninger',
              'Zöllner', 'Amsel', 'Fröhlich', 'Henning', 'Kästner', 'Ruppert', 'Steinhoff', 'Voigt'],
    'Itävalta': ['Huber', 'Gruber', 'Steinbauer', 'Pichler', 'Moser', 'Hofer', 'Eder', 'Leitner',
                 'Aigner', 'Haslinger', 'Wimmer', 'Pötzl'],
    'Sveitsi': ['Ammann', 'Zürcher', 'Brügger', 'Rüegg', 'Frey', 'Kälin', 'Baumann', 'Stucki',
                'Hürlimann', 'Gisler', 'Aebischer', 'Wyss'],
    'Liechtenstein': ['Büchel', 'Frick'],
    'Ranska': ['Lemaire', 'Fauvel', 'Garnier', 'Rochet', 'Brissac', 'Chauvin', 'Mercier', 'Perrin',
               'Rivaud', 'Carrère', 'Fontaine', 'Girardot', 'Lacombe', 'Bonnard', 'Thibault', 'Aubert',
               'Delorme', 'Vidalie', 'Roussel', 'Morel', 'Lefèvre', 'Chabert', 'Pasquier', 'Berthelot',
               'Desmarais', 'Gauthier', 'Ferrand', 'Valette', 'Marquet', 'Brunet', 'Giraud', 'Lenoir',
               'Saulnier'],
    'Belgia': ['Peeters', 'Janssens', 'Verhaegen', 'Dumont', 'Lambrechts', 'De Smet', 'Maes', 'Wouters',
               'Claessens', 'Michiels', 'Goossens', 'Hermans', 'Vermeulen', 'Willems'],
    'Monaco': ['Gastaldi', 'Rebaudo'],
    'Luxemburg': ['Schmit', 'Kieffer', 'Hoscheit'],
    'Italia': ['Bellandi', 'Ferrante', 'Santoro', 'Marchetti', 'Guidotti', 'Pellegrini', 'Orlandini',
               'Vitale', 'Ruggieri', 'Cattaneo', 'Lombardo', 'Benedetti', 'Corradi', 'Fabbri', 'Mancuso',
               'Zanetti', 'Donati', 'Bruschi', 'Testa', 'Piazza', 'Sartori', 'Colonna', 'Bonfanti',
               'Gallotti', 'Terenzi', 'Ferri', 'Righetti', 'Baldini', 'Conti', 'Fabiani', 'Salvetti',
               'Amato', 'Grasso', 'Tonelli', 'Ventura', 'Paoletti', 'Ricci'],
    'San Marino': ['Gasperoni', 'Zonzini', 'Muccioli', 'Casadei'],
    'Espanja': ['Ortega', 'Navarro', 'Ibáñez', 'Castaño', 'Herrera', 'Salgado', 'Vidal', 'Prieto',
                'Cabrera', 'Lozano', 'Quintana', 'Bermejo', 'Molina', 'Pastor'],
    'Argentiina': ['Aranda', 'Quiroga', 'Ledesma', 'Sosa', 'Benítez', 'Ferreyra', 'Arrieta', 'Villalba',
                   'Acosta', 'Giménez'],
    'Meksiko': ['Treviño', 'Garza', 'Ochoa', 'Zamora', 'Medina', 'Cantú'],
    'Kolumbia': ['Restrepo', 'Cárdenas', 'Osorio', 'Valencia'],
    'Venezuela': ['Urdaneta', 'Briceño', 'Carvajal', 'Bello'],
    'Chile': ['Larraín', 'Vergara', 'Errázuriz', 'Fuenzalida'],
    'Uruguay': ['Rivero', 'Olivera', 'Ferrés'],
    'Brasilia': ['Azevedo', 'Carvalho', 'Teixeira', 'Nogueira', 'Ramos', 'Barbosa', 'Cardoso', 'Lacerda',
                 'Bastos', 'Mendonça', 'Guimarães', 'Pacheco', 'Rezende', 'Siqueira', 'Andrade', 'Moura',
                 'Peixoto', 'Brandão', 'Vasconcelos', 'Figueiredo', 'Sampaio', 'Toledo'],
    'Portugali': ['Sequeira', 'Tavares', 'Quintela', 'Magalhães', 'Rebelo', 'Amaral'],
    'Iso-Britannia': ['Ashdown', 'Whitcombe', 'Thorne', 'Harrow', 'Kingsley', 'Blackwood', 'Holloway',
                      'Cartwright', 'Pennington', 'Radcliffe', 'Grantham', 'Lockwood', 'Hardcastle',
                      'Westbrook', 'Ainsworth', 'Ogden', 'Barraclough', 'Fairbairn', 'Callow', 'Tillman',
                      'Merriweather', 'Hanley', 'Dunmore', 'Kirkby', 'Soames', 'Brierley', 'Hollis',
                      'Whitlock', 'Emsley', 'Crowther', 'Pendry', 'Stainton', 'Bradshaw', 'Haworth',
                      'Aldous', 'Pickering', 'Farrow', 'Shipley', 'Loxley', 'Burrows', 'Tennant',
                      'Goodwin', 'Marchbank', 'Ridley', 'Sowerby', 'Huxtable', 'Whitworth', 'Redfern'],
    'Irlanti': ['Brennan', 'Gallagher', 'Moran', 'Cusack', 'Flanagan', 'Doherty', 'Brophy', 'Tierney',
                'Costello'],
    'Yhdysvallat': ['Whitaker', 'Donovan', 'Brannigan', 'McAllister', 'Haskell', 'Delaney', 'Carver',
                    'Stroud', 'Bingham', 'Holcomb', 'Prescott', 'Garrity', 'Lindell'],
    'Kanada': ['Lachance', 'Tremblay', 'Gagnon', 'MacInnes', 'Bouchard', 'Pelletier', 'Desrosiers'],
    'Australia': ['Mulholland', 'Kerrigan', 'Dwyer', 'Cosgrove', 'Fairweather', 'Corbett', 'Ashford',
                  'Trevaskis'],
    'Uusi-Seelanti': ['Macandrew', 'Pomare', 'Halliday', 'Whaanga', 'Kerslake', 'Paton'],
    'Etelä-Afrikka': ['Botha', 'Joubert', 'Du Toit', 'Venter', 'Coetzee', 'Malan', 'Steyn'],
    'Japani': ['Morimoto', 'Kashiwagi', 'Tanabe', 'Okuda', 'Fujisawa', 'Hamaguchi', 'Nishida', 'Arakawa',
               'Miyazawa', 'Kuroda', 'Hirano', 'Tsuchida', 'Ueda', 'Noguchi', 'Sakamoto'],
    'Puola': ['Nowicki', 'Kowalczyk', 'Wróbel', 'Sadowski'],
    'Tšekki': ['Novotný', 'Svoboda', 'Horák', 'Procházka'],
    'Slovakia': ['Hudák', 'Baláž'],
    'Kroatia': ['Horvat', 'Jurman', 'Pavlek'],
    'Slovenia': ['Kos', 'Zupan', 'Kranjc'],
}

INITIALS = {
    'Suomi': 'AEHJKLMOPRSTV', 'Ruotsi': 'ABEGHJKLMNOPSU', 'Norja': 'AEHJKLMOPST', 'Tanska': 'ABFHJKLMNPST',
    'Saksa': 'ABDEFGHJKLMNOPRSTUW', 'Itävalta': 'ABEFGHJKLMPRSTW', 'Sveitsi': 'ABCDFGHJLMPRSTU',
    'Liechtenstein': 'AFMP', 'Ranska': 'ABCDEFGHJLMNOPRSTVY', 'Belgia': 'ABDEFGJLMPRSTW', 'Monaco': 'ACLMOPR',
    'Luxemburg': 'AFJLMP', 'Italia': 'ABCDEFGLMNPRSTV', 'San Marino': 'ACFGLMP', 'Espanja': 'ACDEFIJLMPRSV',
    'Argentiina': 'ACEFGHJLMNORS', 'Meksiko': 'ACEFGHJLMPR', 'Kolumbia': 'ACDEFJLMR', 'Venezuela': 'ACEJLMR',
    'Chile': 'ACEFJMPR', 'Uruguay': 'ACEJLMR', 'Brasilia': 'ACDEFGJLMNPRST', 'Portugali': 'ACDFJLMNPR',
    'Iso-Britannia': 'ABCDEGHIJKLMNPRSTW', 'Irlanti': 'ABCDEFKLMNPS', 'Yhdysvallat': 'ABCDEGHJKLMPRSTW',
    'Kanada': 'ABCDGJLMPRS', 'Australia': 'ABCDGJKLMNPRST', 'Uusi-Seelanti': 'ABCDGHJKLMNPRST',
    'Etelä-Afrikka': 'ABCDEFHJKLPRSW', 'Japani': 'AHKMNORSTY', 'Puola': 'ADJKLMPRTW', 'Tšekki': 'AJKLMPTV',
    'Slovakia': 'AJLMPRTV', 'Kroatia': 'ADIJKLMNT', 'Slovenia': 'ABJLMNPRT',
}

# Where new drivers come from, by decade.
NATION_MIX = {
    1950: [('Italia', 7), ('Iso-Britannia', 6), ('Ranska', 5), ('Argentiina', 3), ('Saksa', 2),
           ('Sveitsi', 2), ('Belgia', 2), ('Yhdysvallat', 2), ('Monaco', 1), ('Espanja', 1), ('Uruguay', 1)],
    1960: [('Iso-Britannia', 9), ('Italia', 4), ('Ranska', 3), ('Yhdysvallat', 3), ('Uusi-Seelanti', 2),
           ('Australia', 2), ('Saksa', 2), ('Sveitsi', 2), ('Ruotsi', 2), ('Belgia', 2), ('Meksiko', 1),
           ('Etelä-Afrikka', 2), ('Itävalta', 1), ('Argentiina', 1), ('Kanada', 1)],
    1970: [('Iso-Britannia', 7), ('Italia', 4), ('Ranska', 5), ('Brasilia', 3), ('Ruotsi', 2),
           ('Itävalta', 2), ('Saksa', 2), ('Yhdysvallat', 2), ('Argentiina', 2), ('Suomi', 2),
           ('Sveitsi', 2), ('Belgia', 2), ('Etelä-Afrikka', 1), ('Uusi-Seelanti', 1), ('Australia', 1),
           ('Kanada', 1), ('Tanska', 1), ('Meksiko', 1), ('Irlanti', 1)],
    1980: [('Italia', 7), ('Iso-Britannia', 5), ('Ranska', 5), ('Brasilia', 4), ('Saksa', 3), ('Suomi', 3),
           ('Itävalta', 2), ('Belgia', 2), ('Sveitsi', 1), ('Ruotsi', 2), ('Yhdysvallat', 2), ('Japani', 2),
           ('Irlanti', 1), ('Argentiina', 1), ('Espanja', 1), ('Kanada', 1), ('Australia', 1), ('Tanska', 1),
           ('Meksiko', 1), ('Venezuela', 1), ('Portugali', 1), ('Chile', 1), ('Norja', 1)],
    1990: [('Italia', 4), ('Iso-Britannia', 4), ('Ranska', 3), ('Brasilia', 4), ('Saksa', 4), ('Suomi', 3),
           ('Japani', 3), ('Itävalta', 2), ('Belgia', 1), ('Ruotsi', 1), ('Espanja', 2), ('Kolumbia', 1),
           ('Australia', 1), ('Kanada', 1), ('Yhdysvallat', 1), ('Tanska', 1), ('Irlanti', 1),
           ('Argentiina', 1), ('Portugali', 1), ('Uusi-Seelanti', 1), ('Norja', 1), ('Sveitsi', 1),
           ('Tšekki', 1), ('Venezuela', 1)],
    2000: [('Italia', 3), ('Iso-Britannia', 4), ('Ranska', 3), ('Brasilia', 4), ('Saksa', 4), ('Suomi', 3),
           ('Japani', 3), ('Itävalta', 1), ('Belgia', 1), ('Espanja', 3), ('Kolumbia', 1), ('Australia', 1),
           ('Kanada', 1), ('Yhdysvallat', 1), ('Tanska', 1), ('Argentiina', 1), ('Puola', 1),
           ('Tšekki', 1), ('Slovakia', 1), ('Kroatia', 1), ('Slovenia', 1), ('Sveitsi', 1), ('Norja', 1)],
}


# ---------------------------------------------------------------------------
# Season rules of the replayed history
# ---------------------------------------------------------------------------

RACES_PER_SEASON = {
    1950: 7, 1951: 8, 1952: 8, 1953: 9, 1954: 9, 1955: 7, 1956: 8, 1957: 8, 1958: 11, 1959: 9,
    1960: 10, 1961: 8, 1962: 9, 1963: 10, 1964: 10, 1965: 10, 1966: 9, 1967: 11, 1968: 12, 1969: 11,
    1970: 13, 1971: 11, 1972: 12, 1973: 15, 1974: 15, 1975: 14, 1976: 16, 1977: 17, 1978: 16,
    1979: 15, 1980: 14, 1981: 15,
}

# Races stopped early, paying half points: (season, race index).
HALF_POINTS = {(1975, 3), (1984, 5), (1991, 1)}

# Chance of a car not finishing, by era.
RETIREMENT_RATE = [(1950, 0.36), (1965, 0.33), (1975, 0.28), (1983, 0.33), (1990, 0.24), (1995, 0.20),
                   (2000, 0.14), (2003, 0.12)]


# Constructors' champions the history must have: the next season's file opens
# with this team in first place and the fastest car.
TITLE_SEASONS = {1981: 'montrevel', 1987: 'pemberton', 1991: 'halvard', 1999: 'pemberton',
                 2000: 'castellana', 2001: 'castellana', 2002: 'halvard'}


# Replay skill that shows as 11 in the game, by era (the early fields were
# thinner, so their scale starts lower).
SKILL_ZERO = [(1982, 12.4), (1988, 12.9), (1992, 13.2), (2000, 13.5)]


def races_in(year):
    if year in RACES_PER_SEASON:
        return RACES_PER_SEASON[year]
    return 17 if year in (1982, 1988, 1992, 1995, 1997) or year >= 2000 else 16


def points_for(year):
    """Points for 1st..nth place and the bonus point for the fastest lap."""
    if year < 1960:
        return (8, 6, 4, 3, 2), 1
    if year == 1960:
        return (8, 6, 4, 3, 2, 1), 0
    if year < 1991:
        return (9, 6, 4, 3, 2, 1), 0
    return (10, 6, 4, 3, 2, 1), 0


def test_slots(rank, count, year):
    """How many test drivers the team ranked `rank` (0 = fastest) keeps."""
    if year < 1978:
        return 0
    if year < 1985:
        one, two = 3, 0
    elif year < 1996:
        one, two = count // 2, 0
    elif year < 2000:
        one, two = count - 3, 2
    else:
        one, two = count - 1, 5
    return 2 if rank < two else 1 if rank < one else 0


def nation_mix(year):
    return NATION_MIX[min(2000, max(1950, year // 10 * 10))]


# ---------------------------------------------------------------------------
# World model
# ---------------------------------------------------------------------------

class Franchise(object):
    def __init__(self, key, nat, names, first, last, strength, rel=0.0, shape=(0.0, 0.0, 0.0, 0.0),
                 pref=None, pref_bonus=0.0):
        self.key = key
        self.nat = nat
        self.names = names
        self.first = first
        self.last = last
        self.strength = strength
        self.rel_off = rel
        self.shape = shape
        self.pref = pref
        self.pref_bonus = pref_bonus
        self.races = self.wins = self.poles = self.fastest = 0
        self.points = 0.0
        self.driver_titles = self.team_titles = 0
        self.season_points = {}

    def active(self, year):
        return self.first <= year <= self.last

    def name(self, year):
        current = self.names[0][1]
        for start, nm in self.names:
            if start <= year:
                current = nm
        return current

    def S(self, t):
        return lerp(self.strength, t)

    def R(self, t):
        return clamp(12.5 + (self.S(t) - 11.0) * 0.65 + self.rel_off, 12.0, 19.5)

    def totals(self):
        return (self.races, self.wins, self.poles, self.fastest, self.points,
                self.driver_titles, self.team_titles)


class Driver(object):
    def __init__(self, serial, nat, birth, talent, created, rng):
        self.serial = serial
        self.nat = nat
        self.birth = birth
        self.talent = talent
        self.created = created
        self.peak = rng.range(27.5, 31.0)
        # Qualifying, racing, testing, dry, wet.
        self.offs = (rng.range(-1.2, 1.2), rng.range(-1.0, 1.0), rng.range(-1.8, 1.8),
                     rng.range(-0.8, 0.8), rng.range(-1.6, 1.6))
        if birth >= 1935:
            self.retire_age = rng.int(33, 39)
        else:
            self.retire_age = rng.int(37, 46)
        self.races = self.wins = self.poles = self.fastest = self.titles = 0
        self.points = 0.0
        self.team = None
        self.role = None
        self.contract_end = 0
        self.last_team = None
        self.idle = 0
        self.retired = False
        self.pid = 0
        self.name = None

    def age(self, year):
        return year - self.birth

    def base(self, t):
        a = t - self.birth
        if a < self.peak:
            return self.talent - 0.4 * (self.peak - a)
        if a > self.peak + 3.0:
            return self.talent - 0.33 * (a - self.peak - 3.0)
        return self.talent

    def sub(self, t, k):
        return self.base(t) + self.offs[k]

    def race_skill(self, t, wet):
        return (self.sub(t, 1) + self.sub(t, 4 if wet else 3)) * 0.5

    def quali_skill(self, t, wet):
        return (self.sub(t, 0) + self.sub(t, 4 if wet else 3)) * 0.5

    def value(self, year):
        """How good a team believes the driver to be."""
        v = (self.sub(year, 0) + 2.0 * self.sub(year, 1) + self.sub(year, 3) + self.sub(year, 4)) / 5.0
        v += min(self.races, 60) / 60.0 * 0.8
        a = self.age(year)
        if a > 33:
            v -= 0.35 * (a - 33)
        return v

    def skills(self, year):
        """The five skills as the game shows them (10..20).

        The replay works on a scale where nearly everyone who gets a race seat
        is 15 or better; the game's scale spreads the field wider, so the
        values are stretched around the middle of the grid.
        """
        zero = lerp(SKILL_ZERO, year)
        return [int(clamp(iround(11.0 + (self.sub(year, k) - zero) * 1.2), 10, 20)) for k in range(5)]

    def totals(self):
        return (self.races, self.wins, self.poles, self.fastest, self.points, self.titles)


class World(object):
    def __init__(self):
        self.franchises = [Franchise(**f) for f in FRANCHISES]
        self.by_key = dict((f.key, f) for f in self.franchises)
        self.drivers = []
        self.serial = 0
        self.snapshots = {}
        self.champions = {}
        self.team_champions = {}

    # -- people ------------------------------------------------------------

    def new_driver(self, rng, year, nat, age, talent):
        self.serial += 1
        d = Driver(self.serial, nat, year - age, talent, year, rng)
        self.drivers.append(d)
        return d

    def new_junior(self, rng, year, nat, gifted=False):
        age = rng.int(20, 24) if year >= 1965 else rng.int(22, 29)
        u = rng.u()
        if gifted:
            age = rng.int(22, 24)
            u = 0.8 + 0.2 * u
        talent = 10.0 + 9.5 * (0.1 * u + 0.3 * u * u + 0.6 * u * u * u)
        return self.new_driver(rng, year, nat, age, talent)

    def first_field(self, rng, year):
        teams = [f for f in self.franchises if f.active(year)]
        for f in teams:
            for _ in range(2):
                u = rng.u()
                d = self.new_driver(rng, year, rng.weighted(nation_mix(year)), rng.int(26, 44),
                                    11.5 + 7.8 * (0.3 * u + 0.7 * u * u))
                d.team, d.role, d.contract_end = f, 'race', year + rng.int(0, 2)
        for _ in range(8):
            u = rng.u()
            self.new_driver(rng, year, rng.weighted(nation_mix(year)), rng.int(24, 40),
                            11.0 + 7.0 * (0.3 * u + 0.7 * u * u))

    # -- the driver market before a season -----------------------------------

    def market(self, rng, year):
        teams = [f for f in self.franchises if f.active(year)]
        teams.sort(key=lambda f: -f.S(year))
        rank = dict((f.key, i) for i, f in enumerate(teams))
        for d in self.drivers:
            if d.retired:
                continue
            if d.team is not None and (not d.team.active(year) or d.contract_end < year):
                d.last_team, d.team, d.role = d.team, None, None

        count = 1 + int(len(teams) * 0.4)
        for _ in range(count):
            self.new_junior(rng, year, rng.weighted(nation_mix(year)))
        for f in teams:
            if f.pref and rng.u() < 0.35:
                self.new_junior(rng, year, f.pref)

        pool = [d for d in self.drivers if not d.retired]
        for f in teams:
            seated = [d for d in pool if d.team is f and d.role == 'race']
            # Small teams cannot be choosy: money and luck decide more there.
            noise = 0.5 + 0.18 * rank[f.key]
            while len(seated) < 2:
                best, best_score = None, None
                for d in pool:
                    if d.team is None:
                        # Free: the team's own driver of last year is favoured.
                        bonus = 0.6 if d.last_team is f else 0.0
                    elif d.team is f and d.role == 'test':
                        # Promoting our own test driver.
                        bonus = 1.0
                    elif d.role == 'test':
                        # Someone else's test driver can be had for a fee.
                        bonus = -0.4
                    elif (d.role == 'race' and d.team is not f and rank[f.key] < 5
                          and rank[d.team.key] > rank[f.key] + 1):
                        # A top team may buy a race driver out of a weaker team.
                        bonus = -1.2
                    else:
                        continue
                    if d.age(year) > d.retire_age:
                        continue
                    score = d.value(year) + bonus + noise * rng.normal()
                    if f.pref and d.nat == f.pref:
                        score += f.pref_bonus
                    if best is None or score > best_score:
                        best, best_score = d, score
                if best is None:
                    # Nobody left on the market: a newcomer gets the seat.
                    best = self.new_junior(rng, year, rng.weighted(nation_mix(year)))
                    pool.append(best)
                length = rng.int(1, 3)
                if best.role == 'race':
                    length = max(2, length)
                best.team, best.role, best.contract_end = f, 'race', year + length - 1
                best.idle = 0
                seated.append(best)

        for i, f in enumerate(teams):
            want = test_slots(i, len(teams), year)
            testers = [d for d in pool if d.team is f and d.role == 'test']
            testers.sort(key=lambda d: (-d.value(year), d.serial))
            for d in testers[want:]:
                d.last_team, d.team, d.role = f, None, None
            testers = testers[:want]
            while len(testers) < want:
                veterans = [d for d in pool if d.team is None and d.races > 0 and d.age(year) <= 37]
                youngsters = [d for d in pool if d.team is None and d.races == 0 and d.age(year) <= 25
                              and d.talent >= 14.0 and d.base(year) >= 13.0]
                pick = None
                if veterans and (rng.u() < 0.3 or not youngsters):
                    pick = max(veterans, key=lambda d: (d.value(year), -d.serial))
                elif youngsters:
                    scored = [(d.talent + 0.9 * rng.normal(), -d.serial, d) for d in youngsters]
                    pick = max(scored, key=lambda e: (e[0], e[1]))[2]
                else:
                    # Nobody free: sign a junior champion straight from the lower series.
                    nat = f.pref if (f.pref and rng.u() < 0.4) else rng.weighted(nation_mix(year))
                    pick = self.new_junior(rng, year, nat, gifted=True)
                    pool.append(pick)
                pick.team, pick.role, pick.contract_end = f, 'test', year + rng.int(0, 1)
                testers.append(pick)

    # -- a season of racing ----------------------------------------------------

    def run_season(self, rng, year):
        teams = [f for f in self.franchises if f.active(year)]
        table, fl_point = points_for(year)
        rate = lerp(RETIREMENT_RATE, year)
        entries = []
        for f in teams:
            ds = [d for d in self.drivers if d.team is f and d.role == 'race']
            if len(ds) != 2:
                raise RuntimeError('%s has %d drivers in %d' % (f.key, len(ds), year))
            for d in ds:
                entries.append((f, d))
        dpts = dict((d.serial, 0.0) for _, d in entries)
        dwins = dict((d.serial, 0) for _, d in entries)
        tpts = dict((f.key, 0.0) for f in teams)
        n = races_in(year)
        for i in range(n):
            t = year + (i + 0.5) / n
            wet = rng.u() < 0.15
            luck = 2.0 if wet else 1.5
            scale = 0.5 if (year, i) in HALF_POINTS else 1.0
            grid = []
            race = []
            for f, d in entries:
                s = f.S(t)
                grid.append((s + 0.6 * d.quali_skill(t, wet) + 0.9 * rng.normal(), f, d))
                out = rng.u() < rate * (1.0 + (16.0 - f.R(t)) * 0.1)
                perf = s + 0.6 * d.race_skill(t, wet) + luck * rng.normal()
                lap = s + 0.6 * d.race_skill(t, wet) + 1.0 * rng.normal()
                race.append((out, perf, lap, f, d))
            _, pf, pd = max(grid, key=lambda e: e[0])
            pd.poles += 1
            pf.poles += 1
            finishers = [e for e in race if not e[0]]
            if len(finishers) < 3:
                finishers = race
            finishers.sort(key=lambda e: -e[1])
            for pos, e in enumerate(finishers[:len(table)]):
                p = table[pos] * scale
                e[4].points += p
                dpts[e[4].serial] += p
                e[3].points += p
                tpts[e[3].key] += p
            winner = finishers[0]
            winner[4].wins += 1
            winner[3].wins += 1
            dwins[winner[4].serial] += 1
            fl = max(finishers, key=lambda e: e[2])
            fl[4].fastest += 1
            fl[3].fastest += 1
            if fl_point:
                fl[4].points += fl_point
                dpts[fl[4].serial] += fl_point
                fl[3].points += fl_point
                tpts[fl[3].key] += fl_point
            for f in teams:
                f.races += 1
            for _, d in entries:
                d.races += 1
        champ_f, champ = max(entries, key=lambda e: (dpts[e[1].serial], dwins[e[1].serial], -e[1].serial))
        champ.titles += 1
        champ_f.driver_titles += 1
        self.champions[year] = (champ, champ_f)
        for f in teams:
            f.season_points[year] = tpts[f.key]
        if year >= 1958:
            best = max(teams, key=lambda f: (tpts[f.key], -self.franchises.index(f)))
            best.team_titles += 1
            self.team_champions[year] = best

    def end_of_season(self, rng, year):
        for d in self.drivers:
            if d.retired:
                continue
            a = d.age(year)
            if d.role == 'race':
                d.idle = 0
            if a >= d.retire_age:
                self.retire(d)
            elif a >= 32 and d.role == 'race' and d.base(year + 1) < 15.5 and rng.u() < 0.5:
                self.retire(d)
            elif d.role is None:
                if d.races == 0:
                    if a >= 25:
                        self.retire(d)
                else:
                    d.idle += 1
                    if d.idle >= 2 or (a >= 31 and rng.u() < 0.5):
                        self.retire(d)

    def retire(self, d):
        d.retired = True
        d.last_team, d.team, d.role = d.team, None, None

    # -- what a starting season sees ---------------------------------------------

    def snapshot(self, year):
        teams = [f for f in self.franchises if f.active(year)]
        teams.sort(key=lambda f: (-f.season_points.get(year - 1, -1.0), -f.S(year)))
        lineup = []
        for f in teams:
            race = [d for d in self.drivers if d.team is f and d.role == 'race']
            test = [d for d in self.drivers if d.team is f and d.role == 'test']
            race.sort(key=lambda d: (-d.value(year), d.serial))
            test.sort(key=lambda d: (-d.value(year), d.serial))
            slots = []
            for d in race + test:
                slots.append(dict(driver=d, role=d.role, totals=d.totals(), skills=d.skills(year),
                                  contract=d.contract_end - year + 1, age=d.age(year),
                                  value=d.value(year)))
            while len(slots) < 4:
                slots.append(None)
            lineup.append(dict(team=f, slots=slots, totals=f.totals()))
        driver_totals = [(d, d.totals()) for d in self.drivers if d.races > 0]
        team_totals = [(f, f.totals(), f.name(year) if f.active(year) else f.name(f.last))
                       for f in self.franchises if f.first < year]
        self.snapshots[year] = dict(lineup=lineup, drivers=driver_totals, teams=team_totals,
                                    champion=self.champions.get(year - 1))

    def save_results(self):
        return ([(d, d.totals()) for d in self.drivers],
                [(f, f.totals(), dict(f.season_points)) for f in self.franchises],
                dict(self.champions), dict(self.team_champions))

    def restore_results(self, saved):
        drivers, teams, champions, team_champions = saved
        for d, tot in drivers:
            d.races, d.wins, d.poles, d.fastest, d.points, d.titles = tot
        for f, tot, season_points in teams:
            (f.races, f.wins, f.poles, f.fastest, f.points,
             f.driver_titles, f.team_titles) = tot
            f.season_points = season_points
        self.champions, self.team_champions = champions, team_champions

    def replay(self):
        for year in range(FIRST_SEASON, SEASONS[-1] + 1):
            rng = Rng(SEED + year * 7919)
            if year == FIRST_SEASON:
                self.first_field(rng, year)
            self.market(rng, year)
            if year in SEASONS:
                self.snapshot(year)
            if year == SEASONS[-1]:
                break
            # Seasons whose constructors' champion the story needs are replayed
            # with the next stream until the right team comes out on top.
            wanted = TITLE_SEASONS.get(year)
            saved = self.save_results()
            for attempt in range(200):
                self.run_season(Rng(SEED + year * 7919 + 1 + attempt * 104729), year)
                if wanted is None or self.team_champions[year].key == wanted:
                    break
                self.restore_results(saved)
            else:
                raise RuntimeError('%s never won %d' % (wanted, year))
            self.end_of_season(Rng(SEED + year * 7919 + 2), year)


# ---------------------------------------------------------------------------
# Turning the replayed world into file records
# ---------------------------------------------------------------------------

DRIVER_CATEGORIES = (
    # (index into Driver.totals(), float value)
    (0, False),  # races
    (4, True),   # points
    (1, False),  # wins
    (2, False),  # poles
    (3, False),  # fastest laps
    (5, False),  # titles
)
TEAM_CATEGORIES = (
    (0, False),  # races
    (4, True),   # points
    (1, False),  # wins
    (2, False),  # poles
    (3, False),  # fastest laps
    (5, False),  # drivers' titles
    (6, False),  # constructors' titles
)


def top20(rows, index, key_tie):
    chosen = [r for r in rows if r[1][index] > 0]
    chosen.sort(key=lambda r: (-r[1][index], key_tie(r)))
    return chosen[:20]


def build_tables(world, year):
    snap = world.snapshots[year]
    tables = []
    for index, is_float in DRIVER_CATEGORIES:
        rows = top20(snap['drivers'], index, lambda r: r[0].serial)
        tables.append(('driver', is_float, [(d, tot[index]) for d, tot in rows]))
    for index, is_float in TEAM_CATEGORIES:
        rows = top20(snap['teams'], index, lambda r: r[2])
        tables.append(('team', is_float, [(name, tot[index]) for f, tot, name in rows]))
    return tables


def assign_names(world):
    """Give ids and names to every driver who shows up in some file."""
    shown = {}
    for year in SEASONS:
        for entry in world.snapshots[year]['lineup']:
            for slot in entry['slots']:
                if slot:
                    shown[slot['driver'].serial] = slot['driver']
        for kind, _, rows in build_tables(world, year):
            if kind == 'driver':
                for d, _ in rows:
                    shown[d.serial] = d
    people = [shown[k] for k in sorted(shown)]
    taken = set()
    for name, _, _, _ in DESIGNERS:
        taken.add(name.split('. ', 1)[1])
    for spells in PRINCIPALS.values():
        for _, _, name in spells:
            taken.add(name.split('. ', 1)[1])
    used = dict((nat, 0) for nat in SURNAMES)
    for pid, d in enumerate(people, 1):
        d.pid = pid
        pool = SURNAMES[d.nat]
        while used[d.nat] < len(pool) and pool[used[d.nat]] in taken:
            used[d.nat] += 1
        if used[d.nat] >= len(pool):
            raise RuntimeError('out of %s surnames' % d.nat)
        surname = pool[used[d.nat]]
        used[d.nat] += 1
        taken.add(surname)
        letters = INITIALS[d.nat]
        d.name = '%s. %s' % (letters[(pid * 7 + d.birth) % len(letters)], surname)
    return people


def designer_for(key, year):
    found = [d for d in DESIGNERS for (team, a, b) in d[3] if team == key and a <= year <= b]
    if len(found) != 1:
        raise RuntimeError('%d designers for %s in %d' % (len(found), key, year))
    name, born, skills, spells = found[0]
    to_year = [b for (team, a, b) in spells if team == key and a <= year <= b][0]
    avg = sum(skills) / 5.0
    salary = round_to(1.0 + (avg - 12.0) / 7.0 * 3.0, 0.05)
    return name, list(skills), years_left(to_year, year, key, 'designer'), salary, year - born


def principal_for(key, year):
    entry = stint(PRINCIPALS[key], year)
    if entry is None:
        raise RuntimeError('no principal for %s in %d' % (key, year))
    return entry[2]


def engine_for(key, year):
    start, to_year, maker = stint(DEALS[key]['engine'], year)
    maker_data = ENGINES[maker]
    level = lerp(maker_data['level'], year)
    works = [w for w in maker_data['works'] if w[1] <= year <= w[2]]
    if works and not [w for w in works if w[0] == key]:
        level -= 0.7
    level = round_to(level, 0.1)
    rel = round_to(lerp(maker_data['rel'], year), 0.1)
    price = round_to(level * level / 6.0, 0.5)
    return maker, level, rel, years_left(to_year, year, key, 'engine'), price


def tyre_for(key, year):
    start, to_year, maker = stint(DEALS[key]['tyre'], year)
    levels = [(dry, wet) for (y, dry, wet) in TYRES[maker] if y == year]
    if not levels:
        raise RuntimeError('%s tyres not on sale in %d' % (maker, year))
    dry, wet = levels[0]
    price = round_to(4.0 + ((dry + wet) / 2.0 - 14.0) / 6.0 * 5.0, 0.25)
    return maker, dry, wet, years_left(to_year, year, key, 'tyre'), price


def oil_for(key, year):
    start, to_year, maker = stint(DEALS[key]['oil'], year)
    points, bias = OILS[maker]
    level = round_to(lerp(points, year), 0.1)
    rel = round_to(clamp(level - 0.5 + bias, 10.0, 20.0), 0.1)
    price = round_to(1.0 + (level - 13.0) / 6.0 * 2.0, 0.25)
    return maker, level, rel, years_left(to_year, year, key, 'oil'), price


def sponsor_for(f, year):
    start, to_year, name = stint(DEALS[f.key]['sponsor'], year)
    money = round_to(clamp(45.0 + (f.S(year) - 11.5) / 8.0 * 110.0, 40.0, 155.0), 0.5)
    return name, money, years_left(to_year, year, f.key, 'sponsor')


def car_levels(f, year):
    s = f.S(year)
    r = f.R(year)
    areas = []
    for i in range(4):  # aerodynamics, cooling, gearbox, electronics
        areas.append(round_to(clamp(s + f.shape[i], 10.0, 20.0), 0.5))
    gear_rel = round_to(clamp(r + jitter(f.key, year, 'gearbox-rel'), 12.0, 19.5), 0.5)
    elec_rel = round_to(clamp(r - 0.5 + jitter(f.key, year, 'electronics-rel'), 12.0, 19.5), 0.5)
    return [areas[0], areas[1], areas[2], gear_rel, areas[3], elec_rel]


def budgets(money, key, year):
    base = 1.0 + (money - 45.0) / 110.0 * 6.0
    out = []
    for area in range(7):
        v = iround(base + jitter(key, year, 'budget%d' % area) * 2.0)
        out.append(int(clamp(v, 1, 8)))
    return out


def salary(slot, year, champion):
    d = slot['driver']
    races, wins, poles, fastest, points, titles = slot['totals']
    if slot['role'] == 'test':
        return round_to(clamp(0.2 + max(0.0, slot['value'] - 12.0) * 0.12, 0.2, 1.2), 0.05)
    v = max(0.0, slot['value'] - 12.0)
    pay = 1.0 + v * v * 0.09 + titles * 0.8 + min(wins, 40) * 0.06
    if champion is not None and champion[0] is d:
        pay += 2.0
    return round_to(clamp(pay, 0.8, 12.0), 0.05)


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------

def q(s):
    if '"' in s or ',' in s:
        raise ValueError('bad string %r' % s)
    return '"%s"' % s


def b(v):
    return '#TRUE#' if v else '#FALSE#'


def write_file(path, lines):
    text = '\r\n'.join(lines) + '\r\n'
    data = text.encode('cp1252', 'strict')
    with open(path, 'wb') as fh:
        fh.write(data)


def next_person_id(world, year, used_ids):
    ever = [d.pid for d in world.drivers if d.pid and d.created < year]
    return max(used_ids + ever) + 1


def data_lines(world, year):
    snap = world.snapshots[year]
    lineup = snap['lineup']
    champion = snap['champion']
    lines = []
    used = []
    for entry in lineup:
        for slot in entry['slots']:
            if slot:
                used.append(slot['driver'].pid)
    for kind, _, rows in build_tables(world, year):
        if kind == 'driver':
            used.extend(d.pid for d, _ in rows)
    lines.append('%d,%d' % (len(lineup), next_person_id(world, year, used)))

    for entry in lineup:
        f = entry['team']
        dname, dskills, dcontract, dsalary, dage = designer_for(f.key, year)
        engine = engine_for(f.key, year)
        tyre = tyre_for(f.key, year)
        oil = oil_for(f.key, year)
        sponsor = sponsor_for(f, year)
        entry['sponsor_money'] = sponsor[1]
        fields = [q(f.name(year)), q(principal_for(f.key, year)), q(dname)]
        fields += [str(v) for v in dskills]
        fields += [str(dcontract), num(dsalary), str(dage)]
        fields += [q(engine[0]), num(engine[1]), num(engine[2]), str(engine[3]), num(engine[4])]
        fields += [q(tyre[0]), num(tyre[1]), num(tyre[2]), str(tyre[3]), num(tyre[4])]
        fields += [q(oil[0]), num(oil[1]), num(oil[2]), str(oil[3]), num(oil[4])]
        fields += [q(sponsor[0]), num(sponsor[1]), str(sponsor[2])]
        lines.append(','.join(fields))

    for entry in lineup:
        for slot in entry['slots']:
            if slot is None:
                lines.append(','.join(['""', '0', '""'] + ['0'] * 14))
                continue
            d = slot['driver']
            races, wins, poles, fastest, points, titles = slot['totals']
            fields = [q(d.name), str(d.pid), q(d.nat)]
            fields += [str(v) for v in slot['skills']]
            fields += [str(slot['contract']), num(salary(slot, year, champion)), str(slot['age'])]
            fields += [str(races), str(wins), str(poles), str(fastest), num(points, 1), str(titles)]
            lines.append(','.join(fields))

    for entry in lineup:
        races, wins, poles, fastest, points, dt, tt = entry['totals']
        lines.append(','.join([str(races), str(wins), str(poles), str(fastest), num(points, 1),
                               str(dt), str(tt)]))

    for entry in lineup:
        lines.append(','.join(str(v) for v in budgets(entry['sponsor_money'], entry['team'].key, year)))

    for entry in lineup:
        lines.append(','.join(num(v) for v in car_levels(entry['team'], year)))

    lines.append(','.join(str(w) for w, _ in CALENDARS[year]))
    lines.append(','.join(b(v) for v in GADGETS[year]))
    return lines


def track_layout(venue, year):
    layouts = TRACKS[venue][1]
    chosen = layouts[0]
    for lay in layouts:
        if lay[0] <= year:
            chosen = lay
    return chosen


def rata_lines(year):
    lines = []
    venues = [v for _, v in CALENDARS[year]] + SPARE_TRACKS[year]
    for venue in venues:
        country = TRACK_COUNTRY_OVERRIDE.get((year, venue), TRACKS[venue][0])
        _, length, laps = track_layout(venue, year)
        lines.append(','.join([q(venue), q(country), q(length), q(str(laps))]))
    return lines


def stat_lines(world, year):
    lines = []
    for kind, is_float, rows in build_tables(world, year):
        lines.append(str(len(rows)))
        for who, value in rows:
            text = num(value, 1) if is_float else str(value)
            if kind == 'driver':
                lines.append('%s,%s,%d' % (q(who.name), text, who.pid))
            else:
                lines.append('%s,%s' % (q(who), text))
    return lines


# ---------------------------------------------------------------------------
# Reading back and checking
# ---------------------------------------------------------------------------

class Problem(Exception):
    pass


def tokenize(path):
    """Fields of a file: quoted strings or bare values, split by ',' or line ends."""
    with open(path, 'rb') as fh:
        raw = fh.read()
    text = raw.decode('cp1252', 'strict')
    if '\n' in text.replace('\r\n', ''):
        raise Problem('%s: bare LF line end' % path)
    if not text.endswith('\r\n'):
        raise Problem('%s: missing final CRLF' % path)
    tokens = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = text.index('"', i + 1)
            tokens.append(('s', text[i + 1:j]))
            i = j + 1
        else:
            j = i
            while j < n and text[j] not in ',\r\n':
                j += 1
            value = text[i:j]
            if value == '':
                raise Problem('%s: empty field at offset %d' % (path, i))
            tokens.append(('v', value))
            i = j
        # one separator: ',' or CRLF
        if i < n:
            if text.startswith('\r\n', i):
                i += 2
            elif text[i] == ',':
                i += 1
            else:
                raise Problem('%s: junk after field at offset %d' % (path, i))
    return tokens


class Reader(object):
    def __init__(self, path):
        self.path = path
        self.tokens = tokenize(path)
        self.pos = 0

    def take(self, kind):
        if self.pos >= len(self.tokens):
            raise Problem('%s: ran out of fields' % self.path)
        t, v = self.tokens[self.pos]
        self.pos += 1
        where = '%s field %d' % (self.path, self.pos)
        if kind == 'string':
            if t != 's':
                raise Problem('%s: expected string, got %r' % (where, v))
            return v
        if t != 'v':
            raise Problem('%s: expected %s, got string %r' % (where, kind, v))
        if kind in ('int16', 'number'):
            body = v[1:] if (kind == 'int16' and v.startswith('-')) else v
            if not body.isdigit():
                raise Problem('%s: bad %s %r' % (where, kind, v))
            x = int(v)
            if kind == 'int16' and not -32768 <= x <= 32767:
                raise Problem('%s: int16 out of range %r' % (where, v))
            return x
        if kind in ('currency', 'float'):
            body = v[1:] if v.startswith('-') else v
            whole, _, frac = body.partition('.')
            if not whole.isdigit() or (frac and (not frac.isdigit() or frac.endswith('0'))):
                raise Problem('%s: bad %s %r' % (where, kind, v))
            if kind == 'currency' and len(frac) > 4:
                raise Problem('%s: too many decimals %r' % (where, v))
            if kind == 'float' and len((whole + frac).lstrip('0')) > 7:
                raise Problem('%s: too many digits %r' % (where, v))
            return float(v)
        if kind == 'bool':
            if v not in ('#TRUE#', '#FALSE#'):
                raise Problem('%s: bad boolean %r' % (where, v))
            return v == '#TRUE#'
        raise Problem('unknown kind %s' % kind)

    def done(self):
        if self.pos != len(self.tokens):
            raise Problem('%s: %d fields left over' % (self.path, len(self.tokens) - self.pos))


def check(cond, message):
    if not cond:
        raise Problem(message)


def validate_year(year):
    dpath = os.path.join(OUT_DIR, 'data%d.444' % year)
    rpath = os.path.join(OUT_DIR, 'rata%d.444' % year)
    spath = os.path.join(OUT_DIR, 'stat%d.444' % year)
    nats = set(NATIONALITIES)

    r = Reader(dpath)
    team_count = r.take('number')
    next_id = r.take('int16')
    check(1 <= team_count <= 12, '%s: team count %d' % (dpath, team_count))
    check(len(r.tokens) == 2 + 29 * team_count + 17 * 4 * team_count + 7 * team_count
          + 7 * team_count + 6 * team_count + 17 + 6, '%s: wrong number of fields' % dpath)
    teams = []
    engines = []
    for t in range(team_count):
        name = r.take('string')
        check(0 < len(name) <= 20, '%s: team name %r' % (dpath, name))
        r.take('string')
        r.take('string')
        for _ in range(5):
            s = r.take('int16')
            check(10 <= s <= 20, '%s: designer skill %d' % (dpath, s))
        check(1 <= r.take('int16') <= 3, '%s: designer contract' % dpath)
        r.take('currency')
        check(30 <= r.take('int16') <= 60, '%s: designer age' % dpath)
        supplier_levels = []
        for _ in range(3):  # engine, tyre, oil
            r.take('string')
            level = r.take('currency')
            check(r.take('currency') <= 20 and level <= 20, '%s: supplier level' % dpath)
            check(1 <= r.take('int16') <= 3, '%s: supplier contract' % dpath)
            r.take('currency')
            supplier_levels.append(level)
        engines.append(supplier_levels[0])
        r.take('string')
        r.take('currency')
        check(1 <= r.take('int16') <= 3, '%s: sponsor contract' % dpath)
        teams.append(name)
    people = {}
    for t in range(team_count):
        for s in range(4):
            name = r.take('string')
            pid = r.take('int16')
            nat = r.take('string')
            skills = [r.take('int16') for _ in range(5)]
            contract = r.take('int16')
            pay = r.take('currency')
            rest = [r.take('int16') for _ in range(5)]
            points = r.take('float')
            titles = r.take('int16')
            if name == '':
                check(s >= 2, '%s: empty race seat in team %d' % (dpath, t + 1))
                check(pid == 0 and nat == '' and not any(skills) and contract == 0 and pay == 0
                      and not any(rest) and points == 0 and titles == 0,
                      '%s: empty slot not blank' % dpath)
                continue
            check(pid > 0 and pid not in people, '%s: id %d reused' % (dpath, pid))
            check(nat in nats, '%s: nationality %r' % (dpath, nat))
            check(all(10 <= v <= 20 for v in skills), '%s: skills of %s' % (dpath, name))
            check(1 <= contract <= 3, '%s: contract of %s' % (dpath, name))
            check(19 <= rest[0] <= 40, '%s: age of %s' % (dpath, name))
            races, wins, poles, fastest = rest[1:]
            check(wins <= races and poles <= races and fastest <= races, '%s: totals of %s' % (dpath, name))
            people[pid] = dict(name=name, races=races, wins=wins, poles=poles, fastest=fastest,
                               points=points, titles=titles)
    team_totals = []
    for t in range(team_count):
        tot = [r.take('int16') for _ in range(4)] + [r.take('float')] + [r.take('int16') for _ in range(2)]
        team_totals.append(tot)
    for t in range(team_count):
        for _ in range(7):
            v = r.take('currency')
            check(0 <= v <= 10, '%s: budget %s' % (dpath, v))
    pace = []
    for t in range(team_count):
        levels = [r.take('currency') for _ in range(6)]
        check(all(10 <= v <= 20 for v in levels), '%s: car level out of range' % dpath)
        pace.append((levels[0] + levels[1] + levels[2] + levels[4] + engines[t]) / 5.0)
    check(pace[0] == max(pace), '%s: the champion team does not have the fastest car' % dpath)
    weeks = [r.take('int16') for _ in range(17)]
    check(all(8 <= w <= 43 for w in weeks), '%s: race week out of range' % dpath)
    check(all(a < b for a, b in zip(weeks, weeks[1:])), '%s: race weeks not rising' % dpath)
    for _ in range(6):
        r.take('bool')
    r.done()

    r = Reader(rpath)
    check(len(r.tokens) == 120, '%s: wrong number of fields' % rpath)
    places = []
    for k in range(30):
        place = r.take('string')
        country = r.take('string')
        length = float(r.take('string'))
        laps = int(r.take('string'))
        check(place and country, '%s: empty track' % rpath)
        if k < 17 and place != 'Monaco':
            check(240 <= length * laps <= 325, '%s: %s race distance' % (rpath, place))
        places.append(place)
    check(len(set(places)) == 30, '%s: venues repeat' % rpath)
    r.done()

    r = Reader(spath)
    legends = {}
    team_rows = {}
    driver_keys = ('races', 'points', 'wins', 'poles', 'fastest', 'titles')
    for c in range(13):
        count = r.take('number')
        check(count <= 20, '%s: category %d has %d rows' % (spath, c + 1, count))
        last = None
        for _ in range(count):
            name = r.take('string')
            value = r.take('float' if c in (1, 7) else 'int16')
            check(value >= 1 or c in (1, 7), '%s: zero row' % spath)
            check(last is None or value <= last, '%s: category %d not ranked' % (spath, c + 1))
            last = value
            if c < 6:
                pid = r.take('int16')
                check(0 < pid < next_id, '%s: id %d not below NextPersonId' % (spath, pid))
                if pid in people:
                    p = people[pid]
                    check(p['name'] == name and p[driver_keys[c]] == value,
                          '%s: %s does not match his data (%s)' % (spath, name, driver_keys[c]))
                else:
                    check(legends.setdefault(pid, name) == name, '%s: id %d names two people' % (spath, pid))
            else:
                team_rows.setdefault(name, {})[c - 6] = value
    r.done()
    for name, values in team_rows.items():
        if name in teams:
            tot = team_totals[teams.index(name)]
            for k, v in values.items():
                check(tot[(0, 4, 1, 2, 3, 5, 6)[k]] == v, '%s: team %s does not match its data' % (spath, name))
    check(all(pid < next_id for pid in people), '%s: NextPersonId too small' % dpath)
    return teams, people, legends


def validate():
    legend_names = {}
    for year in SEASONS:
        teams, people, legends = validate_year(year)
        for pid, name in list(legends.items()) + [(k, v['name']) for k, v in people.items()]:
            check(legend_names.setdefault(pid, name) == name, 'id %d names two people across seasons' % pid)


# ---------------------------------------------------------------------------

def main():
    world = World()
    world.replay()
    assign_names(world)
    if not os.path.isdir(OUT_DIR):
        os.makedirs(OUT_DIR)
    for year in SEASONS:
        write_file(os.path.join(OUT_DIR, 'data%d.444' % year), data_lines(world, year))
        write_file(os.path.join(OUT_DIR, 'rata%d.444' % year), rata_lines(year))
        write_file(os.path.join(OUT_DIR, 'stat%d.444' % year), stat_lines(world, year))
    try:
        validate()
    except Problem as exc:
        sys.stderr.write('seasons.py: %s\n' % exc)
        return 1
    if '-v' in sys.argv[1:]:
        report(world)
    print('seasons.py: wrote and checked %d files in %s' % (3 * len(SEASONS), OUT_DIR))
    return 0


def report(world):
    for year in sorted(world.champions):
        d, f = world.champions[year]
        tf = world.team_champions.get(year)
        print('%d  %-22s %-12s %-12s %5.1f' % (year, d.name or '#%d' % d.serial, f.name(year),
                                              tf.name(year) if tf else '-', d.points))
    for year in SEASONS:
        print('== %d' % year)
        for entry in world.snapshots[year]['lineup']:
            f = entry['team']
            names = []
            for slot in entry['slots']:
                if slot:
                    d = slot['driver']
                    names.append('%s%s(%s,%d,%s)' % ('' if slot['role'] == 'race' else 't:', d.name,
                                                     d.nat[:3], slot['age'],
                                                     '/'.join(str(s) for s in slot['skills'])))
            print('  %-10s S=%.1f %s' % (f.name(year), f.S(year), ' '.join(names)))


if __name__ == '__main__':
    sys.exit(main())
