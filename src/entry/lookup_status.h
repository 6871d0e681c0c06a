// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// Beside the entry: which county the panels show, or that a lookup found no
// county, with the nearest county offered on a button. It asks for no room:
// it fills the free grid cells it is given, so the grid keeps its size
// whatever it says.
class LookupStatus : public QWidget
{
public:
    explicit LookupStatus(QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void show_message(const QString &message);
    // The message and a button labelled offer, which runs take when pressed.
    void show_offer(const QString &message, const QString &offer, std::function<void()> take);

    // Sets the first line level with the text of a widget beside it in the same row.
    void align_with(const QWidget &beside);

    QString message() const;
    QPushButton *offer_button() const { return offer; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void set_text(const QString &message);

    QWidget *content; // lays out the text and the offer
    QLabel *text;
    QPushButton *offer;
    std::function<void()> take_offer;
    QString shown; // the message as written
};
