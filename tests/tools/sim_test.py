#!/usr/bin/env python3
"""Runs vantrel-sim and checks its command line, its summary and its transcript.

The fair-play checks re-derive the rules of bidding and trick play from the transcript
alone, in their own formulation, as an oracle independent of the engine's code.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SIM = os.environ.get("VANTREL_SIM", "build/vantrel-sim")

GAME_KEYS = ["event", "game", "seed", "options", "game_type", "num_cart", "tip_jug", "deals", "names",
             "first_dealer"]
DEAL_KEYS = ["event", "game", "deal", "cards", "type", "dealer", "mano", "trump_card",
             "trump_card_from", "trump", "hands", "bids", "auction", "tricks", "tricks_won",
             "points", "totals", "score_lines"]
END_KEYS = ["event", "game", "totals", "ranking"]
AUCTION_KEYS = ["winner", "suit"]
TRICK_KEYS = ["leader", "plays", "winner"]


def run_sim(*args):
    return subprocess.run([SIM, *args], capture_output=True, timeout=600)


def transcript(*args):
    """The transcript of a run as a list of objects, keys in the order written."""
    result = run_sim("--quiet", "--transcript", "-", *args)
    if result.returncode != 0:
        raise AssertionError(f"vantrel-sim {args} failed: {result.stderr.decode()}")
    lines = result.stdout.decode("utf-8").split("\n")
    assert lines[-1] == "", "the transcript must end with a newline"
    return [json.loads(line, object_pairs_hook=lambda pairs: dict(pairs)) for line in lines[:-1]]


def next_seat(seat):
    return 4 if seat == 1 else seat - 1


def trick_winner_index(cards, trump):
    """The highest trump if a trump was played, else the highest card of the led suit."""
    trumps = [i for i, c in enumerate(cards) if trump != 0 and c[0] == trump]
    pool = trumps if trumps else [i for i, c in enumerate(cards) if c[0] == cards[0][0]]
    return max(pool, key=lambda i: cards[i][1])


def may_play(card, hand, table, trump, fallo):
    """May `card` of the unplayed `hand` be played on the cards already on `table`?"""
    if not table:
        return True

    def wins(c):
        return trump_winner(table + [c], trump)

    led = table[0][0]
    led_cards = [c for c in hand if c[0] == led]
    if led_cards:
        if any(wins(c) for c in led_cards):
            return card[0] == led and wins(card)
        return card[0] == led
    trumps = [c for c in hand if trump != 0 and c[0] == trump]
    if not trumps:
        return True
    if any(wins(c) for c in trumps):
        return card[0] == trump and wins(card)
    return card[0] == trump or not fallo


def trump_winner(cards, trump):
    return trick_winner_index(cards, trump) == len(cards) - 1


class CommandLine(unittest.TestCase):
    def test_bad_arguments_exit_2_with_one_line(self):
        cases = [
            ["--games", "0"], ["--games", "x"], ["--games", "-3"], ["--games"],
            ["--seed", "abc"], ["--seed", "18446744073709551616"], ["--game-type", "4"],
            ["--options", "SNN"], ["--options", "SNNX"], ["--options", "snnn"],
            ["--names", "A,B,C"], ["--names", "A,,C,D"], ["--names", "A,B,C,Demasiado"],
            ["--blocks", "Subir,Nada"], ["--game-type", "0", "--blocks", "Subir"],
            ["--game-type", "3"], ["--blocks", ",".join(["Subir"] * 10)], ["--frobnicate"],
            ["extra"], ["--quiet=yes"], ["--transcript", ""],
            # An echoed line break must not split the error; a name may hold none.
            ["--games", "1\n2"], ["--frob\nnicate"], ["--names", "A\nB,C,D,E"],
            ["--names", "A\tB,C,D,E"],
        ]
        for args in cases:
            with self.subTest(args=args):
                result = run_sim(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                err = result.stderr.decode()
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("vantrel-sim: "), err)

    def test_counts_at_the_top_of_the_range_play(self):
        # Both once wrapped to no chunk of games and ended at once, successfully.
        for games in ["18446744073709551361", "18446744073709551615"]:
            with subprocess.Popen([SIM, "--quiet", "--transcript", "-", "--jobs", "1", "--seed", "1",
                                   "--games", games], stdout=subprocess.PIPE) as sim:
                try:
                    first = json.loads(sim.stdout.readline())
                    self.assertIsNone(sim.poll(), games)
                finally:
                    sim.kill()
            self.assertEqual((first["event"], first["game"]), ("game", 1), games)

    def test_help_names_every_option(self):
        result = run_sim("--help")
        self.assertEqual(result.returncode, 0)
        text = result.stdout.decode()
        for option in ["--games", "--seed", "--game-type", "--blocks", "--options", "--names",
                       "--transcript", "--quiet", "--jobs", "--replay", "--help"]:
            self.assertIn(option, text)

    def test_summary(self):
        result = run_sim("--games", "4", "--seed", "7", "--names", "Ana,Bea,Carmen,Dolores")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.decode().splitlines()
        self.assertIn("seed: 7", lines)
        self.assertRegex(lines[-1], r"^deals per second: \d+$")
        seat_lines = [line for line in lines if line[:1] in "1234" and line[1:2] == " "]
        self.assertEqual([line.split()[1] for line in seat_lines], ["Ana", "Bea", "Carmen", "Dolores"])
        self.assertGreaterEqual(sum(int(line.split()[-1]) for line in seat_lines), 4)

    def test_quiet_prints_nothing_and_transcript_to_stdout_moves_summary(self):
        quiet = run_sim("--games", "2", "--seed", "3", "--quiet")
        self.assertEqual((quiet.returncode, quiet.stdout, quiet.stderr), (0, b"", b""))
        both = run_sim("--games", "1", "--seed", "3", "--transcript", "-")
        self.assertEqual(both.returncode, 0)
        for line in both.stdout.decode().splitlines():
            json.loads(line)
        self.assertIn("deals per second:", both.stderr.decode())

    def test_transcript_file_and_unwritable_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "t.jsonl")
            result = run_sim("--games", "2", "--seed", "5", "--quiet", "--transcript", path)
            self.assertEqual(result.returncode, 0)
            with open(path, "rb") as f:
                self.assertEqual(f.read(), run_sim("--games", "2", "--seed", "5", "--quiet",
                                                   "--transcript", "-").stdout)
            bad = run_sim("--quiet", "--transcript", os.path.join(folder, "no", "such", "dir"))
            self.assertEqual(bad.returncode, 1)


class Transcript(unittest.TestCase):
    def test_same_seed_same_transcript(self):
        runs = {}
        for args in (["--games", "3", "--seed", "11"], ["--games", "3", "--seed", "12"],
                     ["--games", "2", "--seed", "11", "--game-type", "1", "--options", "SSSS"]):
            first = run_sim("--quiet", "--transcript", "-", *args)
            second = run_sim("--quiet", "--transcript", "-", *args)
            self.assertEqual(first.returncode, 0)
            self.assertEqual(first.stdout, second.stdout, args)
            runs[" ".join(args)] = first.stdout
        self.assertEqual(len(set(runs.values())), 3, "other seeds or settings give other games")

    def test_keys_in_order_and_totals(self):
        events = transcript("--games", "3", "--seed", "21", "--game-type", "3", "--blocks",
                            "Subir,Oros,Subasta,Nula,Libre,Ciega,Todas,Bajar", "--options", "SSSN",
                            "--names", "Ñandú,\"Q\",Back\\,Zé")
        games = 0
        totals = [0, 0, 0, 0]
        for event in events:
            kind = event["event"]
            if kind == "game":
                self.assertEqual(list(event), GAME_KEYS)
                self.assertEqual(event["names"], ["Ñandú", '"Q"', "Back\\", "Zé"])
                self.assertEqual(event["options"], "SSSN")
                self.assertEqual(event["deals"], len(event["tip_jug"]))
                self.assertEqual(2 * event["deals"], len(event["num_cart"]))
                games += 1
                totals = [0, 0, 0, 0]
                deals = event["deals"]
            elif kind == "deal":
                self.assertEqual(list(event), DEAL_KEYS)
                if event["auction"] is not None:
                    self.assertEqual(list(event["auction"]), AUCTION_KEYS)
                for trick in event["tricks"]:
                    self.assertEqual(list(trick), TRICK_KEYS)
                totals = [t + p for t, p in zip(totals, event["points"])]
                self.assertEqual(event["totals"], totals)
                lines = event["score_lines"]
                self.assertEqual(len(lines), max(event["deal"] + 2, deals + 1))
                totals_line = lines[event["deal"] + 1]
                self.assertEqual([int(x) for x in totals_line[3:].split()], totals)
                if event["deal"] == deals:
                    self.assertEqual(totals_line[:3], "   ")
            else:
                self.assertEqual(list(event), END_KEYS)
                self.assertEqual(event["totals"], totals)
                self.assertTrue(event["ranking"].startswith("Fin de partida."))
                self.assertIn("\r", event["ranking"])
                self.assertNotIn("\n", event["ranking"])
        self.assertEqual(games, 3)
        self.assertEqual(events[-1]["event"], "end")

    def test_accented_names_stand_over_their_scores(self):
        names = ["Begoña", "Íñigo", "José", "Lucía"]
        events = transcript("--games", "1", "--seed", "5", "--names", ",".join(names))
        deals = [e for e in events if e["event"] == "deal"]
        lines = deals[-1]["score_lines"]
        self.assertEqual(lines[0], "   " + "".join(n.ljust(9) for n in names))
        self.assertEqual(len(lines[0]), 39)
        for line in lines[1:]:
            for p in range(4):
                # Each entry starts where its player's name starts.
                start = 3 + 9 * p
                self.assertEqual(line[start - 1], " ", line)
                self.assertNotEqual(line[start], " ", line)


class Jobs(unittest.TestCase):
    ARGS = ["--games", "45", "--seed", "31", "--game-type", "3", "--options", "SSNS",
            "--blocks", "Subir,Subasta,Ciega,Nula"]

    def test_any_number_of_jobs_plays_the_same_games(self):
        runs = [run_sim("--quiet", "--transcript", "-", "--jobs", str(jobs), *self.ARGS)
                for jobs in (1, 2, 3)]
        for result in runs:
            self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(runs[0].stdout, runs[1].stdout)
        self.assertEqual(runs[0].stdout, runs[2].stdout)
        seeds = [json.loads(line)["seed"] for line in runs[0].stdout.decode().splitlines()
                 if line.startswith('{"event":"game"')]
        self.assertEqual(len(seeds), 45)
        self.assertEqual(len(set(seeds)), 45, "every game has a seed of its own")

    def test_summary_is_the_same_but_for_the_speed(self):
        summaries = []
        for jobs in ("1", "2", "4"):
            result = run_sim("--jobs", jobs, *self.ARGS)
            self.assertEqual(result.returncode, 0, result.stderr)
            lines = result.stdout.decode().splitlines()
            self.assertRegex(lines[-1], r"^deals per second: \d+$")
            summaries.append(lines[:-1])
        self.assertEqual(summaries[0], summaries[1])
        self.assertEqual(summaries[0], summaries[2])

    def test_a_replayed_game_is_its_lines_of_the_run(self):
        full = run_sim("--quiet", "--transcript", "-", "--jobs", "2", *self.ARGS).stdout.decode()
        for number in (1, 17, 45):
            lines = [line for line in full.splitlines()
                     if line.startswith(f'{{"event":"game","game":{number},')
                     or line.startswith(f'{{"event":"deal","game":{number},')
                     or line.startswith(f'{{"event":"end","game":{number},')]
            seed = json.loads(lines[0])["seed"]
            replay = run_sim("--quiet", "--transcript", "-", "--replay", str(seed),
                             *self.ARGS[4:])
            self.assertEqual(replay.returncode, 0, replay.stderr)
            expected = [line.replace(f'"game":{number},', '"game":1,', 1) for line in lines]
            self.assertEqual(replay.stdout.decode().splitlines(), expected, number)

    def test_bad_jobs_and_replay(self):
        for args in (["--jobs", "0"], ["--jobs", "257"], ["--jobs", "x"], ["--replay", "-1"],
                     ["--replay", "5", "--games", "2"], ["--replay", "5", "--seed", "1"]):
            with self.subTest(args=args):
                result = run_sim(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.decode().count("\n"), 1)


class FairPlay(unittest.TestCase):
    """Every bid and every card of a few thousand deals, against the rules of the game."""

    RUNS = [
        ["--games", "40", "--seed", "101", "--game-type", "0", "--options", "SNNN"],
        ["--games", "30", "--seed", "102", "--game-type", "1", "--options", "NSNS"],
        ["--games", "30", "--seed", "103", "--game-type", "2", "--options", "SNSS"],
        ["--games", "25", "--seed", "104", "--game-type", "3", "--options", "NNNS", "--blocks",
         "Subasta,Libre,Ciega,Nula,Oros,Todas,Subir,Bajar,Subasta"],
    ]

    def test_every_deal_follows_the_rules(self):
        deals = 0
        for args in self.RUNS:
            options = args[args.index("--options") + 1]
            fallo = options[3] == "S"
            with_twos = options[1] == "S"
            for event in transcript(*args):
                if event["event"] == "game":
                    mano = event["first_dealer"]
                    game = event
                elif event["event"] == "deal":
                    with self.subTest(args=args, game=event["game"], deal=event["deal"]):
                        self.assertEqual(event["dealer"], mano)
                        mano = next_seat(mano)
                        self.assertEqual(event["mano"], mano)
                        self.assertEqual(event["cards"], int(game["num_cart"][2 * event["deal"] - 2:
                                                                               2 * event["deal"]]))
                        self.assertEqual(event["type"], game["tip_jug"][event["deal"] - 1])
                        self.check_deal(event, with_twos, fallo)
                    deals += 1
        self.assertGreater(deals, 3000)

    def check_deal(self, deal, with_twos, fallo):
        m, kind, mano = deal["cards"], deal["type"], deal["mano"]
        hands = deal["hands"]
        # The deal: distinct cards, no two without USARDOSES, the trump card's origin.
        cards = [tuple(c) for hand in hands for c in hand]
        self.assertEqual([len(h) for h in hands], [m] * 4)
        trump_card = tuple(deal["trump_card"])
        if deal["trump_card_from"] == "deck":
            cards.append(trump_card)
        else:
            self.assertIn(list(trump_card), hands[deal["dealer"] - 1])
        self.assertEqual(len(set(cards)), len(cards))
        if not with_twos:
            self.assertNotIn(1, [c[1] for c in cards])
        expected_trump = {"O": [4, 10], "L": [0, 0], "S": [0, 0]}.get(kind, list(trump_card))
        self.assertEqual(deal["trump"], expected_trump)
        trump = deal["trump"][0]

        # Hands sorted by suit, strongest first; the human's trumps first but in blind deals.
        for seat, hand in enumerate(hands, start=1):
            order = sorted(hand, key=lambda c: (c[0], -c[1]))
            if seat == 1 and kind != "C" and trump != 0:
                order = [c for c in order if c[0] == trump] + [c for c in order if c[0] != trump]
            self.assertEqual(hand, order, f"seat {seat}")

        # Bids: from the mano on, 0..m, never totalling m, all 0 in nil deals.
        bids = deal["bids"]
        seat = mano
        for entry in bids:
            self.assertEqual(entry[0], seat)
            self.assertTrue(0 <= entry[1] <= m)
            seat = next_seat(seat)
        self.assertEqual(len(bids), 4)
        self.assertNotEqual(sum(b for _, b in bids), m)
        if kind == "U":
            self.assertEqual([b for _, b in bids], [0, 0, 0, 0])
        if kind == "S":
            best = max(b for _, b in bids)
            winner = next(s for s, b in bids if b == best)
            self.assertEqual(deal["auction"]["winner"], winner)
            trump = deal["auction"]["suit"]
            self.assertIn(trump, [1, 2, 3, 4])
        else:
            self.assertIsNone(deal["auction"])

        # Tricks: order of play, legality of every card, every winner.
        played = [set(), set(), set(), set()]
        leader = mano
        won = [0, 0, 0, 0]
        self.assertEqual(len(deal["tricks"]), m)
        for trick in deal["tricks"]:
            self.assertEqual(trick["leader"], leader)
            table = []
            seat = leader
            for entry in trick["plays"]:
                self.assertEqual(entry[0], seat)
                slot = entry[1]
                self.assertTrue(1 <= slot <= m)
                self.assertNotIn(slot, played[seat - 1])
                hand = hands[seat - 1]
                unplayed = [hand[s - 1] for s in range(1, m + 1) if s not in played[seat - 1]]
                card = hand[slot - 1]
                self.assertTrue(may_play(card, unplayed, table, trump, fallo),
                                f"seat {seat} played {card} on {table} holding {unplayed}")
                played[seat - 1].add(slot)
                table.append(card)
                seat = next_seat(seat)
            self.assertEqual(len(table), 4)
            winner = leader
            for _ in range(trick_winner_index(table, trump)):
                winner = next_seat(winner)
            self.assertEqual(trick["winner"], winner, f"trick {table}, trump {trump}")
            won[winner - 1] += 1
            leader = winner
        self.assertEqual(deal["tricks_won"], won)


if __name__ == "__main__":
    unittest.main()
