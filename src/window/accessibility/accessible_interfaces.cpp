// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_interfaces.h"

#include "accessible_county_entry.h"
#include "county_entry.h"
#include "screen_reader_notice.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Asked with each class name of an object's class and its bases, most derived first.
QAccessibleInterface *own_interface(const QString &class_name, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (class_name == u"QWidget" && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (class_name == u"QWidget" && dynamic_cast<ScreenReaderNotice *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (class_name == u"QLineEdit") {
        if (auto *entry = dynamic_cast<CountyEntry *>(widget))
            return new AccessibleCountyEntry(entry);
    }
    return nullptr;
}

} // namespace

void install_accessible_interfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(own_interface);
        return true;
    }();
    Q_UNUSED(installed);
}
