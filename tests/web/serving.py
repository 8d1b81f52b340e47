# web/serve.py as a browser meets it: each file of the page in the smallest coding the browser
# takes, with its own type, and a 304 when the browser's copy is current.
import gzip
import os
import subprocess
import unittest
import urllib.error
import urllib.request

from browser import Server


def unbrotli(data):
    return subprocess.run(["brotli", "-d", "-c"], input=data, capture_output=True,
                          check=True).stdout


class Serving(unittest.TestCase):
    FOLDER = None  # the page's folder, set by the runner

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.FOLDER)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def get(self, name, headers):
        request = urllib.request.Request(self.server.url + name, headers=headers)
        try:
            with urllib.request.urlopen(request) as response:
                return response.status, response.headers, response.read()
        except urllib.error.HTTPError as error:  # a 304 comes as an error
            return error.code, error.headers, b""

    def test_each_file_goes_in_the_smallest_coding_the_browser_takes(self):
        cases = [  # Accept-Encoding, the coding sent, how to undo it
            ("gzip, deflate, br", "br", unbrotli),
            ("gzip, br;q=0", "gzip", gzip.decompress),
            ("identity", None, lambda data: data),
        ]
        for name, kind in (("", "text/html"), ("index.js", "text/javascript"),
                           ("index.wasm", "application/wasm"),
                           ("index.data", "application/octet-stream")):
            with open(os.path.join(self.FOLDER, name or "index.html"), "rb") as file:
                plain = file.read()
            for accept, coding, undo in cases:
                with self.subTest(name=name, accept=accept):
                    status, headers, body = self.get(name, {"Accept-Encoding": accept})
                    self.assertEqual(status, 200)
                    self.assertEqual(headers["Content-Encoding"], coding)
                    self.assertEqual(headers["Content-Type"], kind)
                    self.assertEqual(headers["Vary"], "Accept-Encoding")
                    self.assertEqual(int(headers["Content-Length"]), len(body))
                    self.assertEqual(undo(body), plain)
                    if coding == "br":
                        self.assertLess(len(body), 0.9 * len(plain))

    def test_a_current_copy_is_answered_with_not_modified(self):
        for accept in ("br", "identity"):
            with self.subTest(accept=accept):
                _, headers, _ = self.get("index.wasm", {"Accept-Encoding": accept})
                self.assertEqual(headers["Cache-Control"], "no-cache")
                status, _, body = self.get("index.wasm", {
                    "Accept-Encoding": accept, "If-Modified-Since": headers["Last-Modified"]})
                self.assertEqual((status, body), (304, b""))
