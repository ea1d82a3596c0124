#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""Prints deb-src entries (deb822) for the Debian entries apt already has.

The source entries copy the URIs, suites, components and keyring of every configured
`Types: deb` entry whose suites belong to this Debian release, so no host name is written
anywhere: whatever mirror the machine uses for binaries serves the sources too.
Usage: debian-sources.py CODENAME
"""
import glob
import sys


def deb822_stanzas(text):
    stanza = {}
    key = None
    for line in text.splitlines():
        if not line.strip():
            if stanza:
                yield stanza
            stanza, key = {}, None
        elif line.startswith("#"):
            continue
        elif line[0] in " \t" and key:
            stanza[key] += " " + line.strip()
        else:
            key, _, value = line.partition(":")
            key = key.strip()
            stanza[key] = value.strip()
    if stanza:
        yield stanza


def one_line_entries(text):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] != "deb":
            continue
        options = {}
        words = words[1:]
        if words and words[0].startswith("["):
            while words:
                word = words.pop(0).strip("[]")
                if "=" in word:
                    name, _, value = word.partition("=")
                    options[name] = value
                if "]" in word or not words:
                    break
        if len(words) < 3:
            continue
        stanza = {"Types": "deb", "URIs": words[0], "Suites": words[1],
                  "Components": " ".join(words[2:])}
        if "signed-by" in options:
            stanza["Signed-By"] = options["signed-by"]
        yield stanza


def main():
    codename = sys.argv[1]
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        if path.endswith("tarvel-vorda-src.sources"):
            continue
        with open(path, encoding="utf-8") as source:
            entries += deb822_stanzas(source.read())
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            with open(path, encoding="utf-8") as source:
                entries += one_line_entries(source.read())
        except FileNotFoundError:
            pass
    printed = 0
    for entry in entries:
        if "deb" not in entry.get("Types", "").split():
            continue
        if entry.get("Enabled", "yes").lower() == "no":
            continue
        suites = [s for s in entry.get("Suites", "").split() if s.split("-")[0] == codename]
        if not suites:
            continue
        print("Types: deb-src")
        for key in ("URIs", "Components", "Signed-By"):
            if key == "Components" or entry.get(key):
                if key == "Components":
                    print("Suites: " + " ".join(suites))
                print(f"{key}: {entry.get(key, '')}")
        print()
        printed += 1
    if not printed:
        sys.exit(f"no Debian {codename} entry in apt's sources to derive source entries from")


main()
