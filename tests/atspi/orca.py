"""Mavu played by ear: the screen reader Orca runs on a virtual X server with a
window manager, a session bus and an accessibility bus of their own, and the game
is played with keys only, each key chosen from what Orca last said, as a blind
player would. What Orca says is read from its debug log.

Plays a whole game on the Greek board, with one wrong drop and the clock on, and
a block of ten exercise tasks: one answered right, one wrong first, one left to
run out of time, the rest right, to the block's result. Fails on every Orca error
caused by the program's events.

Usage: orca.py PROGRAM
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenreader import Processes, start_desktop, wait_for_application  # noqa: E402

# The books as the exercise shows them, and the Greek book cards as they are printed.
BOOKS = [
    "Genesis", "Exodos", "Levitikus", "Numeri", "Deuteronomium", "Josua", "Richter", "Ruth",
    "1.Samuel", "2.Samuel", "1.Könige", "2.Könige", "1.Chronika", "2.Chronika", "Esra",
    "Nehemia", "Esther", "Hiob", "Psalmen", "Sprüche", "Prediger", "Hohelied", "Jesaja",
    "Jeremia", "Klagelieder", "Hesekiel", "Daniel", "Hosea", "Joel", "Amos", "Obadja", "Jona",
    "Micha", "Nahum", "Habakuk", "Zephanja", "Haggai", "Sacharja", "Maleachi", "Matthäus",
    "Markus", "Lukas", "Johannes", "Apostelgesch.", "Römer", "1.Korinther", "2.Korinther",
    "Galater", "Epheser", "Philipper", "Kolosser", "1.Thessalonicher", "2.Thessalonicher",
    "1.Timotheus", "2.Timotheus", "Titus", "Philemon", "Hebräer", "Jakobus", "1.Petrus",
    "2.Petrus", "1.Johannes", "2.Johannes", "3.Johannes", "Judas", "Offenbarung",
]
GREEK_CARDS = {name: 40 + i for i, name in enumerate(BOOKS[39:])}
GREEK_CARDS["1.Thessalon."] = 52
GREEK_CARDS["2.Thessalon."] = 53
del GREEK_CARDS["1.Thessalonicher"], GREEK_CARDS["2.Thessalonicher"]

# X keysyms of the keys played.
KEYS = {"space": 0x20, "Tab": 0xFF09, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53,
        "Down": 0xFF54, "Escape": 0xFF1B, "Control": 0xFFE3}
CONTROL_MASK = 4

# How long an answer may take: the machine may be busy, and every wait ends as
# soon as the answer comes.
ANSWER = 20

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\{")
# Orca's own failures on an event, and content it cannot speak.
FAILED = re.compile(r"Could not process|bad content sent to speak")

failures = []


def check(what, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + (f": {detail}" if detail else ""))
    if not ok:
        failures.append(what)


class Ear:
    """What Orca says, read from its debug log as it is written.

    Orca writes its log through a buffer that a file would fill for seconds before
    anything could be read; written to a terminal, each line comes as it is
    written. So the log goes to a pseudo-terminal, read here by a thread of its own
    (and kept in a file where asked)."""

    def __init__(self, keep=None):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)
        self.keep = open(keep, "w", encoding="utf-8") if keep else None
        self.lines = []
        self.lock = threading.Lock()
        self.heard = []   # everything said, in order
        self.failed = []  # Orca's failures, with what it was doing
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        rest = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            rest += chunk
            *whole, rest = rest.split(b"\n")
            text = [line.decode("utf-8", errors="replace").rstrip("\r") for line in whole]
            with self.lock:
                self.lines.extend(text)
            if self.keep:
                self.keep.write("\n".join(text) + "\n")

    def close(self):
        for fd in (self.slave, self.master):
            os.close(fd)
        if self.keep:
            self.keep.close()

    def listen(self):
        with self.lock:
            lines, self.lines = self.lines, []
        new = []
        for line in lines:
            m = SPOKEN.search(line)
            if m:
                new.append(m.group(1).strip())
            if FAILED.search(line):
                self.failed.append(line.strip())
        self.heard.extend(new)
        return new

    def wait_for(self, pattern, seconds=ANSWER):
        """The first thing said from now on that matches, or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for said in self.listen():
                m = re.search(pattern, said)
                if m:
                    return m
            time.sleep(0.05)
        return None

    def settle(self, seconds=0.4):
        time.sleep(seconds)
        return self.listen()


