#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The notices of what the Windows packages ship beside the programs, made from the sources.

  notices.py keep QT_SOURCE FOLDER
      copies from an unpacked qt6-base source what the notices need: every qt_attribution.json,
      the licence files they name, LICENSES/ and debian/copyright.
  notices.py make STAGE QT_PREFIX QT_NOTICES VERSION QT_SOURCE_VERSION OPTION... --search FOLDER...
      prints THIRD-PARTY-NOTICES.txt for the package folder STAGE of the family's VERSION: Qt (its
      licence, the source package and the configure OPTIONs it was built with, and the
      third-party code bundled into the Qt DLLs that are shipped, read from Qt's
      qt_attribution.json files kept in QT_NOTICES and the features of the Qt in QT_PREFIX), then
      every other shipped file, found by its name in the FOLDERs, with the copyright file of the
      Debian package that installed it. Fails on a shipped file whose origin it cannot tell and
      on an attribution it has no rule for.
  notices.py check STAGE
      fails, naming them, when a DLL or other file in STAGE that the family did not build has no
      notice in STAGE/THIRD-PARTY-NOTICES.txt.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys

NOTICES = "THIRD-PARTY-NOTICES.txt"
# What the family builds and writes itself: everything else shipped needs a notice.
OWN_FILES = {"Calculator.exe", "Horiva.exe", "Instalación.exe", "LICENSE.txt", NOTICES}

# The Qt DLLs a qt_attribution.json's QDocModule stands for.
MODULE_DLLS = {
    "qtcore": "Qt6Core.dll", "qtgui": "Qt6Gui.dll", "qtwidgets": "Qt6Widgets.dll",
    "qtnetwork": "Qt6Network.dll", "qtdbus": "Qt6DBus.dll", "qttestlib": "Qt6Test.dll",
}

# Whether each piece of third-party code Qt's sources name is built into its module's DLL in a
# Windows build with the given features (f(name): whether QT_FEATURE_name is on). An attribution
# that is not here stops the notices: a new Qt is read before its notices are trusted.
def never(_):
    return False


def always(_):
    return True


RULES = {
    # the build system's own CMake modules, in no binary
    "extra-cmake-modules": never, "kwin": never, "android-gradle-wrapper": never,
    # other platforms' code
    "android-native-style": never, "forkfd": never, "pixman": never, "vera_font": never,
    "dejayvu": never, "xcb-xinput": never, "qeventdispatcher_cf": never,
    "cocoa-platform-plugin": never, "valgrind": never, "linuxperf": never,
    # in Qt Core
    "unicode-character-database": always, "unicode-cldr": always, "siphash": always,
    "md4": always, "md5": always, "sha1": always, "sha3_endian": always, "sha3_keccak": always,
    "rfc6234": always,
    "blake2": lambda f: not f("system_libb2"),
    "zlib": lambda f: not f("system_zlib"),
    "doubleconversion": lambda f: f("doubleconversion") and not f("system_doubleconversion"),
    "easing": lambda f: f("easingcurve"),
    "tinycbor": lambda f: f("cborstreamreader") or f("cborstreamwriter"),
    "pcre2": lambda f: f("regularexpression") and not f("system_pcre2"),
    "pcre2-sljit": lambda f: f("regularexpression") and not f("system_pcre2"),
    # in Qt GUI
    "grayraster": always, "smooth-scaling-algorithm": always, "xserverhelper": always,
    "webgradients": always,
    "aglfn": lambda f: f("pdf"),
    "icc-sRGB-color-profile": lambda f: f("pdf"),
    "harfbuzz-ng": lambda f: f("harfbuzz") and not f("system_harfbuzz"),
    "libpng": lambda f: f("png") and not f("system_png"),
    "libjpeg": lambda f: f("jpeg") and not f("system_jpeg"),
    "md4c": lambda f: f("textmarkdownreader") and not f("system_textmarkdownreader"),
    "freetype": lambda f: f("freetype") and not f("system_freetype"),
    "freetype-zlib": lambda f: f("freetype") and not f("system_freetype"),
    "freetype-bdf": lambda f: f("freetype") and not f("system_freetype"),
    "freetype-pcf": lambda f: f("freetype") and not f("system_freetype"),
    "opengl-headers": lambda f: f("opengl"), "opengl-es2-headers": lambda f: f("opengl"),
    # in modules that are not shipped, whatever their features
    "libpsl": always, "psl": always, "libdbus-1-headers": always, "cycle": always,
    "catch2": always,
}


