# Headless Chromium driven over the DevTools protocol, and the page's own server, for the tests
# of the web build. Every wait has a deadline; a page that never answers fails the test.
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def standard_deviation(png):
    """Spread of the picture's grey levels, 0 (one flat colour) to 1."""
    out = subprocess.run(["convert", png, "-colorspace", "Gray", "-format",
                          "%[fx:standard_deviation]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return float(out)


class Server:
    """web/serve.py on a free port of 127.0.0.1."""

    def __init__(self, folder):
        self._process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(ROOT, "web", "serve.py"), folder, "0"],
            stdout=subprocess.PIPE, text=True)
        line = self._process.stdout.readline()
        match = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        if not match:
            self.stop()
            raise RuntimeError("the page server did not start: " + line)
        self.url = match.group(0)

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait(10)


class Browser:
    """One headless Chromium with a profile of its own, and a connection to its first tab.
    autoplay=False keeps the browser's own rule: no sound before the page was touched, clicked
    or typed on."""

    def __init__(self, width=1280, height=720, autoplay=True):
        self._profile = tempfile.mkdtemp(prefix="skipmoor-chromium-")
        self._process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run",
             "--remote-debugging-port=0", "--user-data-dir=" + self._profile,
             f"--window-size={width},{height}", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader"] +
            (["--autoplay-policy=no-user-gesture-required"] if autoplay else []) +
            ["about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        deadline = time.time() + 60
        while time.time() < deadline and port is None:
            line = self._process.stderr.readline()
            if not line and self._process.poll() is not None:
                break
            match = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if match:
                port = match.group(1)
        if port is None:
            self.close()
            raise RuntimeError("Chromium did not start")
        # Chromium keeps writing to stderr; drain it so that it never blocks.
        self._drain = subprocess.Popen(["cat"], stdin=self._process.stderr,
                                       stdout=subprocess.DEVNULL)
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self._socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self._next_id = 0
        self._fingers = {}  # the fingers on the screen, by number: (x, y)
        self.console = []  # every console line of the page since the last navigation
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def close(self):
        if getattr(self, "_socket", None):
            self._socket.close()
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
        if getattr(self, "_drain", None):
            self._drain.wait(10)
        shutil.rmtree(self._profile, ignore_errors=True)

    def call(self, method, **params):
        self._next_id += 1
        ident = self._next_id
        self._socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._event(message)

    def _event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", "")))
                            for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=60, what=None):
        """Polls a page expression until it is truthy; returns its value."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what or expression}; console:\n  " +
                             "\n  ".join(self.console[-20:]))

    def wait_for_console(self, text, seconds=60):
        self.wait_for("true", 1)
        deadline = time.time() + seconds
        while time.time() < deadline:
            if any(text in line for line in self.console):
                return
            self.evaluate("0")  # lets the pending events arrive
            time.sleep(0.1)
        raise AssertionError(f"no console line with {text!r}; console:\n  " +
                             "\n  ".join(self.console[-20:]))

    def open(self, url):
        self._navigate(lambda: self.call("Page.navigate", url=url))

    def reload(self):
        self._navigate(lambda: self.call("Page.reload", ignoreCache=False))

    def _navigate(self, go):
        # Marks the old document, so that no wait afterwards reads it by mistake.
        self.evaluate("window.skipmoorStale = true")
        self.console = []
        go()
        self.wait_for("window.skipmoorStale === undefined", 30, "the new document")

    def screenshot(self, path):
        import base64
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def key(self, kind, key, code, key_code, modifiers=0):
        """modifiers: 1 Alt, 2 Ctrl, 4 Meta, 8 Shift, added together."""
        self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                  windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code,
                  modifiers=modifiers)

    def press(self, key, code, key_code, modifiers=0):
        self.key("rawKeyDown", key, code, key_code, modifiers)
        self.key("keyUp", key, code, key_code, modifiers)

    def finger_down(self, finger, point):
        """Puts finger number `finger` on the screen at `point`; the others stay where they are."""
        self._fingers[finger] = point
        self._touch("touchStart", self._fingers)

    def finger_up(self, finger=None):
        """Lifts one finger (all of them if None); the others stay down. (Chromium ends exactly
        the fingers a touchEnd lists; a touchMove that leaves one out ends none.)"""
        lifted = {f: p for f, p in self._fingers.items() if finger is None or f == finger}
        if not lifted:
            return
        for f in lifted:
            del self._fingers[f]
        self._touch("touchEnd", lifted)

    def _touch(self, kind, fingers):
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=[
            {"x": x, "y": y, "id": f} for f, (x, y) in fingers.items()])
