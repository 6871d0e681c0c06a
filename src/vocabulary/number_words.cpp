// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_words.h"

#include "figure_words.h"
#include "growth_rates.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar true_minus(0x2212);

enum class Sign : unsigned char {
    minus,        // a minus before a negative number, none before a positive one
    both,         // a plus or a minus
    kept_at_zero, // a minus kept where a negative number rounds to 0
};
enum class Form : unsigned char { screen, copy };

bool all_zeros(const QString &digits)
{
    return std::ranges::all_of(digits, [](QChar c) { return c == u'0' || c == u'.' || c == u','; });
}

// Every number the program writes is written here.
QString written(double value, int decimals, Sign sign, Form form)
{
    if (!std::isfinite(value))
        return Figures::tr("NA");
    const double size = std::abs(value);
    QString digits =
        form == Form::screen ? figures_locale().toString(size, 'f', decimals) : QString::number(size, 'f', decimals);
    const bool shows_zero = all_zeros(digits);
    const bool negative = value < 0 && (!shows_zero || sign == Sign::kept_at_zero);
    if (negative)
        return (form == Form::screen ? true_minus : QChar(u'-')) + digits;
    if (sign == Sign::both && !shows_zero)
        return u'+' + digits;
    return digits;
}

// A share's per cent takes a second decimal below 1 %, where a tenth is too coarse.
int percent_decimals(double percent)
{
    return std::abs(percent) < 1 ? 2 : 1;
}

// A yearly change takes a second decimal where one would read as no change.
int yearly_decimals(double percent)
{
    return percent != 0 && std::abs(percent) < 0.05 ? 2 : 1;
}

} // namespace

const QLocale &figures_locale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString shown_number(double value, int decimals)
{
    return written(value, decimals, Sign::minus, Form::screen);
}

QString signed_number(double value, int decimals)
{
    return written(value, decimals, Sign::both, Form::screen);
}

QString limit_number(double value, int decimals)
{
    return written(value, decimals, Sign::kept_at_zero, Form::screen);
}

QString percent_text(double share)
{
    const double percent = share * 100;
    return Figures::tr("%1 %").arg(shown_number(percent, percent_decimals(percent)));
}

QString yearly_percent(double rate)
{
    const double percent = percent_a_year(rate);
    return Figures::tr("%1 %").arg(signed_number(percent, yearly_decimals(percent)));
}

QString yearly_percent_size(double rate)
{
    const double percent = std::abs(percent_a_year(rate));
    return Figures::tr("%1 %").arg(shown_number(percent, yearly_decimals(percent)));
}

QString size_in_pixels(QSize size)
{
    return Figures::tr("%1 by %2 pixels").arg(shown_number(size.width()), shown_number(size.height()));
}

QString plain_number(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return Figures::tr("NA");
    return QString::number(*value, 'g', 15);
}

QString fixed_number(double value, int decimals)
{
    return written(value, decimals, Sign::minus, Form::copy);
}

QString trimmed_number(double value, int decimals)
{
    QString text = fixed_number(value, decimals);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

QString percent_number(double share)
{
    const double percent = share * 100;
    return fixed_number(percent, percent_decimals(percent));
}

QString yearly_number(double rate)
{
    const double percent = percent_a_year(rate);
    return fixed_number(percent, yearly_decimals(percent));
}
