// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_suggestions_list.h"

#include "county_entry.h"
#include "county_name_fit.h"

#include "county_suggestions.h"
#include "county_table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace {

constexpr int visible_suggestions = 8;

class CountySuggestions : public QObject
{
public:
    explicit CountySuggestions(CountyEntry *entry)
        : QObject(entry)
        , entry(entry)
        , names(new QStringListModel(this))
        , completer(new QCompleter(names, this))
    {
        // Not the entry's own completer: that one would write every highlighted
        // suggestion into the entry while the user moves through the list.
        completer->setWidget(entry);
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer->setMaxVisibleItems(visible_suggestions);
        connect(entry, &QLineEdit::textEdited, this, &CountySuggestions::offer);
        connect(completer, qOverload<const QString &>(&QCompleter::activated), this, &CountySuggestions::pick);
    }

protected:
    // A press outside the list closes it, as always; on a button, it also
    // presses the button, as it would with no list open.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QAbstractItemView *popup = completer->popup();
        if (watched == popup && event->type() == QEvent::MouseButtonPress) {
            const QPoint where = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (!popup->rect().contains(popup->mapFromGlobal(where))) {
                popup->hide();
                if (auto *button = qobject_cast<QAbstractButton *>(QApplication::widgetAt(where)))
                    button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void prepare_list()
    {
        list_ready = true;
        completer->popup()->setAccessibleName(QCoreApplication::translate("CountySuggestions", "Matching counties"));
        // Installed after the completer's own filter, so it sees clicks first.
        completer->popup()->installEventFilter(this);
    }

    void pick(const QString &name)
    {
        const QByteArray picked = name.toLatin1();
        const auto *const county =
            std::ranges::find(geo, std::string_view(picked.constData(), std::size_t(picked.size())));
        if (county != geo.end())
            entry->setText(name_that_fits(*entry, std::size_t(county - geo.begin())));
    }

    void offer(const QString &text)
    {
        const QByteArray typed = text.toUtf8();
        QStringList matching;
        for (const std::size_t i : loose_matches(std::string_view(typed.constData(), std::size_t(typed.size()))))
            matching << QString::fromLatin1(geo.at(i));
        if (matching.isEmpty()) {
            if (list_ready)
                completer->popup()->hide();
            return;
        }
        names->setStringList(matching);
        if (!list_ready) // made on first use, so that it costs nothing at start-up
            prepare_list();
        // As wide as the longest name offered, never narrower than the entry.
        QAbstractItemView *popup = completer->popup();
        QRect under = entry->rect();
        under.setWidth(std::max(under.width(), popup->sizeHintForColumn(0) +
                                                   popup->verticalScrollBar()->sizeHint().width() +
                                                   2 * popup->frameWidth()));
        completer->complete(under);
    }

    CountyEntry *entry;
    QStringListModel *names;
    QCompleter *completer;
    bool list_ready = false;
};

} // namespace

void attach_county_suggestions(CountyEntry *entry)
{
    new CountySuggestions(entry);
}
