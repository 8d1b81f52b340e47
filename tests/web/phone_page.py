# The web page on a phone, by touch only, in a browser that keeps its own rule on sound (none
# before the first gesture): on a slow network the loading screen counts the whole download;
# the first tap starts the sound; held upright, the editor takes a
# level's name from the phone's keyboard and saves the level; a level's on-screen buttons show
# at the first touch; the back gesture pauses a level
# and leaves the page only from the title; a link to a shared level (#lv=CODE) opens it, it is
# played by touch to its flag, saved to "My levels" and found there after a reload; a link on
# the phone's clipboard is pasted in "My levels" and saved.
import base64
import os
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

from browser import Browser, Server, standard_deviation

# A phone held sideways (915 x 412 points at 2.625 pixels a point) and upright.
LANDSCAPE = (915, 412, 2.625)
PORTRAIT = (412, 915, 2.625)
AUDIO = "Module.SDL2 && Module.SDL2.audioContext"
LEVELS = "/libsdl/Skipmoor/Skipmoor/levels"
# Where the upright title's pencil and the editor's Save button are, in CSS pixels.
UPRIGHT_PENCIL = (341, 582)
UPRIGHT_SAVE = (112, 313)
TYPING = "document.activeElement.id === 'text-field'"
# A spot of the sideways screen with no button on it, the pause menu's Quit, and the green ring
# of the jump button in a level.
NOTHING = (458, 150)
QUIT = (629, 252)
JUMP_RING = (778, 326)
# Sideways: the shared level's Play and "Save to My levels", the run-right button, and the win
# screen's Quit.
SHARED_PLAY = (263, 355)
SHARED_SAVE = (400, 355)
RUN_RIGHT = (188, 325)
WIN_QUIT = (388, 280)
# Sideways: the title's pencil, the editor's Levels and "My levels"' "Paste a code or link".
PENCIL = (766, 360)
LEVELS_BUTTON = (233, 18)
PASTE = (660, 60)


def level_code(name, content, settings):
    """A level's code as docs/levels.md describes it, written apart from the game's own
    writer: version 1, the body's length, raw DEFLATE of the tagged sections, a CRC-32."""
    def length(n):
        out = b""
        while True:
            out += bytes([(n & 0x7f) | (0x80 if n >= 0x80 else 0)])
            n >>= 7
            if not n:
                return out
    sections = b"".join(tag + length(len(data)) + data for tag, data in
                        ((b"N", name.encode()), (b"C", content.encode()),
                         (b"S", settings.encode())))
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    body = packer.compress(sections) + packer.flush()
    frame = b"\x01" + length(len(body)) + body
    frame += struct.pack("<I", zlib.crc32(frame))
    return base64.urlsafe_b64encode(frame).rstrip(b"=").decode()


