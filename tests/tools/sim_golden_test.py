#!/usr/bin/env python3
"""Pins the simulator's transcripts byte for byte.

Each row is a run of vantrel-sim and the SHA-256 of the transcript it writes. A change to
the random source, the dealing, the rules, the computer strategy or the score sheet
changes a hash. When such a change is meant, run this file with --print and replace the
table, once, in the commit that makes the change.
"""
import hashlib
import os
import subprocess
import sys
import unittest

SIM = os.environ.get("VANTREL_SIM", "build/vantrel-sim")

# (arguments, SHA-256 of the transcript)
GOLDEN = [
    (["--games", "40", "--seed", "1", "--game-type", "0", "--options", "SNNN"],
     "01bc8c72b1a2bcef9cf9256c66af17f2f3e185dcfb70fb7800433ffa5682ec95"),
    (["--games", "40", "--seed", "7", "--game-type", "1", "--options", "NSNS"],
     "4143950ee0eef82a3ad3858d87899a4aafbd4bf67efa4aeed3b5396ad60dfc39"),
    (["--games", "40", "--seed", "20240611", "--game-type", "2", "--options", "SSSS"],
     "950ec0a4582a1c9a8906912d703100a0b422be9bd22c809f5c8c1f6f97e57035"),
    (["--games", "40", "--seed", "99", "--game-type", "3", "--options", "NNSN",
      "--blocks", "Subir,Bajar,Todas,Ciega,Subasta,Oros,Nula,Libre"],
     "62ba07ce05f1713f255f1d1b846f63e70cd8bf86e73e7b00522e8fd39e68dd05"),
    (["--games", "40", "--seed", "5", "--game-type", "3", "--options", "SSNS",
      "--blocks", "Subasta,Nula,Oros,Ciega,Libre,Subasta", "--names", "Ana,Bea,Carla,Dora"],
     "d9b4dbd9301aafeccffdff5e4835ef191e0d82e3c5250a40385d9ff0aa734161"),
    (["--games", "25", "--seed", "18446744073709551615", "--game-type", "0", "--options", "NNNN"],
     "b99c35e2bb0b1179e9c514756c56536258b624062c03d52217eb99dc89fbb40e"),
]


def transcript_hash(args):
    result = subprocess.run([SIM, "--quiet", "--transcript", "-", *args],
                            capture_output=True, timeout=600, check=True)
    return hashlib.sha256(result.stdout).hexdigest()


class PinnedTranscripts(unittest.TestCase):
    def test_every_run_writes_its_pinned_transcript(self):
        self.assertTrue(GOLDEN)
        for args, expected in GOLDEN:
            with self.subTest(args=" ".join(args)):
                self.assertEqual(transcript_hash(args), expected)


if __name__ == "__main__":
    if sys.argv[1:] == ["--print"]:
        for args, _ in GOLDEN:
            print(f"    ({args!r},\n     \"{transcript_hash(args)}\"),")
        sys.exit(0)
    unittest.main()
