// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_window.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *plain_window_interface(const QString &class_name, QObject *object)
{
    if (class_name != u"QWidget" || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void present_plain_windows_as_windows()
{
    static const bool installed = [] {
        QAccessible::installFactory(plain_window_interface);
        return true;
    }();
    Q_UNUSED(installed);
}