class Player:
    """Keys as a player presses them, through the accessibility bus's synthesizer."""

    def __init__(self, Atspi, ear):
        self.Atspi = Atspi
        self.ear = ear

    def press(self, key, control=False):
        synth = self.Atspi.KeySynthType
        self.ear.listen()  # what was said before this key is not its answer
        if control:
            self.Atspi.generate_keyboard_event(CONTROL_MASK, None, synth.LOCKMODIFIERS)
        self.Atspi.generate_keyboard_event(KEYS.get(key, ord(key[0])), None, synth.SYM)
        if control:
            self.Atspi.generate_keyboard_event(CONTROL_MASK, None, synth.UNLOCKMODIFIERS)

    def tab_to(self, pattern, limit=60):
        """Tab until the focus comes to what matches; the match. A control is said in
        a few lines at once (a group, its button, the button's state)."""
        focus = re.compile(pattern + r"|image\.$|push button|check box|radio button|page tab|"
                           r"panel|label")
        for _ in range(limit):
            self.press("Tab")
            said = []
            deadline = time.monotonic() + ANSWER / 2
            while time.monotonic() < deadline and not any(focus.search(s) for s in said):
                said += self.ear.listen()
                time.sleep(0.05)
            said += self.ear.settle(0.15)
            for line in said:
                m = re.search(pattern, line)
                if m:
                    return m
        return None


def play_game(player, ear):
    """A whole game on the Greek board, by ear."""
    zeit = player.tab_to(r"^Zeit stoppen check box")
    check("the clock option is reached", zeit is not None)
    player.press("space")
    check("the clock option is ticked", ear.wait_for(r"^checked|check box checked", ANSWER) is not None)
    start = player.tab_to(r"^Start Bücher push button")
    check("the start button is reached", start is not None)
    if start is None:
        return
    player.press("space")
    check("the start button's new caption is said", ear.wait_for(r"^Stop\.?$", ANSWER) is not None)
    check("the deal is said", ear.wait_for(r"^27 Karten ausgeteilt", 3 * ANSWER) is not None)

    right = set()      # books laid on their own places
    wrong_done = False
    end = None
    for _ in range(400):
        focus = player.tab_to(r"^(.+) image\.$", 40)
        if focus is None:
            break
        name = focus.group(1)
        book = GREEK_CARDS.get(name)
        if book is None:
            check(f"a Greek card is named as printed: {name!r}", False)
            continue
        if book in right:
            continue
        player.press("space")
        picked = ear.wait_for(r"^(.+) aufgenommen, Platz (\d+), (.+?)\.?$", ANSWER)
        if picked is None:
            # A wrongly laid card is hidden for one blink tick in ten, and a key
            # that comes then takes nothing up: a player who hears nothing presses
            # again.
            player.press("space")
            picked = ear.wait_for(r"^(.+) aufgenommen, Platz (\d+), (.+?)\.?$", ANSWER)
        if picked is None:
            check(f"picking up {name} is said", False)
            continue
        # The card in hand is the one said: a wrongly laid card that blinks out
        # passes the focus on, and the key may pick up the next.
        name = picked.group(1)
        book = GREEK_CARDS.get(name)
        if book is None or book in right:
            player.press("Escape")
            check("a card put back is said", ear.wait_for(r"^zurückgelegt", ANSWER) is not None)
            continue
        at = int(picked.group(2))
        target = book
        if not wrong_done and at != book:
            # One drop on the place under the cursor, which is not the card's own.
            target = at
        # The place cursor: three places to a row; Up and Down a row, Left and
        # Right a place; every move is said.
        while at != target:
            if (target - 40) // 3 != (at - 40) // 3:
                key, step = ("Down", 3) if target > at else ("Up", -3)
            else:
                key, step = ("Right", 1) if target > at else ("Left", -1)
            player.press(key)
            said = ear.wait_for(r"^Platz (\d+), (.+?)\.?$", ANSWER)
            if said is None or int(said.group(1)) != at + step:
                check(f"the cursor's move to {at + step} is said", False,
                      said.string if said else "nothing")
                break
            at += step
        player.press("space")
        if target != book:
            wrong_done = True
            check("a wrong drop is said with the errors",
                  ear.wait_for(r"^falsch, Fehler: 1\.?$", ANSWER) is not None)
            continue
        verdict = ear.wait_for(r"^(richtig|falsch.*|Platz belegt)\.?$", ANSWER)
        if verdict is not None and verdict.group(1) == "Platz belegt":
            continue  # the wrongly laid card lies there still; it comes again
        if verdict is None or verdict.group(1) != "richtig":
            check(f"the right drop of {name} is said", False,
                  verdict.string if verdict else "nothing")
            continue
        right.add(book)
        if len(right) == 27:
            end = ear.wait_for(r"^Spiel beendet: (.*)$", ANSWER)
            break
    check("every Greek card was laid right by ear", len(right) == 27, f"{len(right)} of 27")
    check("a wrong drop was made", wrong_done)
    check("the end of the game is said with its counters, time and rating",
          end is not None and re.match(r"27 Karten gelegt, Fehler: 1, Zeit: \d+:\d\d, "
                                       r"Bewertung: \S", end.group(1)) is not None,
          end.string if end else "nothing")


