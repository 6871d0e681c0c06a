// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor: the smallest Qt Widgets program that opens a titled
// window, built like veltrane, for start-up comparisons.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget root;
    root.setWindowTitle(QStringLiteral("Veltrane"));
    root.show();
    return QApplication::exec();
}
