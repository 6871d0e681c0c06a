// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// A chooser of measures, in the overview and in Compare. Titles run long: it
// takes the width it is given, at least a short title's, rather than ask for
// the longest, which would make a window wider than a screen at 200 %. A title
// too long for it ends in "…" rather than being cut at its edge, and its
// tooltip then gives the whole title.
class MeasureChooser : public QComboBox
{
    Q_OBJECT

public:
    explicit MeasureChooser(QWidget *parent);

    // The current title as the chooser shows it.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void update_tooltip();
};
