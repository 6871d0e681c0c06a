// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_legend.h"

#include "map_marks.h"
#include "survey_releases.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

// Builds one list of swatch-and-text lines and paints it under a wrapped title. The list is
// rebuilt at construction, when new classes arrive and when the palette or font changes; the
// height, the painting and the accessible description all follow from it. The width is the larger
// of what the present title and texts need and a reserved floor, so a change of measure that stays
// within the floor leaves the width alone. Measuring and painting repeat the same line arithmetic
// and must change together.
constexpr double swatch_width_lines = 1.6; // a swatch is 1.6 lines wide and nearly a line tall
constexpr int title_width_chars = 30;      // where a long title wraps

} // namespace

MapLegend::MapLegend(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Legend"));
    rebuild();
}

QColor MapLegend::no_figure_colour()
{
    return {0x9e, 0x9e, 0x9e}; // a neutral grey, apart from both scales
}

QColor MapLegend::none_in_survey_colour()
{
    return {0xff, 0xff, 0xff}; // below the sequential scale's lightest, a yellow
}

void MapLegend::set_classes(const QString &new_title, std::vector<Entry> new_classes, bool dotted)
{
    title = new_title;
    classes = std::move(new_classes);
    dots = dotted;
    rebuild();
}

void MapLegend::rebuild()
{
    lines.clear();
    // Greatest first, as a reader scans a legend from the top.
    for (const Entry &entry : classes)
        lines.insert(lines.begin(), {Mark::fill, entry.colour, entry.text});
    lines.push_back({Mark::fill, no_figure_colour(), tr("NA: no figure")});
    // The window colour is copied into the entry here, so a palette change needs a rebuild and not
    // just a repaint.
    lines.push_back({Mark::hatched, palette().color(QPalette::Window), tr("Hatched: an estimate")});
    if (dots) {
        lines.push_back({Mark::dotted, few_households_fill(), dotted_text()});
    }
    lines.push_back({Mark::selected, {}, tr("Selected in the table")});
    lines.push_back({Mark::looked_up, {}, tr("Last looked up")});

    QStringList description{title};
    for (const Line &line : lines)
        description << line.text;
    setAccessibleDescription(description.join(u'\n'));
    // The number of lines or the title's height may have changed, so the layout must ask for the
    // size again; the repaint covers new colours or texts at an unchanged size.
    updateGeometry();
    update();
}

int MapLegend::text_left() const
{
    // With a line spacing of 16 the swatch takes int(25.6) = 25 and the gap 8, so texts start at
    // 33, the same x that paintEvent works out for them.
    const int line = fontMetrics().lineSpacing();
    return int(swatch_width_lines * line) + line / 2;
}

QString MapLegend::dotted_text()
{
    return tr("Dotted: under %1 households").arg(few_households);
}

int MapLegend::marks_width() const
{
    // The dotted mark's line too, shown or not: the legend keeps room for it.
    const QFontMetrics metrics = fontMetrics();
    int width = text_left() + metrics.horizontalAdvance(dotted_text());
    for (const Line &entry : lines) {
        // The line for no figure is a plain fill too, so its colour tells it from the classes.
        // Class texts are left out because callers measure them apart, and reserve_width measures
        // titles whose classes are not the ones now in the list.
        if (entry.mark != Mark::fill || entry.colour == no_figure_colour())
            width = std::max(width, text_left() + metrics.horizontalAdvance(entry.text));
    }
    return width;
}

// The title may wrap at the entries' width or at 30 average characters, whichever is wider, but
// only the width it then fills counts. With entries of 150 and an average character of 7 it wraps
// at 210; if its longest line comes to 190, the result is 191.
int MapLegend::width_for(const QString &for_title, int entries_width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int wrap = std::max(entries_width, title_width_chars * metrics.averageCharWidth());
    // A pixel to spare: the title must not wrap again where it was measured to fit.
    return std::max(entries_width, metrics.boundingRect(QRect(0, 0, wrap, 0), Qt::TextWordWrap, for_title).width()) + 1;
}

int MapLegend::width_for(const QString &for_title, const QStringList &class_texts) const
{
    const QFontMetrics metrics = fontMetrics();
    int width = marks_width();
    for (const QString &text : class_texts)
        width = std::max(width, text_left() + metrics.horizontalAdvance(text));
    return width_for(for_title, width);
}

