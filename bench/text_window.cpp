// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for a window that shows text: the empty window plus one label,
// which is what first loads the font system.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget root;
    root.setWindowTitle(QStringLiteral("Veltrane"));
    auto *grid = new QGridLayout(&root);
    grid->addWidget(new QLabel(QStringLiteral("Veltrane"), &root), 0, 0);
    root.show();
    return QApplication::exec();
}
