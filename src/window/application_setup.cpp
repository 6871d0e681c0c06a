// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_interfaces.h"
#include "application_style.h"
#include "main_window.h"

void set_up_application()
{
    install_accessible_interfaces();
    use_application_style();
}
