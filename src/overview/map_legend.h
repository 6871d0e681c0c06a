// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

// What the map's colours and marks mean: a swatch and a text per colour
// class, then the marks every map uses (no figure, estimate, selected
// county, county last looked up) and, where the measure has them, counties
// on too few households, drawn as the map draws them. Screen readers get the
// same as its accessible description, one entry a line.
class MapLegend : public QWidget
{
    Q_OBJECT

public:
    struct Entry {
        QColor colour;
        QString text; // "26,035 to 105,050"
    };

    explicit MapLegend(QWidget *parent);

    // The measure's title and its colour classes, least first, and whether
    // its map dots counties whose figure rests on too few households (a
    // line for that mark only then).
    void set_classes(const QString &title, std::vector<Entry> classes, bool dotted = false);

    // Keeps the legend as wide as the widest of these titles and class texts
    // needs, so that it does not jump, nor squeeze its neighbours, as they
    // change; a class text as wide as it would be with the font's widest digits.
    void reserve_width(const std::vector<std::pair<QString, QStringList>> &titles_and_classes);
    // ... or keeps a width worked out before, for the same titles and font.
    void reserve_width(int width);
    int reserved() const { return reserved_width; }

    // The colour of counties that have no figure.
    static QColor no_figure_colour();
    // The colour of the counties where the survey found none of the group.
    static QColor none_in_survey_colour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Mark { fill, hatched, dotted, selected, looked_up };
    struct Line {
        Mark mark;
        QColor colour;
        QString text;
    };

    void rebuild();
    void draw_swatch(QPainter &painter, const Line &line, const QRectF &box) const;
    // Where the title goes: as wide as the widest entry, or a line of 30 characters if wider.
    QRect title_box() const;

    // The width of the legend for a title and its classes; or for a title
    // beside entries as wide as given, the marks' texts among them.
    int width_for(const QString &title, const QStringList &class_texts) const;
    int width_for(const QString &title, int entries_width) const;
    // Where an entry's text starts, and how wide the widest text of the marks is from there.
    int text_left() const;
    int marks_width() const;
    // The mark for figures on too few households: "Dotted: under 100 households".
    static QString dotted_text();

    QString title;
    std::vector<Entry> classes;
    bool dots = false;
    int reserved_width = 0;
    std::vector<Line> lines;
};
