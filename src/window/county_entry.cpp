#include "county_entry.h"

// QLineEdit sizes its text area for 17 'x' characters; swap that for the wanted width.
constexpr int qt_default_chars = 17;

CountyEntry::CountyEntry(int width_in_chars, QWidget *parent)
    : QLineEdit(parent)
    , width_in_chars(width_in_chars)
{
}

QSize CountyEntry::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    const QFontMetrics metrics = fontMetrics();
    size.rwidth() += width_in_chars * metrics.averageCharWidth() - qt_default_chars * metrics.horizontalAdvance(u'x');
    return size;
}
