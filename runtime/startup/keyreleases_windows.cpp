// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

#include "keyreleases.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <qt_windows.h>

#include <bitset>

namespace {

// Sees every key message before Qt's own key handling reads it, and remembers which keys Qt has
// seen go down and not come up again.
class LostReleaseMender : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const MSG &msg = *static_cast<const MSG *>(message);
        const std::size_t key = msg.wParam & 0xff;
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Bit 30: the key was down before this message, a repeat. A press without it, of a
            // key still held down for all Qt knows, comes after a release Qt never saw: it is
            // handed to Qt first, on the window that gets the press, so that Qt takes the press
            // as a new one. The release keeps the press's scan code, extended and Alt bits.
            if (!(msg.lParam & (LPARAM(1) << 30)) && m_down[key]) {
                const LPARAM release
                    = (msg.lParam & 0x21ff0000) | 1 | (LPARAM(1) << 30) | (LPARAM(1) << 31);
                ::SendMessageW(msg.hwnd, msg.message == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP,
                    msg.wParam, release);
            }
            m_down[key] = true;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            m_down[key] = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::bitset<256> m_down;
};

} // namespace

void mendLostKeyReleases()
{
    // Lives as long as the program; filters go with the application that holds them.
    static LostReleaseMender mender;
    QCoreApplication::instance()->installNativeEventFilter(&mender);
}
