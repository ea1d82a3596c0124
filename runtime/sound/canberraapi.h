// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#pragma once

#include <canberra.h>

#include <chrono>
#include <cstddef>
#include <optional>

#include <sys/types.h>

// libcanberra, loaded on the first beep rather than linked: a clock that never rings, and the
// programs that never beep, do not pay for loading it and its codecs at start. Loading also
// makes ALSA's library (under libcanberra) silent, so that a machine without a sound card gets
// no complaints in the terminal.
struct CanberraApi
{
    decltype(&::ca_context_create) contextCreate = nullptr;
    decltype(&::ca_context_change_props) contextChangeProps = nullptr;
    decltype(&::ca_context_open) contextOpen = nullptr;
    decltype(&::ca_context_destroy) contextDestroy = nullptr;
    decltype(&::ca_context_play_full) contextPlayFull = nullptr;
    decltype(&::ca_context_cancel) contextCancel = nullptr;
    decltype(&::ca_proplist_create) proplistCreate = nullptr;
    decltype(&::ca_proplist_sets) proplistSets = nullptr;
    decltype(&::ca_proplist_destroy) proplistDestroy = nullptr;

    // False when the library or one of the functions above is missing.
    bool load();

    // How long the theme sound of the event id plays, from the file libcanberra itself would
    // play for applicationName; nothing where it cannot tell.
    std::optional<std::chrono::milliseconds> soundLength(
        const char *applicationName, const char *eventId) const;

private:
    struct SoundFile;
    struct ThemeData;
    using LookupSound
        = int (*)(SoundFile **file, char **path, ThemeData **theme, ca_proplist *, ca_proplist *);

    // libcanberra's own theme lookup and file reader, which its back-ends use: not in its header,
    // so looked for apart from the functions above, and done without where they are missing.
    LookupSound lookupSound = nullptr;
    void (*themeDataFree)(ThemeData *) = nullptr;
    void (*soundFileClose)(SoundFile *) = nullptr;
    unsigned (*soundFileRate)(SoundFile *) = nullptr;
    off_t (*soundFileSize)(SoundFile *) = nullptr;
    size_t (*soundFileFrameSize)(SoundFile *) = nullptr;
};
