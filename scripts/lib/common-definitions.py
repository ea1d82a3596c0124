"""Prints the preprocessor definitions (-DNAME[=VALUE]) that every source file of the project is
compiled with, one a line, read from a CMake build's compile_commands.json. Usage:
common-definitions.py BUILD_FOLDER. Lets a check compile the sources by other means with the
definitions CMakeLists.txt gives them, without writing them a second time."""

import json
import pathlib
import shlex
import sys


def definitions(entry):
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    return {word for word in words if word.startswith("-D")}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: common-definitions.py BUILD_FOLDER")
    database = pathlib.Path(sys.argv[1]) / "compile_commands.json"
    if not database.is_file():
        sys.exit(f"{database} is missing: configure the build first (bash scripts/build.sh)")
    entries = json.loads(database.read_text())
    common = set.intersection(*(definitions(entry) for entry in entries)) if entries else set()
    print("\n".join(sorted(common)))


if __name__ == "__main__":
    main()
