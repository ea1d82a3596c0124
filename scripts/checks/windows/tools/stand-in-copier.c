// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* A stand-in for c:\install\install.com, the copier the wizard starts: a Windows console
 * program that puts a marker into c:\Vorda and ends with status 0, or, built with -DFAIL,
 * writes a progress line and a reason to its error output and ends with status 3. Built with
 * -DWAIT it puts its marker, then goes on running until c:\install\seguir is there (or a
 * minute has passed), as a copier still copying. */
#include <stdio.h>
#include <windows.h>

int wmain(void)
{
#ifdef FAIL
    fputs("copiando 10%\rcopiando 20%\r\n   no queda espacio en c:   \n\n", stderr);
    return 3;
#else
    CreateDirectoryW(L"c:\\Vorda", NULL);
    FILE *marker = fopen("c:\\Vorda\\copiado.txt", "w");
    if (!marker)
        return 1;
    fputs("Tarvel Vorda\n", marker);
    fclose(marker);
#ifdef WAIT
    for (int tenths = 0; tenths < 600; ++tenths) {
        if (GetFileAttributesW(L"c:\\install\\seguir") != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(100);
    }
#endif
    return 0;
#endif
}
