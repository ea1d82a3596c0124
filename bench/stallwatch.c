// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* stallwatch: the longest a clock's time label goes unpainted around the moment its alarm falls
 * due.
 *
 *   stallwatch -w WINDOW -r X,Y,W,H -a ALARM [-B SECONDS] [-A SECONDS]
 *
 * WINDOW is the clock's top-level window, X,Y,W,H its time label in pixels from the window's
 * origin, ALARM the wall-clock time (seconds since the epoch, as `date +%s.%N` prints it) when the
 * alarm falls due. From -B seconds before (default 2) to -A seconds after it (default 6) it takes
 * the time of every drawing into the label, seen through a DAMAGE object on WINDOW reporting raw
 * rectangles; a label repainted once a second shows gaps of about a second. It also notes the
 * first other top-level window mapped in that time (the alarm's box) and moves it at once to the
 * screen's bottom right corner, since without a window manager it would open over the label and
 * hide its repaints. It prints
 *
 *   <longest gap ms> <repaints> <ms from the alarm to the box's map, or -1> <open>
 *
 * where the gaps run from the start of the period to the first repaint, between repaints, and from
 * the last repaint to the period's end; <open> is 1 when the longest gap is that last one, which
 * then only says the label was still standing when the period ended. The repaints themselves, in
 * ms from the alarm, go to standard error on one line.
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

static double ms_of(clockid_t clock)
{
    struct timespec ts;
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static double now_ms(void)
{
    return ms_of(CLOCK_MONOTONIC);
}

int main(int argc, char **argv)
{
    xcb_window_t window = 0;
    int rx = 0, ry = 0, rw = 0, rh = 0;
    double alarm_s = 0, before_s = 2, after_s = 6;
    int opt;
    while ((opt = getopt(argc, argv, "w:r:a:B:A:")) != -1) {
        switch (opt) {
        case 'w':
            window = strtoul(optarg, NULL, 0);
            break;
        case 'r':
            sscanf(optarg, "%d,%d,%d,%d", &rx, &ry, &rw, &rh);
            break;
        case 'a':
            alarm_s = atof(optarg);
            break;
        case 'B':
            before_s = atof(optarg);
            break;
        case 'A':
            after_s = atof(optarg);
            break;
        default:
            return 64;
        }
    }
    if (!window || rw <= 0 || rh <= 0 || alarm_s <= 0) {
        fprintf(
            stderr, "usage: stallwatch -w WINDOW -r X,Y,W,H -a ALARM [-B SECONDS] [-A SECONDS]\n");
        return 64;
    }

    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "stallwatch: cannot open the display\n");
        return 69;
    }
    const xcb_query_extension_reply_t *dext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!dext || !dext->present) {
        fprintf(stderr, "stallwatch: the X server lacks DAMAGE\n");
        return 69;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    uint8_t damage_event = dext->first_event + XCB_DAMAGE_NOTIFY;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    /* A round trip: both are in force from here on. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    /* The alarm on the monotonic clock, which no one sets. */
    double alarm = now_ms() + (alarm_s * 1e3 - ms_of(CLOCK_REALTIME));
    double start = alarm - before_s * 1e3, end = alarm + after_s * 1e3;
    if (now_ms() > start) {
        fprintf(
            stderr, "stallwatch: started %.0f ms late; the period starts now\n", now_ms() - start);
        start = now_ms();
    }

    double last = start, longest = 0, box = -1;
    int repaints = 0, open = 0;
    int fd = xcb_get_file_descriptor(c);
    for (;;) {
        xcb_generic_event_t *ev;
        while ((ev = xcb_poll_for_event(c))) {
            double t = now_ms();
            uint8_t type = ev->response_type & 0x7f;
            if (type == damage_event && t >= start && t < end) {
                const xcb_rectangle_t *a = &((xcb_damage_notify_event_t *)ev)->area;
                if (a->x < rx + rw && a->x + a->width > rx && a->y < ry + rh
                    && a->y + a->height > ry) {
                    if (t - last > longest)
                        longest = t - last;
                    fprintf(stderr, "%s%.0f", repaints ? " " : "repaints:", t - alarm);
                    last = t;
                    ++repaints;
                }
            } else if (type == XCB_MAP_NOTIFY) {
                xcb_map_notify_event_t *m = (xcb_map_notify_event_t *)ev;
                if (!m->override_redirect && m->event == screen->root && m->window != window
                    && box < 0 && t >= start && t < end) {
                    box = t - alarm;
                    xcb_get_geometry_reply_t *g
                        = xcb_get_geometry_reply(c, xcb_get_geometry(c, m->window), NULL);
                    if (g) {
                        uint32_t at[2] = { screen->width_in_pixels - g->width - 2 * g->border_width,
                            screen->height_in_pixels - g->height - 2 * g->border_width };
                        xcb_configure_window(
                            c, m->window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
                        xcb_flush(c);
                        free(g);
                    }
                }
            }
            free(ev);
        }
        double left = end - now_ms();
        if (left <= 0)
            break;
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "stallwatch: lost the display\n");
            return 69;
        }
        struct pollfd p = { fd, POLLIN, 0 };
        poll(&p, 1, left < 1 ? 1 : (int)left);
    }
    fprintf(stderr, "%s; box %.0f\n", repaints ? "" : "repaints: none", box);
    if (end - last > longest) {
        longest = end - last;
        open = 1;
    }
    printf("%.1f %d %.1f %d\n", longest, repaints, box, open);
    xcb_disconnect(c);
    return 0;
}
