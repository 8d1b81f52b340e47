#!/usr/bin/python3
# The web page's main-thread time in headless Chromium: the title left alone before the page was
# touched (the browser lets no sound play yet), the same with sound allowed from the start (the
# title's music plays: SDL mixes it on the main thread), then a level played (Right held, jumping
# once a second), each for PLAY_SECONDS (default 10) after the first frame, and the load average
# as each started.
#   bench/web/bench_web.py build/web        (RUNS, default 3, interleaved; median and range)
# The main thread's time is Chromium's own count of it (the DevTools protocol's TaskDuration:
# every task run on the page's main thread: the game's frames, the browser's work for the page).
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tests", "web"))
from browser import Browser, Server  # noqa: E402

SECONDS = float(os.environ.get("PLAY_SECONDS", "10"))
RUNS = int(os.environ.get("RUNS", "3"))
RIGHT = ("ArrowRight", "ArrowRight", 39)
SPACE = (" ", "Space", 32)


def main_thread_seconds(browser):
    metrics = browser.call("Performance.getMetrics")["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def measure(browser, url, play):
    """Milliseconds of main-thread time a second, from the first frame on."""
    browser.open(url)
    browser.wait_for("window.skipmoorFirstFrame", 120, "the first frame")
    time.sleep(1)
    if play:
        browser.key("rawKeyDown", *RIGHT)
    before, started = main_thread_seconds(browser), time.time()
    while time.time() - started < SECONDS:
        if play:
            browser.press(*SPACE)
        time.sleep(1)
    used = main_thread_seconds(browser) - before
    elapsed = time.time() - started
    if play:
        browser.key("keyUp", *RIGHT)
    return used * 1000 / elapsed


def summary(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f} to {max(values):.1f})"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_web.py WEB_BUILD_FOLDER")
    server = Server(sys.argv[1])
    # name: (query, played, sound allowed before a touch)
    scenes = {"idle title, before a touch (no sound)": ("", False, False),
              "idle title, sound allowed (its music plays)": ("", False, True),
              "level 1, played": ("?level=1", True, True)}
    figures = {name: [] for name in scenes}
    loads = []
    try:
        for _ in range(RUNS):
            for name, (query, play, autoplay) in scenes.items():
                browser = Browser(autoplay=autoplay)
                try:
                    browser.call("Performance.enable", timeDomain="threadTicks")
                    loads.append(os.getloadavg()[0])
                    figures[name].append(measure(browser, server.url + query, play))
                finally:
                    browser.close()
    finally:
        server.stop()
    print("| the page | main-thread time a second (ms) |")
    print("|---|---|")
    for name, values in figures.items():
        print(f"| {name} | {summary(values)} |")
    print(f"({RUNS} interleaved runs, {SECONDS:g} s each from 1 s after the first frame; "
          f"load average as each started: {summary(loads)}; {os.cpu_count()} cores)")


if __name__ == "__main__":
    main()