def rule_for(attribution_id):
    """The rule for an attribution: Vulkan's (its registry, its memory allocator) are built in
    only where Vulkan is on, whatever Qt names them."""
    if attribution_id.lower().startswith("vulkan"):
        return lambda f: f("vulkan")
    return RULES.get(attribution_id)


def read_attributions(path):
    """Qt's attribution files: JSON with line breaks inside strings and repeated keys (the last
    one counts, as for Qt's own scanner)."""
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def attributions(source):
    for path in sorted(source.rglob("qt_attribution.json")):
        for entry in read_attributions(path):
            yield path.parent, entry


def keep(source, folder):
    source, folder = pathlib.Path(source), pathlib.Path(folder)
    wanted = {pathlib.Path("debian/copyright")}
    wanted |= {p.relative_to(source) for p in (source / "LICENSES").iterdir()}
    for directory, entry in attributions(source):
        wanted.add((directory / "qt_attribution.json").relative_to(source))
        if entry.get("LicenseFile"):
            licence = (directory / entry["LicenseFile"]).resolve()
            wanted.add(licence.relative_to(source.resolve()))
    for relative in sorted(wanted):
        (folder / relative).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / relative, folder / relative)


def qt_features(prefix):
    features = {}
    for header in pathlib.Path(prefix, "include").rglob("*config*.h"):
        for name, value in re.findall(r"^#define QT_FEATURE_(\w+) (-?1)\s*$",
                                      header.read_text(errors="replace"), re.M):
            features[name] = value == "1"

    def feature(name):
        if name not in features:
            sys.exit(f"notices: Qt in {prefix} does not say whether it has the feature {name}")
        return features[name]
    return feature


def debian_package(path):
    """The Debian package that installed path, and its version."""
    owner = subprocess.run(["dpkg-query", "-S", str(path)], capture_output=True, text=True)
    if owner.returncode != 0:
        return None
    package = owner.stdout.split(":")[0]
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                             capture_output=True, text=True).stdout
    return package, version


def dep5_stanza(text, name):
    """The Files: * stanza's field name of a machine-readable copyright file."""
    stanza = text.split("\n\n")
    for part in stanza:
        if re.search(r"^Files:\s*\*\s*$", part, re.M):
            match = re.search(rf"^{name}:(.*(?:\n[ \t].*)*)", part, re.M)
            if match:
                return "\n".join(line.strip() for line in match.group(1).strip().splitlines())
    return ""


def heading(text, underline):
    return f"{text}\n{underline * len(text)}\n"


