#!/usr/bin/python3
# The web page in headless Chromium, as a player meets it on one visit after another:
#   tests/web/run_browser_tests.py build/web
# One browser profile runs the steps in order (each builds on the one before): the title is
# drawn, a saved switch survives a reload and so do the options' volume and touch size, the title
# left alone stops drawing frames, a click opens the level select, which also stops drawing when
# left alone, Right moves the view, one finger holds the run button while another taps jump
# twice, a hidden tab pauses the level,
# level 1 is won at the keyboard, four falls on the touch controls end the game, full screen
# leaves the page playing, the page is installable, it starts again with its server gone, on a
# phone it fills the screen at the phone's pixel ratio without scrolling, and the level editor's
# "My levels" shows a saved level's picture, whose Export downloads a file that, dropped on the
# page, opens the level again; a level saved in the editor is there, whole, after a
# reload, and so are a rename and a delete; the editor's "Can it be finished?" finds a route;
# "?lang=ja" opens the page in Japanese. Apart: the page served by the catalogue server, whose
# "Community" lists a published level and plays it (community_page.py).
# Prints the time from navigation to the first frame.
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, Server, standard_deviation  # noqa: E402
from community_page import CommunityPage  # noqa: E402,F401
from phone_page import PhonePage  # noqa: E402,F401
from serving import Serving  # noqa: E402,F401

FOLDER = None
SETTINGS = "/libsdl/Skipmoor/Skipmoor/settings"
# On-screen buttons at the 1280 x 720 reference size (y down): the title's music switch, the
# run-right button and the jump button of a level.
MUSIC_BUTTON = (90, 630)
# The title's gear, and on the options board: the tab of the touch page, the first row's control
# the effects volume's "-" and Back.
OPTIONS_BUTTON = (930, 630)
TOUCH_TAB = (760, 138)
FIRST_ROW = (760, 194)
EFFECTS_LESS = (560, 252)
OPTIONS_BACK = (840, 650)
# The title's pencil, the editor's Levels button and the middle of the first level's picture in
# "My levels".
EDIT_BUTTON = (1084, 654)
LEVELS_BUTTON = (250, 32)
SAVE_BUTTON = (335, 32)
CHECK_BUTTON = (610, 32)
FIRST_LEVEL_PICTURE = (230, 150)
# In "My levels", the buttons of the first two rows, and the question's Yes; the share panel's
# Export, and the shared level's "Save to My levels".
SHARE_FIRST = (884, 150)
SHARE_EXPORT = (640, 630)
SHARED_SAVE = (540, 620)
COPY_FIRST = (968, 150)
RENAME_FIRST = (1058, 150)
DELETE_SECOND = (1150, 246)
CONFIRM_YES = (550, 390)
LEVELS = "/libsdl/Skipmoor/Skipmoor/levels"
RIGHT_BUTTON = (328, 568)
JUMP_BUTTON = (1088, 552)
# Counts the browser's animation frames in which the page drew into a canvas at all (WebGL or
# 2D), by wrapping the drawing calls before the game's script runs; read as
# window.skipmoorFramesDrawn.
FRAME_COUNTER = """
window.skipmoorFramesDrawn = 0;
let tick = 0, counted = -1;
const count = () => { tick++; requestAnimationFrame(count); };
requestAnimationFrame(count);
for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext,
                    window.CanvasRenderingContext2D]) {
  for (const name of ["drawArrays", "drawElements", "putImageData", "drawImage"]) {
    const original = type && type.prototype[name];
    if (!original) continue;
    type.prototype[name] = function (...args) {
      if (counted !== tick) { counted = tick; window.skipmoorFramesDrawn++; }
      return original.apply(this, args);
    };
  }
}
"""

# Keeps the pulses the page asks of the phone's vibration motor, as window.skipmoorVibrations.
VIBRATION_RECORDER = """
window.skipmoorVibrations = [];
navigator.vibrate = (pattern) => { window.skipmoorVibrations.push(pattern); return true; };
"""


class WebPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(FOLDER)
        cls.browser = Browser()
        cls.browser.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_COUNTER)
        cls.browser.call("Page.addScriptToEvaluateOnNewDocument", source=VIBRATION_RECORDER)
        cls.shots = tempfile.mkdtemp(prefix="skipmoor-web-shots-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    def wait_for_game(self):
        return self.browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")

    def probe(self):
        return json.loads(self.browser.evaluate("UTF8ToString(_skipmoor_probe())"))

    def wait_saved(self):
        self.browser.wait_for("Module.storagePending !== true", 30, "the copy to IndexedDB")

    def settings_text(self):
        return self.browser.evaluate(
            f"FS.analyzePath('{SETTINGS}').exists ? FS.readFile('{SETTINGS}', "
            "{encoding: 'utf8'}) : ''")

    def test_01_title_is_drawn(self):
        self.browser.open(self.server.url)
        first = self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")
        print(f"\nfirst frame {first:.0f} ms after navigation", file=sys.stderr)
        time.sleep(0.5)  # the title's pictures fade in
        shot = os.path.join(self.shots, "title.png")
        self.browser.screenshot(shot)
        self.assertGreater(standard_deviation(shot), 0.05, "the title screen is blank")
        # The music (Ogg Vorbis in the page) is timed and decoded; nothing failed.
        failures = [line for line in self.browser.console
                    if any(bad in line for bad in ("exception", "not playable", "cannot be"))]
        self.assertEqual(failures, [])

    def test_02_switch_survives_reload(self):
        self.assertNotIn("music_off=1", self.settings_text())
        self.browser.click(*MUSIC_BUTTON)
        self.browser.wait_for(f"FS.readFile('{SETTINGS}', {{encoding: 'utf8'}})"
                              ".includes('music_off=1')", 10, "the music switch written")
        self.wait_saved()
        self.browser.reload()
        self.wait_for_game()
        self.assertIn("music_off=1", self.settings_text())

    def click_and_wait(self, x, y):
        """A click, then time for the game to answer it before the next one."""
        self.click_at_rest(x, y)
        time.sleep(0.4)

    def test_02b_the_touch_size_and_the_volume_survive_a_reload(self):
        self.click_and_wait(*OPTIONS_BUTTON)
        self.click_and_wait(*EFFECTS_LESS)
        self.click_and_wait(*TOUCH_TAB)
        self.click_and_wait(*FIRST_ROW)  # the button size: medium, then large
        read = f"FS.readFile('{SETTINGS}', {{encoding: 'utf8'}})"
        self.browser.wait_for(f"{read}.includes('sound_volume=95') && {read}.includes('touch_size=2')",
                              10, "the volume and the touch size written")
        self.wait_saved()
        self.browser.reload()
        self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")
        self.assertIn("sound_volume=95", self.settings_text())
        self.assertIn("touch_size=2", self.settings_text())
        # The options read them back: the touch page shows Large.
        self.click_and_wait(*OPTIONS_BUTTON)
        self.click_and_wait(*TOUCH_TAB)
        shot = os.path.join(self.shots, "options-touch-after-reload.png")
        self.browser.screenshot(shot)
        # Back to the medium size (large, small, medium) for the touch steps that follow.
        self.click_and_wait(*FIRST_ROW)
        self.click_and_wait(*FIRST_ROW)
        self.browser.wait_for(f"{read}.includes('touch_size=1')", 10, "the medium size written")
        self.click_and_wait(*OPTIONS_BACK)

    def frames_drawn_while_left_alone(self, seconds):
        """Frames drawn over the seconds after the menu's fades and first pictures settle, and
        the browser's animation frames in that time (the game's loop runs on them)."""
        time.sleep(2.0)
        before = self.browser.evaluate("[window.skipmoorFramesDrawn, performance.now()]")
        ticks = self.browser.evaluate(
            f"new Promise(done => {{ let n = 0; const end = performance.now() + {seconds * 1000};"
            " const step = () => { n++; performance.now() < end ? requestAnimationFrame(step)"
            " : done(n); }; requestAnimationFrame(step); })")
        after = self.browser.evaluate("window.skipmoorFramesDrawn")
        self.assertGreater(before[0], 0, "the frame counter saw no drawing at all")
        return after - before[0], ticks

    def test_02a_the_idle_title_stops_drawing(self):
        drawn, ticks = self.frames_drawn_while_left_alone(3)
        self.assertGreater(ticks, 60, "the browser gave the page few animation frames")
        self.assertLessEqual(drawn, 2, f"the idle title drew {drawn} of {ticks} frames")

    def test_03_escape_leaves_the_title_playing_and_a_click_opens_level_select(self):
        # Escape on the title quits the desktop game; a page cannot quit, and plays on.
        self.browser.press("Escape", "Escape", 27)
        time.sleep(0.3)
        self.browser.click(640, 360)
        self.browser.wait_for_console("Opened scene LevelSelect", 20)

    def test_03a_the_idle_level_select_stops_drawing(self):
        drawn, ticks = self.frames_drawn_while_left_alone(3)
        self.assertLessEqual(drawn, 2, f"the idle level select drew {drawn} of {ticks} frames")

    def test_04_the_authored_level_1_with_its_signs(self):
        self.browser.open(self.server.url + "?level=1")
        self.wait_for_game()
        self.browser.wait_for("JSON.parse(UTF8ToString(_skipmoor_probe())).player", 30,
                              "the player")
        # The page carries the level files as they are in the source tree, and plays them.
        source = os.path.join(HERE, "..", "..", "assets", "Levels")
        for name in ("LevelContent1.txt", "LevelSettings1.txt"):
            with open(os.path.join(source, name), encoding="utf-8", newline="") as file:
                self.assertEqual(self.browser.evaluate(
                    f"FS.analyzePath('/assets/Levels/{name}').exists && "
                    f"FS.readFile('/assets/Levels/{name}', {{encoding: 'utf8'}})"),
                    file.read(), f"the page's {name} is not the authored one")
        with open(os.path.join(source, "LevelSettings1.txt"), encoding="utf-8") as file:
            captions = json.load(file)["TableCaptions"]
        self.assertEqual(self.probe().get("signs"), len(captions), "level 1 has not its signs")

    def test_04a_right_moves_the_view(self):
        time.sleep(1.5)  # the player lands on the ground
        before = self.probe()["camera"][0]
        self.browser.key("rawKeyDown", "ArrowRight", "ArrowRight", 39)
        time.sleep(1.5)
        self.browser.key("keyUp", "ArrowRight", "ArrowRight", 39)
        after = self.probe()["camera"][0]
        self.assertGreater(after - before, 1.0, "the view did not follow the player right")

    def highest_within(self, seconds):
        highest = self.probe()["player"][1]
        deadline = time.time() + seconds
        while time.time() < deadline:
            highest = max(highest, self.probe()["player"][1])
            time.sleep(0.03)
        return highest

    def test_05_touches_run_and_jump_twice_together(self):
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        time.sleep(1.0)
        start = self.probe()["player"]
        # One finger holds Right; the other taps Jump, and again in the air.
        self.browser.finger_down(0, RIGHT_BUTTON)
        self.browser.finger_down(1, JUMP_BUTTON)
        self.browser.wait_for(f"JSON.parse(UTF8ToString(_skipmoor_probe())).player[1] > "
                              f"{start[1] + 0.5}", 5, "the first jump")
        self.browser.finger_up(1)
        self.browser.finger_down(1, JUMP_BUTTON)
        highest = self.highest_within(1.2)
        self.browser.finger_up()
        moved = self.probe()["player"][0] - start[0]
        # One jump rises 14^2 / (2 * 30) = 3.3 units; the second, from the air, higher still.
        self.assertGreater(highest - start[1], 4.0, "the second tap on jump did not jump")
        self.assertGreater(moved, 0.5, "the right button did not run while jump was held")

    def test_06_hidden_tab_pauses_the_level(self):
        self.assertNotIn("PauseButtonOnClick called...", self.browser.console)
        # What a browser does when the tab is hidden or the phone locked, and back.
        for hidden in ("true", "false"):
            self.browser.evaluate(
                f"Object.defineProperty(document, 'hidden', {{value: {hidden}, configurable: true}});"
                f"Object.defineProperty(document, 'visibilityState', {{value: {hidden} ? 'hidden' "
                ": 'visible', configurable: true});"
                "document.dispatchEvent(new Event('visibilitychange'))")
            time.sleep(0.5)
        self.browser.wait_for_console("PauseButtonOnClick called...", 10)

    def wait_for_state(self, expression, seconds, what):
        self.browser.wait_for(f"(p => {expression})(JSON.parse(UTF8ToString(_skipmoor_probe())))",
                              seconds, what)

    def run_right_and_jump_when_stopped(self, hold, release, jump, finished, seconds):
        """Holds Right over each attempt and jumps whenever the player has stood still for a
        moment (a wall ahead), until finished(probe) or the deadline; returns the last probe.
        Any pace of frames gets the same play."""
        track = []  # (time, x) since the last jump
        holding = False
        deadline = time.time() + seconds
        while True:
            probe = self.probe()
            if finished(probe) or time.time() > deadline:
                break
            playing = probe.get("state") == "Playing" and "player" in probe
            if playing != holding:
                (hold if playing else release)()
                holding = playing
            if playing:
                now, x = time.time(), probe["player"][0]
                track.append((now, x))
                earlier = [seen for at, seen in track if at <= now - 0.12]
                if earlier and x - earlier[-1] < 0.1:
                    jump()
                    track = []
            else:
                track = []  # an intro after a fall
            time.sleep(0.01)
        if holding:
            release()
        return probe

    def test_07_a_level_is_won_and_the_next_one_opens(self):
        # Level 1 is a run to the right over a few walls, at the keyboard.
        self.browser.open(self.server.url + "?level=1")
        self.wait_for_game()
        probe = self.run_right_and_jump_when_stopped(
            lambda: self.browser.key("rawKeyDown", "ArrowRight", "ArrowRight", 39),
            lambda: self.browser.key("keyUp", "ArrowRight", "ArrowRight", 39),
            lambda: self.browser.press(" ", "Space", 32), lambda p: p.get("state") == "Win", 60)
        self.assertEqual(probe.get("state"), "Win", f"level 1 not won in 60 s: {probe}")
        self.assertTrue(probe["winPanel"], "the win panel does not show")
        shot = os.path.join(self.shots, "win.png")
        self.browser.screenshot(shot)
        self.assertGreater(standard_deviation(shot), 0.05, "the win screen is blank")
        # The focus is on Next: Enter opens level 2.
        self.browser.press("Enter", "Enter", 13)
        self.browser.wait_for_console("NextButtonOnClick called...", 10)
        self.wait_for_state("p.state === 'Playing' && !p.winPanel", 30, "level 2")

    def test_08_four_falls_end_the_game(self):
        # Level 2 the same way on the touch controls: one finger holds the run-right button, a
        # second taps jump. Over the first wall lies a fall, once for each life.
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.browser.open(self.server.url + "?level=2")
        self.wait_for_game()
        # (The panel's parts are built shown, before the level's first attempt hides them.)
        game_over = lambda p: p.get("state") == "Lose" and p.get("gameOverPanel")

        def jump():
            self.browser.finger_down(1, JUMP_BUTTON)
            self.browser.finger_up(1)

        # The on-screen buttons are hidden over each intro: the finger goes up and down again.
        probe = self.run_right_and_jump_when_stopped(
            lambda: self.browser.finger_down(0, RIGHT_BUTTON),
            lambda: self.browser.finger_up(), jump,
            game_over, 90)
        self.assertTrue(game_over(probe), f"no game over in 90 s: {probe}")
        self.assertEqual(self.browser.console.count("RestartLevel called!"), 4)
        self.assertEqual(self.browser.evaluate("window.skipmoorVibrations"), [150] * 4,
                         "not one pulse of the vibration for each fall")
        shot = os.path.join(self.shots, "game-over.png")
        self.browser.screenshot(shot)
        self.assertGreater(standard_deviation(shot), 0.05, "the game-over screen is blank")
        self.browser.wait_for_console("Opened scene Title", 15)

    def test_09_fullscreen_leaves_the_page_playing(self):
        # Alt+Enter and the page's own request (refused without a user gesture headless, granted
        # on a phone) at the title, then a click still opens the level select.
        self.browser.press("Enter", "Enter", 13, modifiers=1)
        self.browser.evaluate("canvas.requestFullscreen().catch(() => 0)")
        time.sleep(0.5)
        self.browser.click(640, 360)
        self.browser.wait_for_console("Opened scene LevelSelect", 20)
        failures = [line for line in self.browser.console if "exception" in line]
        self.assertEqual(failures, [])

    def test_10_installs_and_plays_offline_after_a_visit(self):
        self.browser.wait_for("navigator.serviceWorker.controller !== null", 30,
                              "the service worker")
        # What Chromium asks of a page before it offers to add it to the home screen.
        errors = self.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        # A launcher keeps the circle of 80 % of a maskable icon's side: outside it, nothing but
        # the background.
        with open(os.path.join(FOLDER, "manifest.webmanifest"), encoding="utf-8") as file:
            icon = next(i for i in json.load(file)["icons"] if "maskable" in i.get("purpose", ""))
        side = int(icon["sizes"].split("x")[0])
        outside = os.path.join(self.shots, "icon-outside-the-circle.png")
        subprocess.run(["convert", os.path.join(FOLDER, icon["src"]), "-fill", "#20303f", "-draw",
                        f"circle {side / 2},{side / 2} {side / 2},{side * 0.9}", outside],
                       check=True)
        self.assertEqual(standard_deviation(outside), 0, f"the character leaves the circle ({outside})")
        self.server.stop()
        self.browser.open(self.server.url)
        self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")

    def test_11_fills_a_phone_screen_at_its_pixel_ratio(self):
        # A phone held sideways: 800 x 360 points, three pixels a point.
        self.browser.call("Emulation.setDeviceMetricsOverride", width=800, height=360,
                          deviceScaleFactor=3, mobile=True)
        self.browser.reload()
        self.wait_for_game()
        size = self.browser.evaluate(
            "[canvas.width, canvas.height, document.scrollingElement.scrollWidth, "
            "document.scrollingElement.scrollHeight]")
        self.assertEqual(size, [2400, 1080, 800, 360])

    def test_12_my_levels_shows_the_picture_of_a_saved_level(self):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=720,
                          deviceScaleFactor=1, mobile=False)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
        self.browser.open(self.server.url)
        self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")
        self.browser.evaluate(
            f"FS.mkdirTree('{LEVELS}/Web level'); ['Content', 'Settings'].forEach(kind => "
            f"FS.writeFile('{LEVELS}/Web level/Level' + kind + '.txt', "
            "FS.readFile('/assets/Levels/Level' + kind + '3.txt')))")
        time.sleep(0.5)  # the title's pictures fade in
        self.browser.click(*EDIT_BUTTON)
        self.browser.wait_for_console("Opened scene LevelEditor", 20)
        # The pointer goes there first, as a mouse does (a press without a move is taken where the
        # pointer was); a click before the editor's first frames can be lost: the level's picture
        # shows within a second, else the button is clicked again.
        shot = os.path.join(self.shots, "my-levels.png")
        x, y = FIRST_LEVEL_PICTURE
        for _ in range(3):
            self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=LEVELS_BUTTON[0],
                              y=LEVELS_BUTTON[1])
            self.browser.click(*LEVELS_BUTTON)
            time.sleep(1.0)
            self.browser.screenshot(shot)
            spread = float(subprocess.run(
                ["convert", shot, "-crop", f"40x40+{x - 20}+{y - 20}", "+repage", "-format",
                 "%[fx:standard_deviation]", "info:"],
                check=True, capture_output=True, text=True).stdout)
            if spread > 0.1:
                break
        self.assertGreater(spread, 0.1, f"no picture of the level in My levels ({shot})")
        failures = [line for line in self.browser.console if "Cannot draw" in line]
        self.assertEqual(failures, [])

    def test_12a_export_downloads_the_level_and_the_file_dropped_on_the_page_opens_it(self):
        # "My levels" is open on "Web level": Share on its row, then Export.
        downloads = tempfile.mkdtemp(prefix="skipmoor-downloads-")
        self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        self.click_and_wait(*SHARE_FIRST)
        self.click_and_wait(*SHARE_EXPORT)
        exported = os.path.join(downloads, "Web level.skipmoor-level")
        deadline = time.time() + 10
        while not os.path.exists(exported):
            self.assertLess(time.time(), deadline, f"no download in {os.listdir(downloads)}")
            time.sleep(0.1)
        self.assertFalse(self.browser.evaluate(
            "FS.analyzePath('/libsdl/Skipmoor/Skipmoor/Exported levels').exists"),
            "the export went into the page's storage")
        # The file dropped on the page opens the level; saved, it is the level exported.
        data = {"items": [], "files": [exported], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.browser.call("Input.dispatchDragEvent", type=kind, x=640, y=360, data=data)
        self.browser.wait_for_console("Opened scene SharedLevel", 20)
        time.sleep(0.5)
        self.click_at_rest(*SHARED_SAVE)
        self.browser.wait_for(f"FS.analyzePath('{LEVELS}/Web level (2)/LevelSettings.txt').exists",
                              10, "the dropped level saved")
        self.assertEqual(self.level_texts("Web level (2)"), self.level_texts("Web level"))


    def click_at_rest(self, x, y):
        """A click with the pointer moved there first, as a mouse does."""
        self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.browser.click(x, y)

    def type_text(self, text):
        for c in text:
            self.browser.call("Input.dispatchKeyEvent", type="keyDown", key=c, text=c,
                              windowsVirtualKeyCode=ord(c.upper()))
            self.browser.call("Input.dispatchKeyEvent", type="keyUp", key=c,
                              windowsVirtualKeyCode=ord(c.upper()))

    def levels(self):
        return sorted(json.loads(self.browser.evaluate(
            f"JSON.stringify(FS.analyzePath('{LEVELS}').exists ? FS.readdir('{LEVELS}') : [])")))

    def level_texts(self, name):
        return self.browser.evaluate(
            f"['Content', 'Settings'].map(kind => FS.readFile('{LEVELS}/{name}/Level' + kind + "
            "'.txt', {encoding: 'utf8'})).join('|')")

    def open_editor(self):
        self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")
        time.sleep(0.5)  # the title's pictures fade in
        self.click_at_rest(*EDIT_BUTTON)
        self.browser.wait_for_console("Opened scene LevelEditor", 20)
        time.sleep(1.0)  # a click in the editor's first frames can be lost

    def test_13_a_level_saved_in_the_editor_survives_a_reload(self):
        self.browser.open(self.server.url)
        self.open_editor()
        self.assertNotIn("My level", self.levels())
        self.click_at_rest(*SAVE_BUTTON)
        time.sleep(0.5)
        self.browser.press("Enter", "Enter", 13)  # the name offered, "My level"
        self.browser.wait_for(f"FS.analyzePath('{LEVELS}/My level/LevelSettings.txt').exists",
                              10, "the level saved")
        saved = self.level_texts("My level")
        self.wait_saved()
        self.browser.reload()
        self.open_editor()
        self.assertIn("My level", self.levels())
        self.assertEqual(self.level_texts("My level"), saved)
        self.click_at_rest(*LEVELS_BUTTON)
        time.sleep(1.5)
        shot = os.path.join(self.shots, "my-levels-after-reload.png")
        self.browser.screenshot(shot)
        # The first row's picture (the row of an empty list is one flat colour).
        spread = float(subprocess.run(
            ["convert", shot, "-crop", "160x60+160+120", "+repage", "-format",
             "%[fx:standard_deviation]", "info:"], check=True, capture_output=True,
            text=True).stdout)
        self.assertGreater(spread, 0.05, f"no level in My levels after a reload ({shot})")

    def test_14_a_rename_and_a_delete_survive_a_reload(self):
        # "My levels" is open on "My level" (and the level of test 12): copy it, rename the
        # original "My level 2", delete the copy.
        saved = self.level_texts("My level")
        self.click_at_rest(*COPY_FIRST)
        self.browser.wait_for(f"FS.analyzePath('{LEVELS}/My level copy').exists", 10, "the copy")
        time.sleep(0.5)
        self.click_at_rest(*RENAME_FIRST)
        time.sleep(0.5)
        self.type_text(" 2")
        self.browser.press("Enter", "Enter", 13)
        self.browser.wait_for(f"FS.analyzePath('{LEVELS}/My level 2').exists", 10, "the rename")
        time.sleep(0.5)
        self.click_at_rest(*DELETE_SECOND)
        time.sleep(0.5)
        self.browser.screenshot(os.path.join(self.shots, "delete-question.png"))
        self.click_at_rest(*CONFIRM_YES)
        self.browser.wait_for(f"!FS.analyzePath('{LEVELS}/My level copy').exists", 10,
                              "the delete")
        self.wait_saved()
        self.browser.reload()
        self.wait_for_game()
        names = [name for name in self.levels() if name.startswith("My level")]
        self.assertEqual(names, ["My level 2"])
        self.assertEqual(self.level_texts("My level 2"), saved)

    def test_15_can_it_be_finished_answers_in_the_page(self):
        # The editor's new level: ground, the start and the flag. The bot searches in slices
        # between the page's frames and draws its route.
        self.browser.open(self.server.url)
        self.open_editor()
        self.click_at_rest(*CHECK_BUTTON)
        self.browser.wait_for_console("The bot's verdict: finishable", 60)
        self.browser.screenshot(os.path.join(self.shots, "editor-check.png"))

    def test_16_lang_opens_the_page_in_that_language(self):
        # ?lang=ja before the browser's own languages: the title in Japanese, drawn in the CJK
        # fallback font (a blank prompt would leave the screenshot as the English one's).
        self.browser.open(self.server.url + "?lang=ja")
        self.wait_for_game()
        self.browser.wait_for_console("Texts in ja", 20)
        self.browser.wait_for_console("Opened scene Title")
        time.sleep(0.5)
        self.browser.screenshot(os.path.join(self.shots, "title-ja.png"))
        failures = [line for line in self.browser.console if "Font " in line or "catalogue" in line]
        self.assertEqual(failures, [])

if __name__ == "__main__":
    FOLDER = PhonePage.FOLDER = Serving.FOLDER = CommunityPage.FOLDER = os.path.abspath(
        sys.argv.pop(1))
    unittest.main(verbosity=2, failfast=True)