class PhonePage(unittest.TestCase):
    FOLDER = None  # the page's folder, set by the runner

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.FOLDER)
        cls.browser = Browser(autoplay=False)
        cls.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        cls.hold(LANDSCAPE)
        cls.shots = tempfile.mkdtemp(prefix="skipmoor-phone-shots-")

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

    def test_0_the_loading_screen_counts_the_whole_download(self):
        # A slow phone network: 100 ms each way, 1.5 MB a second.
        self.browser.call("Network.enable")
        self.browser.call("Network.emulateNetworkConditions", offline=False, latency=100,
                          downloadThroughput=1.5e6, uploadThroughput=0.5e6)
        self.browser.open(self.server.url)
        got = "Object.values(skipmoorDownload.received).reduce((a, b) => a + b, 0)"
        self.browser.wait_for(f"window.skipmoorDownload && {got} > skipmoorDownload.total / 3",
                              30, "a third of the download")
        shot = os.path.join(self.shots, "loading.png")
        self.browser.screenshot(shot)
        fill = self.browser.evaluate("parseFloat(document.getElementById('loading-fill').style.width)")
        self.browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                          downloadThroughput=-1, uploadThroughput=-1)
        self.assertGreater(fill, 20, "the bar does not fill")
        self.assertGreater(standard_deviation(shot), 0.05, f"no picture while loading ({shot})")
        self.browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")
        sizes = {name: os.path.getsize(os.path.join(self.FOLDER, name))
                 for name in ("index.js", "index.wasm", "index.data")}
        download = self.browser.evaluate("skipmoorDownload")
        self.assertEqual(download["received"], sizes)
        self.assertEqual(download["total"], sum(sizes.values()))
        self.assertEqual(self.browser.evaluate(
            "getComputedStyle(document.getElementById('loading')).display"), "none")

    def test_1_the_first_tap_starts_the_sound(self):
        self.open()
        state = self.browser.wait_for(f"{AUDIO} && {AUDIO}.state", 30, "the audio context")
        self.assertEqual(state, "suspended", "sound before any gesture: the browser's rule is off")
        self.tap((458, 300))
        self.browser.wait_for(f"{AUDIO}.state === 'running'", 5, "the sound after the first tap")

    def key(self, key, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent", type=kind, key=key, code=key,
                              windowsVirtualKeyCode=code)

    def turn_hint_shown(self):
        return self.browser.evaluate(
            "getComputedStyle(document.getElementById('turn-hint')).display") != "none"

    def test_2_types_a_level_name_upright_and_saves_the_level(self):
        self.hold(PORTRAIT)
        self.open("?level=1")
        self.browser.wait_for_console("Opened scene LevelHandler", 20)
        self.assertTrue(self.turn_hint_shown(), "no hint to turn the phone in a level")
        self.open()
        self.assertFalse(self.turn_hint_shown(), "the hint to turn the phone on the title")
        self.tap(UPRIGHT_PENCIL)
        self.browser.wait_for_console("Opened scene LevelEditor", 20)
        # A tap in the editor's first frames can be lost: Save again until the keyboard is up.
        for _ in range(5):
            self.tap(UPRIGHT_SAVE)
            time.sleep(0.5)
            if self.browser.evaluate(TYPING):
                break
        self.browser.wait_for(TYPING, 1, "the phone's keyboard for the level's name")
        # What a phone's keyboard does: Backspace over "My level", a word, then Done.
        for _ in "My level":
            self.key("Backspace", 8)
        self.browser.call("Input.insertText", text="Upright")
        self.key("Enter", 13)
        saved = f"FS.analyzePath('{LEVELS}/Upright').exists"
        self.browser.wait_for(saved, 10, "the level saved as 'Upright'")
        self.assertFalse(self.browser.evaluate(TYPING), "the keyboard stays open")

    def back(self):
        """The browser's back button, or a phone's back gesture."""
        history = self.browser.call("Page.getNavigationHistory")
        entry = history["entries"][history["currentIndex"] - 1]
        self.browser.call("Page.navigateToHistoryEntry", entryId=entry["id"])

    def test_3_back_pauses_a_level_and_leaves_the_page_from_the_title(self):
        self.hold(LANDSCAPE)
        self.open("?level=1")
        self.browser.wait_for("JSON.parse(UTF8ToString(_skipmoor_probe())).state === 'Playing'",
                              30, "the level")
        self.assertFalse(self.turn_hint_shown(), "the hint to turn a phone held sideways")
        # The on-screen buttons show once the screen is touched (and stay: the mouse events the
        # browser makes of a tap are no mouse).
        self.assertLess(self.jump_button_green(), 0, "touch buttons before any touch")
        self.tap(NOTHING)
        time.sleep(1.0)
        self.assertGreater(self.jump_button_green(), 0.1, "no touch buttons after a touch")
        self.browser.evaluate("window.skipmoorStale = true")
        self.back()
        self.browser.wait_for_console("PauseButtonOnClick called...", 10)
        self.assertTrue(self.browser.evaluate("window.skipmoorStale"), "back left the level")
        self.tap(QUIT)
        self.browser.wait_for_console("Opened scene Title", 10)
        self.browser.wait_for("history.state === null", 5, "the title without the page's entry")
        self.back()
        self.browser.wait_for("!location.search.includes('level=1')", 10, "the page left")

    def jump_button_green(self):
        """How much greener than red the jump button's ring is: below 0 where the level shows
        instead (a sideways phone)."""
        shot = os.path.join(self.shots, "jump-button.png")
        self.browser.screenshot(shot)
        ratio = LANDSCAPE[2]
        x, y = (int(v * ratio) for v in JUMP_RING)
        return float(subprocess.run(
            ["convert", shot, "-crop", f"{int(12 * ratio)}x{int(15 * ratio)}+{x}+{y}", "+repage",
             "-format", "%[fx:mean.g-mean.r]", "info:"],
            check=True, capture_output=True, text=True).stdout)

    def probe_state(self):
        return self.browser.evaluate("JSON.parse(UTF8ToString(_skipmoor_probe())).state")

    def test_4_a_shared_link_is_played_by_touch_saved_and_found_after_a_reload(self):
        self.hold(LANDSCAPE)
        content = "0;0;0;0;0;0;0\r\n0;66;0;0;0;88;0\r\n10;10;10;10;10;10;10\r\n"
        settings = '{"LevelStyle": 3, "TableCaptions": [], "LevelGoals": []}'
        # A query of its own makes a new document of the page the last test left.
        self.open("?shared=1#lv=" + level_code("Touch run", content, settings))
        self.browser.wait_for_console("Opened scene SharedLevel", 20)
        self.browser.wait_for("!location.hash", 5, "the address without the code")
        time.sleep(1.0)
        self.browser.screenshot(os.path.join(self.shots, "shared.png"))
        self.tap(SHARED_PLAY)
        self.browser.wait_for("JSON.parse(UTF8ToString(_skipmoor_probe())).state === 'Playing'",
                              30, "the shared level in play")
        self.browser.finger_down(0, RUN_RIGHT)
        self.browser.wait_for("JSON.parse(UTF8ToString(_skipmoor_probe())).state === 'Win'", 20,
                              "the flag reached by touch")
        self.browser.finger_up()
        self.browser.screenshot(os.path.join(self.shots, "shared-won.png"))
        time.sleep(0.5)
        self.tap(WIN_QUIT)
        deadline = time.time() + 10
        while self.browser.console.count("Opened scene SharedLevel") < 2:
            self.assertLess(time.time(), deadline, "no way back to the shared level")
            self.browser.evaluate("0")  # hears the console meanwhile
            time.sleep(0.1)
        time.sleep(0.5)
        self.tap(SHARED_SAVE)
        saved = f"FS.analyzePath('{LEVELS}/Touch run/LevelContent.txt').exists"
        self.browser.wait_for(saved, 10, "the level saved to My levels")
        self.browser.wait_for("Module.storagePending !== true", 30, "the copy to IndexedDB")
        self.browser.reload()
        self.browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")
        self.browser.wait_for_console("Opened scene Title", 20)
        kept = self.browser.evaluate(
            f"FS.readFile('{LEVELS}/Touch run/LevelContent.txt', {{encoding: 'utf8'}})")
        self.assertEqual(kept, content)

    def test_5_a_link_on_the_phones_clipboard_is_pasted_in_my_levels(self):
        # A link copied in another app: the browser gives it to the page once allowed.
        self.hold(LANDSCAPE)
        self.open()
        self.browser.wait_for_console("Opened scene Title", 20)
        self.browser.call("Browser.grantPermissions", permissions=["clipboardReadWrite"])
        self.browser.call("Page.bringToFront")
        content = "0;0;0;0;0\r\n0;66;0;88;0\r\n10;10;10;10;10\r\n"
        settings = '{"LevelStyle": 1, "TableCaptions": [], "LevelGoals": []}'
        link = self.server.url + "#lv=" + level_code("Pasted run", content, settings)
        self.assertEqual(self.browser.evaluate(
            f"navigator.clipboard.writeText('{link}').then(() => 'copied', String)"), "copied")
        time.sleep(0.5)  # the title's pictures fade in
        self.tap(PENCIL)
        self.browser.wait_for_console("Opened scene LevelEditor", 20)
        time.sleep(1.0)  # a tap in the editor's first frames can be lost
        self.tap(LEVELS_BUTTON)
        time.sleep(1.0)
        self.tap(PASTE)
        self.browser.wait_for_console("Opened scene SharedLevel", 10)
        time.sleep(0.5)
        self.browser.screenshot(os.path.join(self.shots, "pasted.png"))
        self.tap(SHARED_SAVE)
        saved = f"FS.analyzePath('{LEVELS}/Pasted run/LevelContent.txt').exists"
        self.browser.wait_for(saved, 10, "the pasted level saved to My levels")
