# The web page on a phone, by touch only, in a browser that keeps its own rule on sound (none
# before the first gesture): the first tap starts the sound.
import unittest

from browser import Browser, Server

# A phone held sideways (915 x 412 points at 2.625 pixels a point) and upright.
LANDSCAPE = (915, 412, 2.625)
PORTRAIT = (412, 915, 2.625)
AUDIO = "Module.SDL2 && Module.SDL2.audioContext"


class PhonePage(unittest.TestCase):
    FOLDER = None  # the page's folder, set by the runner

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.FOLDER)
        cls.browser = Browser(autoplay=False)
        cls.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        cls.hold(LANDSCAPE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()

    @classmethod
    def hold(cls, shape):
        width, height, ratio = shape
        cls.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=ratio, mobile=True)

    def open(self, query=""):
        self.browser.open(self.server.url + query)
        self.browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")

    def tap(self, point):
        self.browser.finger_down(0, point)
        self.browser.finger_up()

    def test_1_the_first_tap_starts_the_sound(self):
        self.open()
        state = self.browser.wait_for(f"{AUDIO} && {AUDIO}.state", 30, "the audio context")
        self.assertEqual(state, "suspended", "sound before any gesture: the browser's rule is off")
        self.tap((458, 300))
        self.browser.wait_for(f"{AUDIO}.state === 'running'", 5, "the sound after the first tap")
