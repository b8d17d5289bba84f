#!/usr/bin/env python3
"""Kills the table's process (SIGKILL) at random moments of a game and starts it again.

The game played on through kills must end as the same game played without one, count once
in the record, and leave no save set aside; a table grabbed just before a kill and just
after the restart must be the same to the pixel.
"""
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PLAYER = os.environ.get("VANTREL_TABLE_PLAYER", "build/tests/table_player")
SEED = "20261213"
KILLS = 20


def start(folder, *args):
    return subprocess.Popen([PLAYER, folder + "/", SEED, *args], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)


def finish(proc, timeout=60):
    """The exit code and what the process printed after its "ready" line."""
    out, _ = proc.communicate(timeout=timeout)
    return proc.returncode, "".join(l for l in out.splitlines(True) if not l.startswith("ready"))


def record(folder):
    """The ESTADISTICAS section of the settings file."""
    with open(os.path.join(folder, "vantrel.ini"), encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"\[ESTADISTICAS\]\n((?:[A-Z]+=.*\n?)*)", text)
    return dict(line.split("=", 1) for line in match.group(1).split()) if match else {}


class KilledGamesEndTheSame(unittest.TestCase):
    def test_killed_and_restarted(self):
        rng = random.Random(int(os.environ.get("VANTREL_KILL_SEED", SEED)))
        with tempfile.TemporaryDirectory() as whole, tempfile.TemporaryDirectory() as killed:
            proc = start(whole, "begin")
            proc.stdout.readline()
            began = time.monotonic()
            code, whole_end = finish(proc)
            length = time.monotonic() - began
            self.assertEqual(code, 0, whole_end)
            self.assertTrue(whole_end.startswith("end "), whole_end)
            expected = record(whole)
            self.assertEqual(expected["PARTIDAS"], "1")
            self.assertEqual(expected["RONDAS"], "6")

            # Each start runs a share of the game before its kill, so the kills fall all
            # along it: in auctions, trick pauses, the CIEGA deal, the windows of the flow.
            save = os.path.join(killed, "vantrel.partida")
            proc = start(killed, "begin")
            kills = 0
            resumed_in = []
            for _ in range(KILLS):
                ready = proc.stdout.readline().split()
                if not ready or ready[0] != "ready":
                    break
                resumed_in.append(ready[1:])
                time.sleep(rng.uniform(0, 2 * length / KILLS))
                if proc.poll() is not None:
                    break
                proc.send_signal(signal.SIGKILL)
                proc.wait()
                kills += 1
                proc = start(killed, "resume")
            print("kills:", kills, "resumed at (phase, deal):", resumed_in, file=sys.stderr)
            code, out = finish(proc)
            # 3: the last kill fell after the game had ended (no game to resume); the record
            # below still shows it ended as the whole game did.
            if code != 3:
                self.assertEqual((code, out), (0, whole_end))
            self.assertGreaterEqual(kills, KILLS // 2)
            self.assertEqual(record(killed), expected)
            self.assertFalse(os.path.exists(save))
            self.assertEqual([n for n in os.listdir(killed) if "descartada" in n], [])


class ScreenBeforeAndAfter(unittest.TestCase):
    def test_same_pixels(self):
        with tempfile.TemporaryDirectory() as folder:
            for inputs in (3, 9):
                shot = os.path.join(folder, f"before-{inputs}.png")
                if os.path.exists(os.path.join(folder, "vantrel.partida")):
                    proc = start(folder, "resume", "shot", shot, str(inputs))
                else:
                    proc = start(folder, "begin", "shot", shot, str(inputs))
                self.assertTrue(proc.stdout.readline().startswith("ready"))
                self.assertEqual(proc.stdout.readline().strip(), "shot")
                proc.send_signal(signal.SIGKILL)
                proc.wait()
                code, out = finish(start(folder, "resume", "reshot", shot))
                self.assertEqual((code, out.strip()), (0, "differ 0"))


if __name__ == "__main__":
    group = sys.argv.pop(1) if len(sys.argv) > 1 else None
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(globals()[group]) if group \
        else unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
