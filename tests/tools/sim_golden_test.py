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
     "08398a0b9cd23f10a434c695319f651a97e24236a3e4ed435b77d9eca58b0f42"),
    (["--games", "40", "--seed", "7", "--game-type", "1", "--options", "NSNS"],
     "dbc51f646bf141e367937f3ccaa24728f608a48cae9b2a70a5608642ba0d6bff"),
    (["--games", "40", "--seed", "20240611", "--game-type", "2", "--options", "SSSS"],
     "ad3d33cc6a039bd8bdc0b47a107de425f9883becc2a79c69b5a3bfe359829783"),
    (["--games", "40", "--seed", "99", "--game-type", "3", "--options", "NNSN",
      "--blocks", "Subir,Bajar,Todas,Ciega,Subasta,Oros,Nula,Libre"],
     "244d156a62f4f2d80b40d1a11d52462bf08650a742afac3472e581c3bbf47b13"),
    (["--games", "40", "--seed", "5", "--game-type", "3", "--options", "SSNS",
      "--blocks", "Subasta,Nula,Oros,Ciega,Libre,Subasta", "--names", "Ana,Bea,Carla,Dora"],
     "a4c036f82f440a3cf6491e98e3be1cd908596f6c1a441ee3a7f46d58ba0c3e8b"),
    (["--games", "25", "--seed", "18446744073709551615", "--game-type", "0", "--options", "NNNN"],
     "0a3015337890c6c9e620d617a1d0d52be1438ee215a5d5dc78209df63cb315d6"),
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