void MapLegend::reserve_width(const std::vector<std::pair<QString, QStringList>> &titles_and_classes)
{
    // Class texts come in few shapes ("26,035 to 105,050"): each shape is
    // measured once, with the font's widest digit in every place, which holds
    // every text of that shape.
    const QFontMetrics metrics = fontMetrics();
    QChar wide_digit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(wide_digit))
            wide_digit = QChar(digit);
    }
    QHash<QString, int> shape_widths;
    // Taken once for the whole loop, as the marks' texts are the same beside every title.
    const int marks = marks_width();
    reserved_width = 0;
    for (const auto &[for_title, class_texts] : titles_and_classes) {
        int width = marks;
        // Taken by value, as its digits are overwritten in place. If 8 is the widest digit,
        // "26,035 to 105,050" and "41,200 to 310,777" both become "88,888 to 888,888" and share
        // one measurement.
        for (QString shape : class_texts) {
            std::ranges::replace_if(
                shape, [](QChar c) { return c.isDigit(); }, wide_digit);
            auto known = shape_widths.constFind(shape);
            if (known == shape_widths.cend())
                known = shape_widths.insert(shape, text_left() + metrics.horizontalAdvance(shape));
            width = std::max(width, *known);
        }
        reserved_width = std::max(reserved_width, width_for(for_title, width));
    }
    updateGeometry();
}

void MapLegend::reserve_width(int width)
{
    // Replaces the earlier reserve, even with a smaller one; sizeHint still widens the legend
    // where the present title and classes need more.
    reserved_width = width;
    updateGeometry();
}

QRect MapLegend::title_box() const
{
    // Wraps at the hinted width, as sizeHint does for its height, so the entries start where that
    // height allowed for them.
    return fontMetrics().boundingRect(QRect(0, 0, sizeHint().width(), 0), Qt::TextWordWrap, title);
}

QSize MapLegend::sizeHint() const
{
    QStringList class_texts;
    for (const Entry &entry : classes)
        class_texts << entry.text;
    const int width = std::max(reserved_width, width_for(title, class_texts));
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const QRect heading = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, title);
    // Heading, half a line of gap, then one line for each entry: a heading of 32, a line spacing
    // of 16 and 9 entries give 32 + 8 + 144 = 184.
    return {width, heading.height() + line / 2 + int(lines.size()) * line};
}

void MapLegend::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().lineSpacing();
    const int swatch = int(swatch_width_lines * line);

    painter.setPen(palette().color(QPalette::WindowText));
    const QRect heading = title_box();
    painter.drawText(QRect(0, 0, width(), heading.height()), Qt::TextWordWrap, title);
    int y = heading.height() + line / 2;
    for (const Line &entry : lines) {
        // Starting on half pixels centres the thin frame on a pixel row or column, which keeps it
        // crisp under antialiasing. At a line spacing of 16 the box is 24 by 11, with 2.5 left
        // free above and below.
        const QRectF box(0.5, y + 2.5, swatch - 1, line - 5);
        draw_swatch(painter, entry, box);
        // draw_swatch leaves its own pen set, perhaps the highlight colour or a dashed line, so
        // the text colour is set again for each entry.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(swatch + line / 2, y, width(), line), Qt::AlignVCenter, entry.text);
        y += line;
    }
}

void MapLegend::draw_swatch(QPainter &painter, const Line &line, const QRectF &box) const
{
    // drawRect also fills with the current brush; without this reset a brush left on the painter
    // could cover the swatch just filled.
    painter.setBrush(Qt::NoBrush);
    switch (line.mark) {
    case Mark::fill: painter.fillRect(box, line.colour); break;
    case Mark::hatched:
        painter.fillRect(box, line.colour);
        painter.fillRect(box, estimate_hatch(line.colour));
        break;
    case Mark::dotted: painter.fillRect(box, few_households_dots(line.colour)); break;
    case Mark::selected:
        painter.setPen(selected_outline(palette()));
        // The outline is itself the mark, so it gets no thin frame. A pen 3 wide reaches 1.5 to
        // either side of its path, and the inset of 1.5 keeps it within the box.
        painter.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
        return;
    case Mark::looked_up:
        painter.setPen(looked_up_outline(palette()));
        painter.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
        return;
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0.5));
    painter.drawRect(box);
}

void MapLegend::changeEvent(QEvent *event)
{
    // The entries hold a palette colour and the size hint depends on the font, so either change
    // goes through rebuild. The event is still passed on for the base class's own handling.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        rebuild();
    QWidget::changeEvent(event);
}
