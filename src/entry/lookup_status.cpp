// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup_status.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QRegularExpression>

#include <algorithm>

namespace {

// A period such as "2013–2017" kept on one line: a word joiner after the dash
// forbids the break a line may otherwise take there.
QString periods_kept_whole(QString message)
{
    static const QRegularExpression range(QStringLiteral("(\\d)–(\\d)"));
    return message.replace(range, QStringLiteral("\\1–\u2060\\2"));
}

} // namespace

LookupStatus::LookupStatus(QWidget *parent)
    : QWidget(parent)
    , content(new QWidget(this))
    , text(new QLabel(content))
    , offer(new QPushButton(content))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The layout belongs to a child that takes this widget's size. Were it
    // this widget's own, the wrapping text would make the grid around lay out
    // height for width, measuring all its labels again at every lookup.
    auto *layout = new QVBoxLayout(content);
    // Its size is the grid's to give: the layout places, but never asks.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAccessibleDescription(tr("Which county the figures show"));
    layout->addWidget(text);
    offer->setAutoDefault(false);
    offer->hide();
    connect(offer, &QPushButton::clicked, this, [this] {
        // A copy: taking the offer shows a new message, which drops the offer.
        const std::function<void()> take = take_offer;
        if (take)
            take();
    });
    layout->addWidget(offer, 0, Qt::AlignLeft);
    layout->addStretch();
}

QSize LookupStatus::sizeHint() const
{
    return {0, 0};
}

QSize LookupStatus::minimumSizeHint() const
{
    return {0, 0};
}

void LookupStatus::set_text(const QString &message)
{
    shown = message;
    text->setText(periods_kept_whole(message));
    text->setAccessibleName(message); // as written, without the joiners
}

void LookupStatus::show_message(const QString &message)
{
    set_text(message);
    offer->hide();
    take_offer = nullptr;
}

void LookupStatus::show_offer(const QString &message, const QString &offer_text, std::function<void()> take)
{
    set_text(message);
    offer->setText(offer_text);
    take_offer = std::move(take);
    offer->show();
}

void LookupStatus::align_with(const QWidget &beside)
{
    const int above = std::max(0, (beside.sizeHint().height() - text->fontMetrics().height()) / 2);
    content->layout()->setContentsMargins(0, above, 0, 0);
}

void LookupStatus::resizeEvent(QResizeEvent *event)
{
    content->setGeometry(rect());
    QWidget::resizeEvent(event);
}

QString LookupStatus::message() const
{
    return shown;
}
