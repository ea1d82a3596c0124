#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers
"""The DLLs Windows programs and plugins import, read with MinGW's objdump.

  pe-imports.py deploy FOLDER SEARCH_FOLDER...
      copies into FOLDER every DLL that the .exe and .dll files under FOLDER import, directly or
      through another DLL, from the first SEARCH_FOLDER that has it; Windows' own DLLs stay
      where Windows keeps them.
  pe-imports.py check FOLDER
      fails, naming them, when a DLL imported by a file under FOLDER is neither under FOLDER
      (beside the programs) nor one of Windows' own.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

OBJDUMP = "x86_64-w64-mingw32-objdump"

# Windows' own DLLs that Qt, MinGW's runtime and the programs import. A name that is not here
# and not in the package is missing from it.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll",
    "d2d1.dll", "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll",
    "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll",
    "ntdll.dll", "ole32.dll", "oleaut32.dll", "rpcrt4.dll", "setupapi.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "usp10.dll", "uxtheme.dll",
    "version.dll", "winmm.dll", "winspool.drv", "ws2_32.dll", "wtsapi32.dll",
}


def is_system(name):
    name = name.lower()
    return name in SYSTEM_DLLS or name.startswith("api-ms-win-") or name.startswith("ext-ms-")


def imports(path):
    # objdump speaks the user's language ("Nombre DLL:" in Spanish): its English is the one read.
    dump = subprocess.run([OBJDUMP, "-p", str(path)], check=True, capture_output=True,
                          text=True, errors="replace",
                          env={**os.environ, "LC_ALL": "C"}).stdout
    return re.findall(r"^\s*DLL Name: (\S+)", dump, re.M)


def binaries(folder):
    return [p for p in pathlib.Path(folder).rglob("*") if p.suffix.lower() in (".exe", ".dll")]


def present(folder):
    return {p.name.lower() for p in binaries(folder) if p.parent == pathlib.Path(folder)}


def deploy(folder, search):
    folder = pathlib.Path(folder)
    pending = binaries(folder)
    while pending:
        for name in imports(pending.pop()):
            if is_system(name) or name.lower() in present(folder):
                continue
            for candidate_folder in search:
                candidate = next((p for p in pathlib.Path(candidate_folder).iterdir()
                                  if p.name.lower() == name.lower()), None)
                if candidate:
                    shutil.copy2(candidate, folder / candidate.name)
                    pending.append(folder / candidate.name)
                    break
            else:
                sys.exit(f"deploy: {name} is in none of: {' '.join(search)}")


def check(folder):
    beside = present(folder)
    missing = sorted({f"{name} (imported by {path.relative_to(folder)})"
                      for path in binaries(folder) for name in imports(path)
                      if not is_system(name) and name.lower() not in beside})
    if missing:
        print("missing from the package:\n  " + "\n  ".join(missing), file=sys.stderr)
        sys.exit(1)
    print(f"every DLL the {len(binaries(folder))} programs and DLLs import is in the package "
          "or a Windows DLL")


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "deploy":
        deploy(sys.argv[2], sys.argv[3:])
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        check(pathlib.Path(sys.argv[2]))
    else:
        sys.exit(__doc__)


main()
