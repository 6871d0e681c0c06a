// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as far as its window's first paint, then an exit
// without tearing down: run under callgrind, it counts the instructions that
// start-up takes, which, unlike the time, do not move with the machine's load.
#include "main_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class ExitAfterFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    set_up_application();
    QWidget root;
    Projapp my_gui(root);
    ExitAfterFirstPaint exit_after;
    root.installEventFilter(&exit_after);
    root.show();
    return QApplication::exec();
}
