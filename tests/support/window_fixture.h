// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real Projapp window for tests, with ways to reach its widgets by grid
// position and to use it through input events as a person would.
#include "lookup_status.h"
#include "main_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

// The application as the program sets it up, before any window is made.
struct ApplicationSetUp {
    ApplicationSetUp() { set_up_application(); }
};

struct WindowFixture : ApplicationSetUp {
    QWidget root;
    Projapp app{root};

    WindowFixture()
    {
        root.show();
        QApplication::setActiveWindow(&root);
        if (!QTest::qWaitForWindowActive(&root))
            qFatal("the window was not activated");
    }

    QWidget *frame() const { return root.layout()->itemAt(0)->widget(); }
    QGridLayout *grid() const { return qobject_cast<QGridLayout *>(frame()->layout()); }

    QWidget *at(int row, int column) const
    {
        QLayoutItem *item = grid()->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    }

    QLabel *cell(int row, int column) const { return qobject_cast<QLabel *>(at(row, column)); }
    QLineEdit *entry() const { return qobject_cast<QLineEdit *>(at(4, 1)); }
    QPushButton *button(int row) const { return qobject_cast<QPushButton *>(at(row, 0)); }
    // Beside the entry: which county the panels show, or that none was found.
    LookupStatus *status() const { return dynamic_cast<LookupStatus *>(at(4, 2)); }

    // The 30 result cells, row by row.
    static std::vector<std::pair<int, int>> result_positions()
    {
        std::vector<std::pair<int, int>> positions{{6, 1}, {7, 1}, {8, 1}};
        for (const int first : {10, 14, 18}) {
            for (int row = first; row < first + 3; ++row) {
                for (int column = 1; column <= 3; ++column)
                    positions.emplace_back(row, column);
            }
        }
        return positions;
    }

    QStringList result_texts() const
    {
        QStringList texts;
        for (const auto &[row, column] : result_positions())
            texts << cell(row, column)->text();
        return texts;
    }

    // Replaces the entry's text by typing, as a person would.
    void type(const QString &text) const
    {
        QTest::keyClick(entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(entry(), ch.toLatin1());
            else // beyond what QTest::keyClick can spell
                QTest::sendKeyEvent(QTest::Click, entry(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // What a widget's tooltip says, without the markup that lets it wrap.
    static QString tooltip_text(const QWidget *widget)
    {
        return QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
    }

    void press(int button_row) const { QTest::mouseClick(button(button_row), Qt::LeftButton); }

    // Opens a widget's context menu as the mouse does.
    static void open_menu(QWidget *widget)
    {
        const QPoint centre = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &event);
    }

    // Opens a widget's context menu from the keyboard: the Menu key, or Shift+F10.
    static void open_menu_by_key(QWidget *widget, Qt::Key key = Qt::Key_Menu,
                                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    // The context menu that is open, once it is; nullptr if none opens.
    static QMenu *open_menu_shown()
    {
        QMenu *menu = nullptr;
        const bool shown =
            QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
        return shown ? menu : nullptr;
    }

    // Takes an entry of the context menu that is open, and says whether it could.
    [[nodiscard]] static bool take_from_open_menu(const QString &entry)
    {
        QMenu *menu = open_menu_shown();
        if (menu == nullptr)
            return false;
        const QList<QAction *> actions = menu->actions();
        const auto found = std::ranges::find(actions, entry, &QAction::text);
        const bool taken = found != actions.end() && (*found)->isEnabled();
        if (taken)
            (*found)->trigger();
        menu->close();
        return taken;
    }

    // Opens a widget's context menu with the mouse and takes one of its entries.
    [[nodiscard]] static bool choose_from_menu(QWidget *widget, const QString &entry)
    {
        open_menu(widget);
        return take_from_open_menu(entry);
    }
};
