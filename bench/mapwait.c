// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tarvel Vorda developers

/* mapwait: starts a program and reports how long it took until its first window was mapped.
 *
 *   mapwait [-t SECONDS] [-o LOGFILE] -- PROGRAM [ARGS...]
 *
 * It selects SubstructureNotify on the root window *before* it forks, so the X server tells it
 * about the program's first top-level map as it happens: no polling, no half-second re-checks.
 * On the first MapNotify of a top-level window that is not override-redirect it notes the time,
 * then waits (up to 5 s more) for the first drawing into that window, seen through a DAMAGE
 * object it attached when the window was created, and prints
 *
 *   <ms from fork to the map> <pid> <window id> <_NET_WM_PID or -1> <ms to the first paint or -1>
 *
 * The map is what a user sees first for toolkits that paint on Expose (Qt, GTK); a window with a
 * server-drawn background (Xt's) reports that background as its first paint.
 *
 * and then keeps the program running until its own standard input closes (the caller is done
 * measuring, or died), when it ends the program's whole process group and exits. If the program
 * exits first, mapwait exits too. With no map within the time limit it prints "timeout".
 * The program runs in its own process group with its output sent to LOGFILE (or /dev/null), so
 * nothing it starts outlives the measurement and its output never reaches the caller's pipe.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static pid_t child = -1;
static int sigfd = -1;

/* Ends the program's process group: politely first, then for good. */
static int end_child(void)
{
    int status = 0;
    if (child <= 0)
        return 0;
    kill(-child, SIGTERM);
    for (int i = 0; i < 40; ++i) {
        pid_t r = waitpid(child, &status, WNOHANG);
        if (r == child) {
            kill(-child, SIGKILL); /* anything it started that ignored the TERM */
            child = -1;
            return status;
        }
        struct pollfd p = { sigfd, POLLIN, 0 };
        if (poll(&p, 1, 50) > 0) {
            struct signalfd_siginfo si;
            if (read(sigfd, &si, sizeof si) < 0) { /* drained only to re-arm */
            }
        }
    }
    kill(-child, SIGKILL);
    waitpid(child, &status, 0);
    child = -1;
    return status;
}

static long wm_pid(xcb_connection_t *c, xcb_window_t w)
{
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, strlen("_NET_WM_PID"), "_NET_WM_PID"), NULL);
    if (!a || a->atom == XCB_ATOM_NONE) {
        free(a);
        return -1;
    }
    xcb_get_property_reply_t *p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, a->atom, XCB_ATOM_CARDINAL, 0, 1), NULL);
    long pid = -1;
    if (p && xcb_get_property_value_length(p) >= 4)
        pid = *(uint32_t *)xcb_get_property_value(p);
    free(p);
    free(a);
    return pid;
}

