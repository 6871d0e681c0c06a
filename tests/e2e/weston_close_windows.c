/* SPDX-FileCopyrightText: 2026 Drummelow
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * A Weston module for the Wayland end-to-end test. A headless Weston takes no
 * input, so nothing can click a window's close button; on SIGUSR1 this module
 * asks every desktop window to close, as the compositor does on that click
 * (an xdg_toplevel close event), and on SIGUSR2 only the windows titled
 * "Veltrane", the program's first window. Loaded with weston --modules=PATH. */

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <signal.h>
#include <string.h>
#include <wayland-server-core.h>

static void close_windows(struct weston_compositor *compositor, const char *title)
{
    struct weston_view *view;
    wl_list_for_each(view, &compositor->view_list, link) {
        struct weston_desktop_surface *window;
        const char *its_title;
        if (!weston_surface_is_desktop_surface(view->surface))
            continue;
        window = weston_surface_get_desktop_surface(view->surface);
        its_title = weston_desktop_surface_get_title(window);
        if (title == NULL || (its_title != NULL && strcmp(its_title, title) == 0))
            weston_desktop_surface_close(window);
    }
}

static int close_every_window(int signal_number, void *data)
{
    (void)signal_number;
    close_windows(data, NULL);
    return 0;
}

static int close_first_window(int signal_number, void *data)
{
    (void)signal_number;
    close_windows(data, "Veltrane");
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    (void)argc;
    (void)argv;
    if (!wl_event_loop_add_signal(loop, SIGUSR1, close_every_window, compositor))
        return -1;
    return wl_event_loop_add_signal(loop, SIGUSR2, close_first_window, compositor) ? 0 : -1;
}
