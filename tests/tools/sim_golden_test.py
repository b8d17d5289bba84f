#!/usr/bin/env python3
"""Pins the simulator's transcripts byte for byte.

Each row is a run of vantrel-sim, the SHA-256 of the transcript it writes and the SHA-256
of the same transcript rebuilt in its first shape, which pinned the games before the deal
lines stopped repeating the score sheet: the rebuilt text must be the very bytes the
simulator wrote then. A change to the random source, the dealing, the rules, the computer
strategy or the score sheet changes a hash. When such a change is meant, run this file
with --print and replace the table, once, in the commit that makes the change.
"""
import hashlib
import json
import os
import subprocess
import sys
import unittest

SIM = os.environ.get("VANTREL_SIM", "build/vantrel-sim")

# (arguments, SHA-256 of the transcript, SHA-256 of the same games in the first shape of
# the transcript, whose every deal line repeated the score sheet as it stood)
GOLDEN = [
    (["--games", "40", "--seed", "1", "--game-type", "0", "--options", "SNNN"],
     "6d932a675e48d0578592ca0513d01ad0c55f8f46458f716acd4a604758dffe8c",
     "01bc8c72b1a2bcef9cf9256c66af17f2f3e185dcfb70fb7800433ffa5682ec95"),
    (["--games", "40", "--seed", "7", "--game-type", "1", "--options", "NSNS"],
     "f8e0ca6208ce8bafc949464c5610e1b6c5470c8b86edaea9dc31ae33557db1fa",
     "4143950ee0eef82a3ad3858d87899a4aafbd4bf67efa4aeed3b5396ad60dfc39"),
    (["--games", "40", "--seed", "20240611", "--game-type", "2", "--options", "SSSS"],
     "dc9a592bedbebaf23d7b6b4b6d75d4ff351312e0bbd2eb32cc1597455175baaa",
     "950ec0a4582a1c9a8906912d703100a0b422be9bd22c809f5c8c1f6f97e57035"),
    (["--games", "40", "--seed", "99", "--game-type", "3", "--options", "NNSN",
      "--blocks", "Subir,Bajar,Todas,Ciega,Subasta,Oros,Nula,Libre"],
     "e0d47af31d1f9925c9ab39f391bb21b02bdca05c48e514f9da9983d4d0d86fe7",
     "62ba07ce05f1713f255f1d1b846f63e70cd8bf86e73e7b00522e8fd39e68dd05"),
    (["--games", "40", "--seed", "5", "--game-type", "3", "--options", "SSNS",
      "--blocks", "Subasta,Nula,Oros,Ciega,Libre,Subasta", "--names", "Ana,Bea,Carla,Dora"],
     "a74175bcf996d6912e08aac9260591ce12a0fd058dea8ae8f4793b909517c463",
     "d9b4dbd9301aafeccffdff5e4835ef191e0d82e3c5250a40385d9ff0aa734161"),
    (["--games", "25", "--seed", "18446744073709551615", "--game-type", "0", "--options", "NNNN"],
     "87498136ea53baca7a21170318604b20d184e5fb20d76ceb10327a920aa932a1",
     "b99c35e2bb0b1179e9c514756c56536258b624062c03d52217eb99dc89fbb40e"),
]


def transcript(args):
    result = subprocess.run([SIM, "--quiet", "--transcript", "-", *args],
                            capture_output=True, timeout=600, check=True)
    return result.stdout


def first_shape(text):
    """The transcript as its first shape wrote it, rebuilt from this one.

    A deal line then held the whole sheet as it stood after the deal: the header and the
    lines of the deals so far (the end line's sheet), the totals under them (the deal's
    own second line), and the label of each deal still to come. The end line held no sheet.
    """
    games = []
    for line in text.decode("utf-8").splitlines():
        event = json.loads(line)
        if event["event"] == "game":
            games.append([event])
        else:
            games[-1].append(event)
    out = []
    for events in games:
        end = events[-1]
        sheet = end.pop("score_sheet")
        deals = events[0]["deals"]
        for event in events[1:-1]:
            d = event["deal"]
            later = [sheet[k][:3] for k in range(d + 2, deals + 1)]
            event["score_lines"] = sheet[:d + 1] + [event["score_lines"][1]] + later
        for event in events:
            out.append(json.dumps(event, ensure_ascii=False, separators=(",", ":")) + "\n")
    return "".join(out).encode("utf-8")


def sha256(data):
    return hashlib.sha256(data).hexdigest()


class PinnedTranscripts(unittest.TestCase):
    def test_every_run_writes_its_pinned_transcript(self):
        self.assertTrue(GOLDEN)
        for args, expected, _ in GOLDEN:
            with self.subTest(args=" ".join(args)):
                self.assertEqual(sha256(transcript(args)), expected)

    def test_the_games_are_those_pinned_in_the_first_shape(self):
        # Every card, bid, trick, point and score-sheet line as before the sheet was split.
        for args, _, first in GOLDEN:
            with self.subTest(args=" ".join(args)):
                self.assertEqual(sha256(first_shape(transcript(args))), first)


if __name__ == "__main__":
    if sys.argv[1:] == ["--print"]:
        for args, _, _ in GOLDEN:
            text = transcript(args)
            print(f"    ({args!r},\n     \"{sha256(text)}\",\n     \"{sha256(first_shape(text))}\"),")
        sys.exit(0)
    unittest.main()
