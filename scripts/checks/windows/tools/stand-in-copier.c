// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* A stand-in for c:\install\install.com, the copier the wizard starts: a Windows console
 * program that puts a marker into c:\Vorda and ends with status 0, or, built with -DFAIL,
 * writes a progress line and a reason to its error output and ends with status 3. */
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
    return 0;
#endif
}
