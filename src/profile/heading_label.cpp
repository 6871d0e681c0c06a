// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heading_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

constexpr double title_scale = 1.4;
constexpr double section_scale = 1.15;

class AccessibleHeading : public QAccessibleWidget
{
public:
    explicit AccessibleHeading(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Heading)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the widget wins. Without one the label's own text is the name; the cast
        // holds because heading_interface makes this class for HeadingLabel objects alone.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *heading_interface(const QString &class_name, QObject *object)
{
    // The name must match the class as Q_OBJECT records it: were the class renamed and this string
    // not, headings would quietly lose their role. Null tells Qt to go on to its other factories.
    if (class_name == u"HeadingLabel" && object != nullptr && object->isWidgetType())
        return new AccessibleHeading(static_cast<QWidget *>(object));
    return nullptr;
}

// Once per process, whichever window makes the first heading.
void install_heading_interface()
{
    static const bool installed = [] {
        QAccessible::installFactory(heading_interface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

HeadingLabel::HeadingLabel(Level level, QWidget *parent)
    : QLabel(parent)
{
    install_heading_interface();
    // Text with tags or an ampersand entity in it is shown as written, not read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    // Scaled from the label's own font: at 10 points a title comes to 14 and a section to 11.5.
    bold.setPointSizeF(bold.pointSizeF() * (level == Level::title ? title_scale : section_scale));
    setFont(bold);
}
