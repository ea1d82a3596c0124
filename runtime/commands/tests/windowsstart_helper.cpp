// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

// A console program for tst_windowsstart to start: what it writes to its error output and the
// status it ends with depend on the word it is given.
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "fails") == 0) {
        // Progress lines end in a bare carriage return; the reason comes last, padded.
        std::fputs("copiando 10%\rcopiando 20%\r\n   no queda espacio en c:   \n\n", stderr);
        return 3;
    }
    if (std::strcmp(mode, "long-line") == 0) {
        std::fputs((std::string(300, 'x') + "\n").c_str(), stderr);
        return 1;
    }
    if (std::strcmp(mode, "floods") == 0) {
        // Far more than a pipe holds: whoever reads must keep reading while it runs.
        const std::string line(99, '.');
        for (int i = 0; i < 20000; ++i)
            std::fprintf(stderr, "%s\n", line.c_str());
        std::fputs("fin\n", stderr);
        return 2;
    }
    return 0;
}