def make(stage, qt_prefix, qt_notices, version, options):
    stage, qt_prefix, qt_notices = map(pathlib.Path, (stage, qt_prefix, qt_notices))
    shipped = sorted(p.relative_to(stage) for p in stage.rglob("*")
                     if p.is_file() and p.name not in OWN_FILES)
    qt_files = {p.name.lower() for p in qt_prefix.rglob("*.dll")}
    from_qt = [p for p in shipped if p.name.lower() in qt_files]
    shipped_modules = {m for m, dll in MODULE_DLLS.items()
                       if any(p.name == dll for p in from_qt)}
    feature = qt_features(qt_prefix)

    # Qt's bundled third-party code, in the DLLs that are shipped.
    bundled = []
    for directory, entry in attributions(qt_notices):
        rule = rule_for(entry.get("Id", ""))
        if rule is None:
            sys.exit(f"notices: no rule for Qt's attribution {entry.get('Id')} "
                     f"({directory / 'qt_attribution.json'}): add one to {__file__}")
        if entry.get("QDocModule") in shipped_modules and rule(feature):
            bundled.append((directory, entry))

    # Every other shipped file, from the Debian package that installed it.
    packages = {}
    search = [pathlib.Path(p) for p in options.pop("search")]
    for path in shipped:
        if path in from_qt:
            continue
        found = next((f for folder in search for f in folder.glob(path.name)), None)
        owner = debian_package(found.resolve()) if found else None
        if owner is None:
            sys.exit(f"notices: where {path} comes from is unknown: no notice for it")
        packages.setdefault(owner, []).append(path)

    qt_source = qt_notices / "debian" / "copyright"
    copyright_text = qt_source.read_text(encoding="utf-8")
    source_version = options.pop("source_version")
    out = []
    out.append(heading(f"Tarvel Vorda {version}: third-party notices", "="))
    out.append(
        "Tarvel Vorda is free software under the GNU General Public License, version 3 or later\n"
        "(LICENSE.txt). Beside its three programs, this folder holds parts of other projects,\n"
        "each under its own licence, listed here. This file was made from their sources when\n"
        "the package was built.\n")
    out.append(heading("The files and where they come from", "-"))
    for path in from_qt:
        out.append(f"  {windows(path)}: Qt {source_version.split('+')[0]}, part 1")
    for number, ((package, package_version), paths) in enumerate(sorted(packages.items()), 2):
        for path in paths:
            out.append(f"  {windows(path)}: Debian's package {package} {package_version}, "
                       f"part {number}")
    out.append("")

    out.append(heading("1. Qt", "-"))
    out.append(
        f"Qt {source_version.split('+')[0]}: {', '.join(windows(p) for p in from_qt)}.\n"
        f"Copyright: {dep5_stanza(copyright_text, 'Copyright')}\n"
        "Used under the GNU Lesser General Public License, version 3 (its text is below; it\n"
        "adds to the GNU General Public License, version 3, in LICENSE.txt). You may replace\n"
        "these DLLs with a Qt of your own build: the programs load them from their folder.\n\n"
        f"Its source: Debian's source package qt6-base, version {source_version}, with Debian's\n"
        f"own patches and none of ours (on Debian 12: apt-get source qt6-base={source_version};\n"
        "every version Debian published stays at snapshot.debian.org). Built for Windows\n"
        "(x86-64) with Debian's MinGW-w64 cross-compiler (g++-mingw-w64-x86-64-posix) and\n"
        "the toolchain file cmake/mingw-w64-x86_64.cmake of Tarvel Vorda's source, configured\n"
        "with:\n")
    out.extend(f"    {option}" for option in options.pop("configure"))
    out.append("")
    out.append(heading("1.1 Third-party code in the Qt DLLs", "-"))
    for directory, entry in bundled:
        dll = MODULE_DLLS[entry["QDocModule"]]
        title = entry.get("Name", entry["Id"])
        if entry.get("Version"):
            title += f" {entry['Version']}"
        out.append(heading(f"{title}, in {dll}", "~"))
        if entry.get("Homepage"):
            out.append(f"Home page: {entry['Homepage']}")
        out.append(f"Copyright: {entry.get('Copyright', '').strip()}")
        out.append(f"Licence: {entry.get('License', '')}"
                   + (f" ({entry['LicenseId']})" if entry.get("LicenseId") else ""))
        if entry.get("LicenseFile"):
            out.append("")
            out.append((directory / entry["LicenseFile"]).read_text(
                encoding="utf-8", errors="replace").rstrip())
        out.append("")
    out.append(heading("1.2 GNU Lesser General Public License, version 3", "-"))
    out.append((qt_notices / "LICENSES" / "LGPL-3.0-only.txt").read_text(encoding="utf-8").rstrip())
    out.append("")

    for number, ((package, package_version), paths) in enumerate(sorted(packages.items()), 2):
        out.append(heading(f"{number}. Debian's package {package} {package_version}", "-"))
        out.append(f"Shipped from it: {', '.join(windows(p) for p in paths)}. Its copyright "
                   "file, as Debian ships it:\n")
        out.append(pathlib.Path("/usr/share/doc", package, "copyright").read_text(
            encoding="utf-8", errors="replace").rstrip())
        out.append("")
    text = "\n".join(out) + "\n"
    sys.stdout.buffer.write(text.replace("\n", "\r\n").encode("utf-8"))


def windows(path):
    return str(path).replace("/", "\\")


def check(stage):
    stage = pathlib.Path(stage)
    notices = (stage / NOTICES).read_text(encoding="utf-8")
    listed = set(re.findall(r"^  (\S.*?): ", notices, re.M))
    missing = sorted(windows(p.relative_to(stage)) for p in stage.rglob("*")
                     if p.is_file() and p.name not in OWN_FILES
                     and windows(p.relative_to(stage)) not in listed)
    if missing:
        print(f"no notice in {NOTICES} for:\n  " + "\n  ".join(missing), file=sys.stderr)
        sys.exit(1)
    dlls = sum(1 for p in stage.rglob("*.dll"))
    print(f"notices: every one of the {dlls} DLLs and the other files shipped has its notice")


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[0] == "keep":
        keep(arguments[1], arguments[2])
    elif len(arguments) >= 6 and arguments[0] == "make":
        options = {"source_version": arguments[5], "configure": [], "search": []}
        target = "configure"
        for argument in arguments[6:]:
            if argument == "--search":
                target = "search"
            else:
                options[target].append(argument)
        make(arguments[1], arguments[2], arguments[3], arguments[4], options)
    elif len(arguments) == 2 and arguments[0] == "check":
        check(arguments[1])
    else:
        sys.exit(__doc__)


main()
