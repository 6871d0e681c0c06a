// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Paints widgets in a row with a title above and a legend below. widget_picture first measures the
// texts against a one-pixel probe image set to the first widget's resolution, fills a
// PictureLayout from them and the widgets' sizes, then paints into an image of that size times the
// scale. Measuring and painting must share fonts, flags and resolution, or the texts could wrap
// differently from the room kept for them.
constexpr double metres_per_inch = 0.0254;
constexpr int text_flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// A picture's texts laid out in the widgets' own measure, so that they fit
// the width the widgets take.
struct PictureLayout {
    int margin = 0;
    int gap = 0;
    int width = 0;
    QRectF title;
    QRectF legend;
    int widgets_top = 0;
    int height = 0;
};

QFont title_font(const QWidget &widget)
{
    QFont font = widget.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return font;
}

} // namespace

qreal picture_scale(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    const qreal screen_scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // A screen at 1.5 gives 3; one at 1, or no screen, gives 2.
    return std::max<qreal>(2.0, 2.0 * screen_scale);
}

QImage widget_picture(const QList<QWidget *> &widgets, const QString &title, const QString &legend, qreal scale)
{
    if (widgets.isEmpty())
        return {};
    QWidget &first = *widgets.front();
    if (scale <= 0)
        scale = picture_scale(first);

    // Texts are measured as the painter will draw them: at the widget's own resolution.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    // At 96 dots per inch, 96 / 0.0254 = 3779.5 is rounded to 3780 dots per metre, the unit QImage
    // takes.
    const int dots_per_metre_x = int(std::lround(first.logicalDpiX() / metres_per_inch));
    const int dots_per_metre_y = int(std::lround(first.logicalDpiY() / metres_per_inch));
    probe.setDotsPerMeterX(dots_per_metre_x);
    probe.setDotsPerMeterY(dots_per_metre_y);
    const QFontMetricsF body(first.font(), &probe);
    const QFontMetricsF heading(title_font(first), &probe);

    PictureLayout layout;
    layout.margin = int(std::ceil(body.height()));
    layout.gap = int(std::ceil(body.height() / 2));
    int widgets_width = 0;
    int widgets_height = 0;
    for (const QWidget *widget : widgets) {
        widgets_width += widget->width();
        widgets_height = std::max(widgets_height, widget->height());
    }
    widgets_width += layout.gap * int(widgets.size() - 1);
    layout.width = widgets_width + 2 * layout.margin;
    const double text_width = widgets_width;
    // The height of 1e6 is in effect no limit: the width alone decides where the title wraps, and
    // the rectangle returned has the height it took.
    layout.title = heading.boundingRect(QRectF(layout.margin, layout.margin, text_width, 1e6), text_flags, title);
    layout.widgets_top = int(std::ceil(layout.title.bottom())) + layout.gap;
    const double legend_top = layout.widgets_top + widgets_height + layout.gap;
    // An empty legend still gets a rectangle, of no height, because the picture's height is worked
    // out from its bottom.
    layout.legend = legend.isEmpty()
                        ? QRectF(layout.margin, legend_top, 0, 0)
                        : body.boundingRect(QRectF(layout.margin, legend_top, text_width, 1e6), text_flags, legend);
    layout.height = int(std::ceil(layout.legend.bottom())) + layout.margin;

    // Opaque, the window's colour behind everything: a PNG without an alpha channel writes faster.
    QImage picture(QSize(layout.width, layout.height) * scale, QImage::Format_RGB32);
    // From here the painter counts in the layout's own units; only the image's pixel count was
    // multiplied by scale.
    picture.setDevicePixelRatio(scale);
    picture.setDotsPerMeterX(dots_per_metre_x);
    picture.setDotsPerMeterY(dots_per_metre_y);
    const QPalette &palette = first.palette();
    picture.fill(palette.color(QPalette::Window));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(title_font(first));
    painter.drawText(layout.title, text_flags, title);
    int left = layout.margin;
    for (QWidget *widget : widgets) {
        widget->render(&painter, QPoint(left, layout.widgets_top), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        left += widget->width() + layout.gap;
    }
    // The title's bold font is still set on the painter, so the body font has to be put back for
    // the legend.
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(first.font());
    painter.drawText(layout.legend, text_flags, legend);
    return picture;
}