int main(int argc, char **argv)
{
    double limit_s = 30;
    const char *log = "/dev/null";
    int opt;
    while ((opt = getopt(argc, argv, "+t:o:")) != -1) {
        if (opt == 't')
            limit_s = atof(optarg);
        else if (opt == 'o')
            log = optarg;
        else
            return 64;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: mapwait [-t SECONDS] [-o LOGFILE] -- PROGRAM [ARGS...]\n");
        return 64;
    }

    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "mapwait: cannot open the display\n");
        return 69;
    }
    int xfd = xcb_get_file_descriptor(c);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t ck = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    /* The checked request's reply is the round trip that makes the selection live before exec. */
    xcb_generic_error_t *err = xcb_request_check(c, ck);
    if (err) {
        fprintf(stderr, "mapwait: cannot select events on the root window\n");
        return 69;
    }

    /* The child's end and our own ending signals all arrive through one descriptor, so that a
       mapwait told to stop still ends the program it started. */
    /* DAMAGE tells when the first pixels land in the window; without it only the map is timed. */
    uint8_t damage_event = 0;
    const xcb_query_extension_reply_t *dext = xcb_get_extension_data(c, &xcb_damage_id);
    if (dext && dext->present) {
        free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
        damage_event = dext->first_event + XCB_DAMAGE_NOTIFY;
    }

    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigaddset(&chld, SIGTERM);
    sigaddset(&chld, SIGINT);
    sigaddset(&chld, SIGHUP);
    sigprocmask(SIG_BLOCK, &chld, NULL);
    sigfd = signalfd(-1, &chld, SFD_CLOEXEC);
    signal(SIGPIPE, SIG_IGN);

    double t0 = now_ms();
    child = fork();
    if (child < 0) {
        perror("mapwait: fork");
        return 71;
    }
    if (child == 0) {
        setpgid(0, 0);
        sigprocmask(SIG_UNBLOCK, &chld, NULL);
        signal(SIGPIPE, SIG_DFL);
        int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        int in = open("/dev/null", O_RDONLY);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        if (in >= 0)
            dup2(in, 0);
        execvp(argv[optind], argv + optind);
        _exit(127);
    }
    setpgid(child, child); /* also from here, so the group exists whoever runs first */

    /* Wait for the first top-level map of a normal window, or the program's end, or the limit. */
    xcb_window_t mapped = 0;
    double t_map = 0, t_paint = -1, paint_limit = 0;
    for (;;) {
        xcb_generic_event_t *ev;
        while ((ev = xcb_poll_for_event(c))) {
            uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY && damage_event) {
                xcb_create_notify_event_t *cr = (xcb_create_notify_event_t *)ev;
                if (!cr->override_redirect && cr->parent == root)
                    xcb_damage_create(
                        c, xcb_generate_id(c), cr->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                xcb_map_notify_event_t *m = (xcb_map_notify_event_t *)ev;
                if (!m->override_redirect && m->event == root) {
                    t_map = now_ms();
                    mapped = m->window;
                    paint_limit = t_map + 5000;
                }
            } else if (damage_event && type == damage_event && mapped && t_paint < 0) {
                if (((xcb_damage_notify_event_t *)ev)->drawable == mapped)
                    t_paint = now_ms();
            }
            free(ev);
        }
        if (mapped && (t_paint >= 0 || !damage_event || now_ms() >= paint_limit))
            break;
        if (xcb_connection_has_error(c)) {
            fprintf(stderr, "mapwait: lost the display\n");
            end_child();
            return 69;
        }
        int left = (int)((mapped ? paint_limit : t0 + limit_s * 1e3) - now_ms());
        if (left <= 0 && mapped)
            continue; /* no paint in time: report the map alone */
        if (left <= 0) {
            printf("timeout\n");
            fflush(stdout);
            end_child();
            return 2;
        }
        struct pollfd p[2] = { { xfd, POLLIN, 0 }, { sigfd, POLLIN, 0 } };
        if (poll(p, 2, left) < 0 && errno != EINTR)
            break;
        if (p[1].revents & POLLIN) {
            int status;
            struct signalfd_siginfo si;
            if (read(sigfd, &si, sizeof si) > 0 && si.ssi_signo != SIGCHLD) {
                end_child();
                return 128 + (int)si.ssi_signo;
            }
            if (waitpid(child, &status, WNOHANG) == child) {
                printf("exited %d\n",
                    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                fflush(stdout);
                child = -1;
                return 3;
            }
        }
    }

    printf("%.2f %d 0x%x %ld %.2f\n", t_map - t0, (int)child, mapped, wm_pid(c, mapped),
        t_paint < 0 ? -1.0 : t_paint - t0);
    fflush(stdout);

    /* Keep the program alive while the caller measures; end it when our input closes. */
    for (;;) {
        struct pollfd p[2] = { { 0, POLLIN, 0 }, { sigfd, POLLIN, 0 } };
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[1].revents & POLLIN) {
            int status;
            struct signalfd_siginfo si;
            if (read(sigfd, &si, sizeof si) > 0 && si.ssi_signo != SIGCHLD)
                break;
            if (waitpid(child, &status, WNOHANG) == child) {
                kill(-child, SIGKILL); /* whatever it left behind */
                child = -1;
                return 0;
            }
        }
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[64];
            ssize_t n = read(0, buf, sizeof buf);
            if (n <= 0)
                break; /* closed: the caller is done */
        }
    }
    end_child();
    xcb_disconnect(c);
    return 0;
}
