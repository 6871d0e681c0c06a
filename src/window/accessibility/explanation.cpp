// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation.h"

#include <QString>
#include <QWidget>

void explain(QWidget &widget, const QString &plain)
{
    widget.setToolTip(u"<p>"_qs + plain.toHtmlEscaped().replace(u'\n', u"</p><p>"_qs) + u"</p>"_qs);
    widget.setAccessibleDescription(plain);
}
