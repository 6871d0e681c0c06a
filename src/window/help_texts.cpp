// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_texts.h"

#include <QCoreApplication>

namespace {

// Supplies the HTML of the help and About windows as translated text, looked up under a context of
// its own.
QString tr(const char *text)
{
    return QCoreApplication::translate("HelpTexts", text);
}

} // namespace

QString about_html()
{
    // The version goes in after the translation is looked up, so a translated text has to keep its
    // %1. It is read at each call, not once at start-up.
    return tr("<h3>Veltrane %1</h3>"
              "<p>Household figures of the 102 counties of Illinois: households by race, the hours they "
              "spend socializing, volunteering and on civic obligations, the growth of those hours and "
              "their money value.</p>"
              "<p>Copyright 2026 Drummelow.</p>"
              "<p>Veltrane is free software: you can redistribute it and modify it under the terms of the GNU "
              "General Public License, version 3 or (at your option) any later version. It comes with no "
              "warranty.</p>")
        .arg(QCoreApplication::applicationVersion());
}

QString figures_help_html()
{
    return tr("<h3>About the figures</h3>");
}