def gap_of(run):
    """The book that fills the gap of a task as it is said."""
    names = [n.strip() for n in run.split(",")]
    for i, name in enumerate(names):
        if name in BOOKS and i != 2:
            return BOOKS[BOOKS.index(name) + 2 - i]
    return None


def play_exercise(player, ear):
    """A block of ten tasks: right, wrong first, run out of time, and the rest right."""
    # The fourth tab, past the information pages; the focus comes to its first control.
    for _ in range(2):
        player.press("Tab", control=True)
        time.sleep(0.5)
    check("the exercise tab is reached",
          ear.wait_for(r"^Zeit pro Aufgabe combo box", ANSWER) is not None)
    # The time a task may take: each choice is said as the arrows make it.
    player.press("Down")
    check("a new choice of the time is said", ear.wait_for(r"^40 Sekunden", ANSWER) is not None)
    player.press("Up")
    check("the time is chosen back", ear.wait_for(r"^20 Sekunden", ANSWER) is not None)
    # The block length: the Tab stop is the chosen button, an arrow chooses the other.
    length = player.tab_to(r"^(10|20) Übungen")
    check("the block length is reached", length is not None)
    if length is not None and length.group(1) == "20":
        player.press("Up")
        check("the shorter block is chosen", ear.wait_for(r"^10 Übungen", ANSWER) is not None)
    elif length is not None:
        player.press("space")
    start = player.tab_to(r"^Start Übung\s+push button")
    check("the exercise's start button is reached", start is not None)
    if start is None:
        return
    player.press("space")
    check("the exercise's start button's new caption is said",
          ear.wait_for(r"^Stop\.?$", ANSWER) is not None)
    task = ear.wait_for(r"^Aufgabe 1: (.*?)\.?$", ANSWER)
    check("the first task is said with its run and gap",
          task is not None and "Lücke" in task.group(1), task.string if task else "nothing")
    if task is None:
        return

    # Task 1: the offers are read as the focus comes to them; the right one chosen.
    gap = gap_of(task.group(1))
    offer = player.tab_to(rf"^{re.escape(gap)} push button") if gap else None
    check("the right offer is found by ear", offer is not None, gap or "no gap")
    if offer is None:
        return
    player.press("space")
    check("a right answer is said", ear.wait_for(rf"^richtig: {re.escape(gap)}", ANSWER) is not None)

    # Task 2: a wrong offer first, then the right one.
    task = ear.wait_for(r"^Aufgabe 2: (.*?)\.?$", ANSWER)
    check("the second task is said", task is not None)
    if task is None:
        return
    gap = gap_of(task.group(1))
    others = "|".join(re.escape(b) for b in BOOKS if b != gap)
    other = player.tab_to(rf"^(?:{others}) push button")
    if other is not None:
        player.press("space")
        check("a wrong answer is said with the errors",
              ear.wait_for(r"^falsch, Fehler: 1\.?$", ANSWER) is not None)
    offer = player.tab_to(rf"^{re.escape(gap)} push button")
    if offer is not None:
        player.press("space")
        check("the second task's right answer is said",
              ear.wait_for(rf"^richtig: {re.escape(gap)}", ANSWER) is not None)

    # Task 3: left to run out of its 20 seconds.
    task = ear.wait_for(r"^Aufgabe 3: (.*?)\.?$", ANSWER)
    check("the third task is said", task is not None)
    if task is None:
        return
    gap = gap_of(task.group(1))
    timeout = ear.wait_for(r"^Zeit abgelaufen: (.+), Fehler: 2\.?$", 20 + ANSWER)
    check("a timeout is said with the book that filled the gap and the errors",
          timeout is not None and timeout.group(1) == gap, timeout.string if timeout else "nothing")

    # The rest of the block, each answered right with the focus on the offer.
    for n in range(4, 11):
        task = ear.wait_for(rf"^Aufgabe {n}: (.*?)\.?$", ANSWER)
        if task is None:
            check(f"task {n} is said", False)
            return
        gap = gap_of(task.group(1))
        if player.tab_to(rf"^{re.escape(gap)} push button") is None:
            check(f"the right offer of task {n} is found by ear", False, gap)
            return
        player.press("space")
    end = ear.wait_for(r"^Übung beendet: Fehler: 2, Durchschnittszeit: \d+(,\d+)? sec\.?$", ANSWER)
    check("the block's result is said", end is not None)


