// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrane"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELTRANE_APP_ID));

    set_up_application();
    QWidget root;
    Projapp my_gui(root);
    root.show();
    return QApplication::exec();
}
