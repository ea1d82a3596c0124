// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* keylat: how long a program takes from a key press (or a mouse press) to repainting its readout.
 *
 *   keylat -w WINDOW -r X,Y,W,H [-b X,Y] [-n STROKES] [-e EVERY] [-k CLEARKEY] [-H HOLD_MS]
 *          [-T TIMEOUT_MS] [-s SEED]
 *
 * WINDOW is a mapped top-level window; X,Y,W,H the readout's rectangle inside it, in pixels from
 * the window's origin; X,Y (-b) the middle of a digit button in the same coordinates. The tool
 * gives WINDOW the keyboard focus, then makes STROKES strokes (default 30) through XTEST, as a
 * user's hand would: digit keys 1…9 in turn, and, with -b, every other stroke a click on that
 * button instead. Each press is held HOLD_MS (default 50) before its release. Before every EVERY
 * strokes (default 6) it presses CLEARKEY (a keysym name; default Delete), unmeasured, so that
 * every measured stroke changes what the readout shows.
 *
 * The readout's repaint is seen through a DAMAGE object on WINDOW reporting raw rectangles: the
 * first rectangle that meets the readout after the press, and after which the readout's pixels
 * differ from those before the press, ends the measurement (a toolkit may redraw a block of the
 * window that holds the readout, unchanged, when only a button changed). Each stroke waits
 * for the window to be quiet (no drawing for 150 ms, at least 300 ms after the press) and a
 * random 0–50 ms more, so that strokes do not fall in step with a program's timers. It prints
 * one line a stroke:
 *
 *   key DIGIT MS          ms from the key press to the readout's first repaint
 *   click MS REL          ms from the button press, and from its release, to that repaint
 *                         (REL is negative when the readout was repainted before the release)
 *
 * MS and REL are "none" when the readout was not repainted within TIMEOUT_MS (default 1000).
 */
#define _GNU_SOURCE
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static xcb_connection_t *c;
static uint8_t damage_event;
static int rx, ry, rw, rh; /* the readout */
static double last_drawing; /* when anything in the window was last drawn */
static double readout_drawn; /* when the readout first showed something new after the press */
static xcb_window_t window;
static uint8_t *shown; /* the readout's pixels before the press */
static int shown_length;
static int watching; /* whether a press waits for the readout */
static int debug; /* KEYLAT_DEBUG set: every drawing is listed on stderr */

/* The readout's pixels now; the caller frees them. */
static xcb_get_image_reply_t *readout_image(void)
{
    return xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, rx, ry, rw, rh, ~0u), NULL);
}

/* Some toolkits redraw a whole block of the window, the readout within it, when only a button
 * changed: a drawing counts as the readout's repaint only when its pixels now differ. */
static int readout_changed(void)
{
    xcb_get_image_reply_t *now = readout_image();
    int changed = now
        && (xcb_get_image_data_length(now) != shown_length
            || memcmp(xcb_get_image_data(now), shown, shown_length) != 0);
    free(now);
    return changed;
}

static void remember_readout(void)
{
    xcb_get_image_reply_t *now = readout_image();
    free(shown);
    shown = NULL;
    shown_length = 0;
    if (now) {
        shown_length = xcb_get_image_data_length(now);
        shown = malloc(shown_length);
        memcpy(shown, xcb_get_image_data(now), shown_length);
        free(now);
    }
}

static void take_events(void)
{
    xcb_generic_event_t *ev;
    while ((ev = xcb_poll_for_event(c))) {
        if ((ev->response_type & 0x7f) == damage_event) {
            xcb_damage_notify_event_t *d = (xcb_damage_notify_event_t *)ev;
            double t = now_ms();
            last_drawing = t;
            const xcb_rectangle_t *a = &d->area;
            if (debug)
                fprintf(stderr, "damage 0x%x %d,%d %dx%d at %.2f\n", d->drawable, a->x, a->y,
                    a->width, a->height, t);
            if (watching && readout_drawn < 0 && a->x < rx + rw && a->x + a->width > rx
                && a->y < ry + rh && a->y + a->height > ry && readout_changed())
                readout_drawn = t;
        }
        free(ev);
    }
}

/* Takes the window's drawing as it comes until time `until`. */
static void pump_until(double until)
{
    int fd = xcb_get_file_descriptor(c);
    for (;;) {
        take_events();
        double left = until - now_ms();
        if (left <= 0)
            return;
        struct pollfd p = { fd, POLLIN, 0 };
        poll(&p, 1, left < 1 ? 1 : (int)left);
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "keylat: lost the display\n");
            exit(69);
        }
    }
}

/* Waits until nothing was drawn for 150 ms and `since` is at least 300 ms ago (at most 3 s). */
static void wait_quiet(double since)
{
    double limit = now_ms() + 3000;
    for (;;) {
        double t = now_ms();
        double until = last_drawing + 150;
        if (until < since + 300)
            until = since + 300;
        if (t >= until || t >= limit)
            break;
        pump_until(until < limit ? until : limit);
    }
    pump_until(now_ms() + rand() % 50);
}

static xcb_keycode_t keycode_of(xcb_keysym_t sym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), NULL);
    xcb_keycode_t code = 0;
    if (map) {
        xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        int per = map->keysyms_per_keycode;
        for (int i = 0; i < count && !code; ++i)
            if (syms[i * per] == sym)
                code = setup->min_keycode + i;
    }
    free(map);
    return code;
}

