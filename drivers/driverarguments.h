// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

// The key drivers take one option, "--locale NAME", which makes NAME the default locale for all
// number and time texts; without it they follow the user's locale. False for any other argument.
bool applyDriverArguments(int argc, char **argv);

// The drivers print the same bytes on every system, so their output can be compared: on Windows,
// where standard output would write each line end as CR LF, it is switched to binary. Call
// before anything is printed.
void printPlainLineEnds();
