// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_bar_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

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

    // The copy takes the request, not the loaded icon, so it asks the style again when first used.
    QIconEngine *clone() const override { return new DeferredStandardIcon(style, which); }

private:
    const QIcon &icon()
    {
        // An icon the style cannot supply stays null and is asked for again at each use.
        if (loaded.isNull())
            loaded = style->standardIcon(which);
        return loaded;
    }

    // Not owned: the style has to outlive every icon made from it.
    const QStyle *style;
    QStyle::StandardPixmap which;
    QIcon loaded;
};

// Passes requests on to the wrapped style, except that one icon is handed out as a promise and
// loaded when it is first drawn or measured.
class LazyMenuBarIconStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        // A request with an option is answered at once, as the option may be gone by the time of
        // drawing. The deferred icon asks baseStyle, not this proxy, which would only answer with
        // another deferred icon, without end.
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void use_style_with_lazy_menu_bar_icon()
{
    // A second call finds the proxy in place and does not wrap it again.
    if (dynamic_cast<LazyMenuBarIconStyle *>(QApplication::style()) != nullptr)
        return;
    // Built from the style's name, the proxy gets a base style of its own and does not depend on
    // the current one, which setStyle replaces.
    auto *style = new LazyMenuBarIconStyle(QApplication::style()->name());
    style->setParent(qApp); // the application's, as its style always is
    QApplication::setStyle(style);
}