static void fake(uint8_t type, uint8_t detail, xcb_window_t root, int x, int y)
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_flush(c);
}

/* Presses (key or button `detail`), holds, releases; returns the ms from the press to the
 * readout's repaint (or -1 for none), and in *from_release the ms from the release. */
static double stroke(uint8_t press, uint8_t release, uint8_t detail, double hold, double timeout,
    double *from_release)
{
    take_events();
    remember_readout();
    readout_drawn = -1;
    watching = 1;
    double t0 = now_ms();
    fake(press, detail, XCB_NONE, 0, 0);
    pump_until(t0 + hold);
    double t1 = now_ms();
    fake(release, detail, XCB_NONE, 0, 0);
    double limit = t0 + timeout;
    while (readout_drawn < 0 && now_ms() < limit) {
        double step = now_ms() + 5;
        pump_until(step < limit ? step : limit);
    }
    watching = 0;
    double result = readout_drawn < 0 ? -1 : readout_drawn - t0;
    *from_release = readout_drawn - t1;
    wait_quiet(t0);
    return result;
}

static xcb_keysym_t keysym_named(const char *name)
{
    if (strlen(name) == 1)
        return (unsigned char)name[0];
    static const struct
    {
        const char *name;
        xcb_keysym_t sym;
    } names[] = { { "Delete", 0xffff }, { "Escape", 0xff1b }, { "BackSpace", 0xff08 },
        { "Clear", 0xff0b } };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (!strcmp(name, names[i].name))
            return names[i].sym;
    return 0;
}

int main(int argc, char **argv)
{
    int bx = -1, by = -1, strokes = 30, every = 6;
    double hold = 50, timeout = 1000;
    const char *clear = "Delete";
    unsigned seed = 1;
    int opt;
    while ((opt = getopt(argc, argv, "w:r:b:n:e:k:H:T:s:")) != -1) {
        switch (opt) {
        case 'w':
            window = strtoul(optarg, NULL, 0);
            break;
        case 'r':
            sscanf(optarg, "%d,%d,%d,%d", &rx, &ry, &rw, &rh);
            break;
        case 'b':
            sscanf(optarg, "%d,%d", &bx, &by);
            break;
        case 'n':
            strokes = atoi(optarg);
            break;
        case 'e':
            every = atoi(optarg);
            break;
        case 'k':
            clear = optarg;
            break;
        case 'H':
            hold = atof(optarg);
            break;
        case 'T':
            timeout = atof(optarg);
            break;
        case 's':
            seed = strtoul(optarg, NULL, 0);
            break;
        default:
            return 64;
        }
    }
    if (!window || rw <= 0 || rh <= 0 || every < 1) {
        fprintf(stderr,
            "usage: keylat -w WINDOW -r X,Y,W,H [-b X,Y] [-n STROKES] [-e EVERY] "
            "[-k CLEARKEY] [-H HOLD_MS] [-T TIMEOUT_MS] [-s SEED]\n");
        return 64;
    }
    srand(seed);
    debug = getenv("KEYLAT_DEBUG") != NULL;

    c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "keylat: cannot open the display\n");
        return 69;
    }
    const xcb_query_extension_reply_t *dext = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t *text = xcb_get_extension_data(c, &xcb_test_id);
    if (!dext || !dext->present || !text || !text->present) {
        fprintf(stderr, "keylat: the X server lacks DAMAGE or XTEST\n");
        return 69;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    damage_event = dext->first_event + XCB_DAMAGE_NOTIFY;

    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(c,
        xcb_translate_coordinates(
            c, window, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0),
        NULL);
    if (!at) {
        fprintf(stderr, "keylat: no window 0x%x\n", window);
        return 66;
    }
    int wx = at->dst_x, wy = at->dst_y;
    free(at);

    xcb_keycode_t digits[10], clear_code = keycode_of(keysym_named(clear));
    for (int d = 0; d <= 9; ++d)
        digits[d] = keycode_of('0' + d);
    if (!clear_code || !digits[1]) {
        fprintf(stderr, "keylat: the keyboard map lacks the digits or %s\n", clear);
        return 69;
    }

    xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    /* The pointer rests on the button (or the readout) throughout, as a hand on the mouse would;
       the focus goes to the window, as a window manager gives it on a click. */
    int px = bx >= 0 ? bx : rx + rw / 2, py = bx >= 0 ? by : ry + rh / 2;
    fake(XCB_MOTION_NOTIFY, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, wx + px,
        wy + py);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(c);
    last_drawing = now_ms();
    wait_quiet(now_ms() + 200);

    double from_release;
    for (int i = 0; i < strokes; ++i) {
        if (i % every == 0)
            stroke(XCB_KEY_PRESS, XCB_KEY_RELEASE, clear_code, hold, timeout, &from_release);
        int digit = 1 + i % 9;
        if (bx >= 0 && i % 2 == 1) {
            double ms
                = stroke(XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE, 1, hold, timeout, &from_release);
            if (ms < 0)
                printf("click none none\n");
            else
                printf("click %.2f %.2f\n", ms, from_release);
        } else {
            double ms = stroke(
                XCB_KEY_PRESS, XCB_KEY_RELEASE, digits[digit], hold, timeout, &from_release);
            if (ms < 0)
                printf("key %d none\n", digit);
            else
                printf("key %d %.2f\n", digit, ms);
        }
        fflush(stdout);
    }
    xcb_disconnect(c);
    return 0;
}
