// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* The manifest Windows reads from a program as it starts it: resource 1 of type RT_MANIFEST,
   read through Windows' own resource functions, written out as it is.
   Usage: program-manifest.exe PROGRAM
   Exits with 1 when the program has none. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    HMODULE program
        = LoadLibraryExW(argv[1], NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program)
        return 2;
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    HGLOBAL loaded = found ? LoadResource(program, found) : NULL;
    const void *bytes = loaded ? LockResource(loaded) : NULL;
    if (!bytes)
        return 1;
    fwrite(bytes, 1, SizeofResource(program, found), stdout);
    return 0;
}
