#!/usr/bin/env python3
"""Prints the sign captions of the authored levels (LevelSettingsN.txt in the folder given) as a
PO template, one message per caption, for scripts/make-pot."""
import json
import pathlib
import sys


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    folder = pathlib.Path(sys.argv[1])
    captions = {}
    for path in sorted(folder.glob("LevelSettings*.txt")):
        for caption in json.loads(path.read_text(encoding="utf-8")).get("TableCaptions", []):
            captions.setdefault(caption, []).append(path.as_posix())
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for caption, files in captions.items():
        print("#. TRANSLATORS: a sign in an authored level")
        print("#: " + " ".join(sorted(set(files))))
        print("msgid " + quoted(caption) + '\nmsgstr ""\n')


if __name__ == "__main__":
    main()
