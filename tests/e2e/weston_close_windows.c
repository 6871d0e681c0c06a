/* SPDX-FileCopyrightText: 2026 Drummelow
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * A Weston module for the Wayland end-to-end test. A headless Weston takes no
 * input, so nothing can click a window's close button; on SIGUSR1 this module
 * asks every desktop window to close, as the compositor does on that click
 * (an xdg_toplevel close event). Loaded with weston --modules=PATH. */

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <signal.h>
#include <wayland-server-core.h>

static int close_every_window(int signal_number, void *data)
{
    struct weston_compositor *compositor = data;
    struct weston_view *view;
    (void)signal_number;
    wl_list_for_each(view, &compositor->view_list, link) {
        if (weston_surface_is_desktop_surface(view->surface))
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    (void)argc;
    (void)argv;
    return wl_event_loop_add_signal(loop, SIGUSR1, close_every_window, compositor) ? 0 : -1;
}