def main(program):
    processes = Processes()
    runtime = tempfile.mkdtemp(prefix="mavu-orca-")
    os.chmod(runtime, 0o700)
    ear = Ear(os.environ.get("MAVU_ORCA_LOG"))
    try:
        start_desktop(processes, runtime)
        processes.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        # Orca on an English desktop, with preferences of its own.
        env = dict(os.environ, HOME=runtime, LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
        prefs = os.path.join(runtime, "orca")
        os.mkdir(prefs)
        processes.start(["orca", "-u", prefs, "--debug-file", ear.path], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if ear.wait_for(r"^Screen reader on", 3 * ANSWER) is None:
            print("FAIL  Orca did not start")
            return 1

        quiet = None if os.environ.get("MAVU_ATSPI_DEBUG") else subprocess.DEVNULL
        processes.start([program], env=dict(env, QT_QPA_PLATFORM="xcb",
                                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                            PULSE_SERVER="unix:/nonexistent"),
                        stdout=quiet, stderr=quiet)
        import pyatspi  # noqa: F401  (the buses are found through the environment set above)
        from gi.repository import Atspi

        if wait_for_application(pyatspi, 3 * ANSWER) is None:
            print("FAIL  the program did not appear on the accessibility bus")
            return 1
        # The window has the focus once Orca has said its title.
        if ear.wait_for(r"Mavu\s+Version 2 frame", 3 * ANSWER) is None:
            print("FAIL  the window was not announced")
            return 1
        player = Player(Atspi, ear)
        play_game(player, ear)
        play_exercise(player, ear)
        ear.settle(1)
        check("Orca read every event of the program", not ear.failed,
              "; ".join(ear.failed[:3]))
    finally:
        processes.end_all()
        ear.close()
        shutil.rmtree(runtime, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
