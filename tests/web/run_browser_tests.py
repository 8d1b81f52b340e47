#!/usr/bin/python3
# The web page in headless Chromium, as a player meets it on one visit after another:
#   tests/web/run_browser_tests.py build/web
# One browser profile runs the steps in order (each builds on the one before): the title is
# drawn, a saved switch survives a reload, a click opens the level select, Right moves the view,
# touches on the on-screen buttons run and jump, a hidden tab pauses the level, the page is
# installable, it starts again with its server gone, and on a phone it fills the screen at the
# phone's pixel ratio without scrolling.
# Prints the time from navigation to the first frame.
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Server  # noqa: E402

FOLDER = None
SETTINGS = "/libsdl/Skipmoor/Skipmoor/settings"
# On-screen buttons at the 1280 x 720 reference size (y down): the title's music switch, the
# run-right button and the jump button of a level.
MUSIC_BUTTON = (90, 630)
RIGHT_BUTTON = (328, 568)
JUMP_BUTTON = (1088, 552)


def standard_deviation(png):
    """Spread of the picture's grey levels, 0 (one flat colour) to 1."""
    out = subprocess.run(["convert", png, "-colorspace", "Gray", "-format",
                          "%[fx:standard_deviation]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return float(out)


class WebPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(FOLDER)
        cls.browser = Browser()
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
        self.browser.wait_for("Module.storagePending === false", 30, "the settings copy")

    def settings_text(self):
        return self.browser.evaluate(
            f"FS.analyzePath('{SETTINGS}').exists ? FS.readFile('{SETTINGS}', "
            "{encoding: 'utf8'}) : ''")

    def test_1_title_is_drawn(self):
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

    def test_2_switch_survives_reload(self):
        self.assertNotIn("music_off=1", self.settings_text())
        self.browser.click(*MUSIC_BUTTON)
        self.browser.wait_for(f"FS.readFile('{SETTINGS}', {{encoding: 'utf8'}})"
                              ".includes('music_off=1')", 10, "the music switch written")
        self.wait_saved()
        self.browser.reload()
        self.wait_for_game()
        self.assertIn("music_off=1", self.settings_text())

    def test_3_click_opens_level_select(self):
        self.browser.click(640, 360)
        self.browser.wait_for_console("Opened scene LevelSelect", 20)

    def test_4_right_moves_the_view(self):
        self.browser.open(self.server.url + "?level=1")
        self.wait_for_game()
        self.browser.wait_for("JSON.parse(UTF8ToString(_skipmoor_probe())).player", 30,
                              "the player")
        time.sleep(1.5)  # the player lands on the ground
        before = self.probe()["camera"][0]
        self.browser.key("rawKeyDown", "ArrowRight", "ArrowRight", 39)
        time.sleep(1.5)
        self.browser.key("keyUp", "ArrowRight", "ArrowRight", 39)
        after = self.probe()["camera"][0]
        self.assertGreater(after - before, 1.0, "the view did not follow the player right")

    def test_5_touches_run_and_jump_together(self):
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        time.sleep(1.0)
        start = self.probe()["player"]
        # Two fingers at once: one holds Right, the other presses Jump.
        self.browser.touch("touchStart", [RIGHT_BUTTON])
        self.browser.touch("touchStart", [RIGHT_BUTTON, JUMP_BUTTON])
        highest = start[1]
        deadline = time.time() + 0.8
        while time.time() < deadline:
            highest = max(highest, self.probe()["player"][1])
            time.sleep(0.03)
        self.browser.touch("touchEnd", [])
        moved = self.probe()["player"][0] - start[0]
        self.assertGreater(highest - start[1], 0.5, "the jump button did not jump")
        self.assertGreater(moved, 0.5, "the right button did not run while jump was held")

    def test_6_hidden_tab_pauses_the_level(self):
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

    def test_7_installs_and_plays_offline_after_a_visit(self):
        self.browser.wait_for("navigator.serviceWorker.controller !== null", 30,
                              "the service worker")
        # What Chromium asks of a page before it offers to add it to the home screen.
        errors = self.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])
        self.server.stop()
        self.browser.open(self.server.url)
        self.wait_for_game()
        self.browser.wait_for_console("Opened scene Title")

    def test_8_fills_a_phone_screen_at_its_pixel_ratio(self):
        # A phone held sideways: 800 x 360 points, three pixels a point.
        self.browser.call("Emulation.setDeviceMetricsOverride", width=800, height=360,
                          deviceScaleFactor=3, mobile=True)
        self.browser.reload()
        self.wait_for_game()
        size = self.browser.evaluate(
            "[canvas.width, canvas.height, document.scrollingElement.scrollWidth, "
            "document.scrollingElement.scrollHeight]")
        self.assertEqual(size, [2400, 1080, 800, 360])


if __name__ == "__main__":
    FOLDER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, failfast=True)
