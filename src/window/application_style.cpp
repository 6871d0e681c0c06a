// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// An icon of the style's, asked of it the first time it is needed.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which)
        : style(style)
        , which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QIconEngine *clone() const override { return new DeferredStandardIcon(style, which); }

private:
    const QIcon &icon()
    {
        if (loaded.isNull())
            loaded = style->standardIcon(which);
        return loaded;
    }

    const QStyle *style;
    QStyle::StandardPixmap which;
    QIcon loaded;
};

class ApplicationStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The style marks a button's keyboard focus in the panel it draws.
        const bool keyboard_focus =
            option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange);
        if (element != PE_PanelButtonCommand || !keyboard_focus ||
            qobject_cast<const QAbstractButton *>(widget) == nullptr)
            return;
        // Around the whole button, where the eye finds it, in the colour of selection.
        constexpr qreal ring_width = 2;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), ring_width));
        painter->setBrush(Qt::NoBrush);
        const qreal inset = ring_width / 2 + 0.5;
        painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), 3, 3);
        painter->restore();
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void use_application_style()
{
    if (dynamic_cast<ApplicationStyle *>(QApplication::style()) != nullptr)
        return;
    auto *style = new ApplicationStyle(QApplication::style()->name());
    style->setParent(qApp); // the application's, as its style always is
    QApplication::setStyle(style);
}
