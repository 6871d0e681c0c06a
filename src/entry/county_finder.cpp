// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "county_finder.h"

#include "county_entry.h"
#include "county_name_fit.h"
#include "county_suggestions_list.h"
#include "screen_reader_notice.h"
#include "typed_lookup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CountyFinder::CountyFinder(QWidget *parent)
    : QWidget(parent)
    , label(new QLabel(Lookup::tr("&County:"), this))
    , typed(new CountyEntry(entry_width_chars, this))
    , status(new QLabel(this))
    , offer(new QPushButton(this))
    , notice(new ScreenReaderNotice(this))
{
    typed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    typed->setAccessibleName(Lookup::tr("County name"));
    typed->setAccessibleDescription(Lookup::tr("A county's name, or part of one, as in the first window; Return "
                                               "shows it, and an empty entry Illinois as a whole"));
    typed->setPlaceholderText(Lookup::tr("Illinois as a whole"));
    attach_county_suggestions(typed);
    label->setBuddy(typed);
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    status->setAccessibleDescription(Lookup::tr("Which county the window shows"));
    offer->setAutoDefault(false);
    offer->hide();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(label);
    row->addWidget(typed);
    row->addWidget(status, 1);
    row->addWidget(offer);
    setTabOrder(typed, offer);

    // Return with the suggestions open picks one first: the look-up, queued, waits for the pick.
    connect(typed, &QLineEdit::returnPressed, this, &CountyFinder::look_up, Qt::QueuedConnection);
}

QString CountyFinder::message() const
{
    return status->text();
}

void CountyFinder::fill(std::size_t county)
{
    // The entry's width decides how much of the name shows whole: lay the row out first,
    // as a window just made has not yet.
    layout()->activate();
    typed->setText(name_that_fits(*typed, county));
}

void CountyFinder::say_shown(const QString &name)
{
    shown_name = name;
    say(Lookup::tr("Showing %1").arg(name));
}

void CountyFinder::say(const QString &message)
{
    status->setText(message);
    status->setAccessibleName(message);
    offer->hide();
    disconnect(offer, &QPushButton::clicked, this, nullptr);
}

void CountyFinder::look_up()
{
    const QString text = typed->text();
    if (text.isEmpty()) {
        emit chosen(std::nullopt);
        return;
    }
    if (const std::optional<std::size_t> county = find_typed(text)) {
        emit chosen(*county);
        return;
    }
    QString message = no_county_contains(text);
    if (!shown_name.isEmpty())
        message += u' ' + Lookup::tr("Still showing %1.").arg(shown_name);
    say(message);
    const std::optional<std::size_t> meant = county_meant(text);
    if (!meant) {
        notice->announce(message);
        return;
    }
    const QString name = name_that_fits(*typed, *meant);
    offer->setText(Lookup::tr("&Show %1").arg(name));
    offer->show();
    connect(offer, &QPushButton::clicked, this, [this, county = *meant] {
        fill(county);
        typed->setFocus(); // the offer is gone: focus back where the look-up began
        emit chosen(county);
    });
    notice->announce(Lookup::tr("%1 Show %2 instead: Alt+S.").arg(message, name));
}
