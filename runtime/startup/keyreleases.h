// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

// Makes sure a key's press is never taken for a repeat because its release went missing.
// Under Wine, the release of a key whose press closed a box is lost with the box's window; Qt
// keeps the key as held down and takes its next press for a repeat, which buttons and the
// programs' own keys ignore: the first Return after a box closed with Return did nothing.
// Windows itself says whether a press is a repeat (the key's previous state), so a fresh press
// of a key Qt still holds down is preceded by the release Qt missed. Nothing to do elsewhere.
// Call once, after the application is made.
void mendLostKeyReleases();
