// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copy_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

// Opens the menu for the keys that ask for a context menu.
class MenuKeys : public QObject
{
public:
    MenuKeys(QWidget *widget, std::function<void()> open)
        : QObject(widget)
        , open(std::move(open))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Some platforms turn the Menu key into a context-menu event of their own.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            open();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
                open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> open;
};

// A context menu that, opened from the keyboard, shows with its first entry
// that can be taken active, so that Return takes it. The entry is made active
// once the menu shows: on X11 a menu made active before it shows loses it.
class CopyMenu : public QMenu
{
public:
    CopyMenu(QWidget *parent, bool from_keyboard)
        : QMenu(parent)
        , from_keyboard(from_keyboard)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMenu::showEvent(event);
        if (!from_keyboard)
            return;
        const QList<QAction *> items = actions();
        const auto first = std::ranges::find_if(items, &QAction::isEnabled);
        if (first != items.end())
            setActiveAction(*first);
    }

private:
    bool from_keyboard;
};

// Opens the menu at position; from the keyboard, with its first entry that
// can be taken active.
void open_menu(QWidget *widget, const std::vector<CopyAction> &actions, QPoint position, bool from_keyboard)
{
    auto *menu = new CopyMenu(widget, from_keyboard);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CopyAction &action : actions) {
        QAction *item = menu->addAction(action.label);
        if (action.command) {
            QObject::connect(item, &QAction::triggered, widget, action.command);
            continue;
        }
        const QString text = action.text();
        item->setEnabled(!text.isEmpty());
        QObject::connect(item, &QAction::triggered, menu, [text] { QGuiApplication::clipboard()->setText(text); });
    }
    menu->popup(widget->mapToGlobal(position));
}

} // namespace

void attach_copy_menu(QWidget *widget, const std::vector<CopyAction> &actions)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, actions](QPoint position) { open_menu(widget, actions, position, false); });
    new MenuKeys(widget, [widget, actions] { open_menu(widget, actions, widget->rect().center(), true); });
}
