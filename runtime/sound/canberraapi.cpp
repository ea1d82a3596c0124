// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "canberraapi.h"

#include <QLibrary>

#include <cstdlib>
#include <type_traits>

namespace {

// Loads libcanberra at run time and works out how long a theme sound plays. load() first silences
// ALSA's error handler, then resolves the required functions into CanberraApi's pointers and fails
// if any is missing. The six lookup functions are optional: lookupSound is left null unless all of
// them resolve. soundLength() reads that null as "cannot tell", looks up the file libcanberra
// would play and turns its size into milliseconds.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }

// On a machine without a sound card, ALSA's library writes eight lines of complaints to stderr
// for every sound it fails to play. Its own error handler is made silent: it only ever reports
// ALSA's errors, and the programs use ALSA nowhere else. Done before libcanberra loads its ALSA
// back-end, which then shares this copy of the library.
void silenceAlsaErrors()
{
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // The 2 asks for major version 2 of the library; if it cannot be loaded, resolve yields null
    // and the handler stays as it was.
    QLibrary alsa(QStringLiteral("asound"), 2);
    if (const auto setHandler
        = reinterpret_cast<SetErrorHandler>(alsa.resolve("snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
}

template<typename Function> bool resolve(QLibrary &library, Function &function, const char *name)
{
    // Writes null on failure too, so a missing symbol always leaves its pointer null.
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

bool CanberraApi::load()
{
    silenceAlsaErrors();
    // QLibrary's destructor does not unload the library, so the resolved pointers stay valid after
    // this object goes out of scope.
    QLibrary library(QStringLiteral("canberra"), 0);
    // The && chain stops at the first missing function; the pointers after it keep their null
    // defaults.
    const bool loaded = resolve(library, contextCreate, "ca_context_create")
        && resolve(library, contextChangeProps, "ca_context_change_props")
        && resolve(library, contextOpen, "ca_context_open")
        && resolve(library, contextDestroy, "ca_context_destroy")
        && resolve(library, contextPlayFull, "ca_context_play_full")
        && resolve(library, contextCancel, "ca_context_cancel")
        && resolve(library, proplistCreate, "ca_proplist_create")
        && resolve(library, proplistSets, "ca_proplist_sets")
        && resolve(library, proplistDestroy, "ca_proplist_destroy");
    if (!loaded)
        return false;
    const bool lengthKnown = resolve(library, lookupSound, "ca_lookup_sound")
        && resolve(library, themeDataFree, "ca_theme_data_free")
        && resolve(library, soundFileClose, "ca_sound_file_close")
        && resolve(library, soundFileRate, "ca_sound_file_get_rate")
        && resolve(library, soundFileSize, "ca_sound_file_get_size")
        && resolve(library, soundFileFrameSize, "ca_sound_file_frame_size");
    // Some of the optional pointers may be set, but only lookupSound is checked before any of them
    // is used.
    if (!lengthKnown)
        lookupSound = nullptr;
    return true;
}

std::optional<std::chrono::milliseconds> CanberraApi::soundLength(
    const char *applicationName, const char *eventId) const
{
    if (!lookupSound)
        return std::nullopt;
    ca_proplist *context = nullptr;
    ca_proplist *sound = nullptr;
    if (proplistCreate(&context) != CA_SUCCESS)
        return std::nullopt;
    if (proplistCreate(&sound) != CA_SUCCESS) {
        proplistDestroy(context);
        return std::nullopt;
    }
    proplistSets(context, CA_PROP_APPLICATION_NAME, applicationName);
    proplistSets(sound, CA_PROP_EVENT_ID, eventId);

    std::optional<std::chrono::milliseconds> length;
    SoundFile *file = nullptr;
    char *path = nullptr;
    ThemeData *theme = nullptr;
    // A successful lookup can still leave file null, so both are checked.
    if (lookupSound(&file, &path, &theme, context, sound) == CA_SUCCESS && file) {
        const off_t bytes = soundFileSize(file);
        const size_t frameBytes = soundFileFrameSize(file);
        const unsigned rate = soundFileRate(file);
        // Frames are counted first, then scaled: 88200 bytes of 4-byte frames at 44100 Hz gives
        // 22050 frames and 500 ms, truncated to whole milliseconds.
        if (bytes > 0 && frameBytes > 0 && rate > 0)
            length = std::chrono::milliseconds(
                static_cast<long long>(bytes) / static_cast<long long>(frameBytes) * 1000 / rate);
        soundFileClose(file);
    }
    // Runs on every path because free on null does nothing.
    std::free(path);
    if (theme)
        themeDataFree(theme);
    proplistDestroy(sound);
    proplistDestroy(context);
    return length;
}
