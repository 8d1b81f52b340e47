# The web page's "Community" as a player meets it when the catalogue server serves the page
# itself (as `make catalogue` does): a level published with skipmoor-tool is listed, and Play
# fetches it through the browser's fetch, plays it, and the catalogue counts the play.
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
import urllib.request

from browser import ROOT, Browser

BIN = os.path.join(ROOT, "build", "release", "bin")
# At the 1280 x 720 reference size: the title's middle, the level select's "Community" and the
# first row's Play in the Community list.
TITLE_MIDDLE = (640, 360)
COMMUNITY_BUTTON = (1146, 217)
FIRST_ROW_PLAY = (860, 190)


class CommunityPage(unittest.TestCase):
    FOLDER = None  # the page's folder, set by the runner

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="skipmoor-community-")
        cls.catalogue = subprocess.Popen(
            [os.path.join(BIN, "skipmoor-catalogue"), "serve", "--port", "0", "--data",
             os.path.join(cls.work, "catalogue"), "--web", cls.FOLDER],
            stdout=subprocess.PIPE, text=True)
        match = re.search(r"http://127\.0\.0\.1:\d+", cls.catalogue.stdout.readline())
        if not match:
            cls.tearDownClass()
            raise RuntimeError("the catalogue did not start")
        cls.url = match.group(0)
        cls.browser = None

    @classmethod
    def tearDownClass(cls):
        if cls.browser:
            cls.browser.close()
        cls.catalogue.terminate()
        cls.catalogue.wait(10)
        shutil.rmtree(cls.work, ignore_errors=True)

    def publish_level_one(self, name):
        """The game's first level, saved in "My levels" of a data folder and published."""
        folder = os.path.join(self.work, "data", "levels", name)
        os.makedirs(folder)
        levels = os.path.join(ROOT, "build", "release", "assets", "Levels")
        for kind in ("Content", "Settings"):
            shutil.copy(os.path.join(levels, f"Level{kind}1.txt"),
                        os.path.join(folder, f"Level{kind}.txt"))
        published = subprocess.run(
            [os.path.join(BIN, "skipmoor-tool"), "publish", name, "--catalogue", self.url,
             "--data", os.path.join(self.work, "data"), "--author", "Web test", "--wait", "90"],
            capture_output=True, text=True, timeout=120)
        self.assertEqual(published.returncode, 0, published.stderr)
        return json.loads(published.stdout)["id"]

    def click(self, point):
        """A click with the pointer moved there first, as a mouse does."""
        self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", x=point[0], y=point[1])
        self.browser.click(*point)

    def level(self, level_id):
        with urllib.request.urlopen(f"{self.url}/api/v1/levels/{level_id}") as answer:
            return json.loads(answer.read())

    def test_a_published_level_is_listed_and_played_from_the_page(self):
        level_id = self.publish_level_one("Web meadow")
        type(self).browser = Browser()
        self.browser.open(self.url + "/")
        self.browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")
        self.browser.wait_for_console("Opened scene Title")
        time.sleep(0.5)
        self.click(TITLE_MIDDLE)
        self.browser.wait_for_console("Opened scene LevelSelect", 20)
        time.sleep(0.5)
        self.click(COMMUNITY_BUTTON)
        self.browser.wait_for_console("Opened scene Community", 20)
        self.browser.wait_for(
            "UTF8ToString(_skipmoor_probe()).includes('Community')", 10, "the Community scene")
        time.sleep(1.5)  # the list's answer comes
        self.click(FIRST_ROW_PLAY)
        self.browser.wait_for_console("Opened scene LevelHandler", 20)
        deadline = time.time() + 10
        while self.level(level_id)["plays"] < 1 and time.time() < deadline:
            time.sleep(0.2)
        self.assertEqual(self.level(level_id)["plays"], 1, "the play was counted")
