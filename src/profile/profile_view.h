// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A county's profile on one page, to read and to put into a report: its
// title, a few sentences, then a headed table for each part (profile_parts.h),
// each with a line on what its figures are, its notes and its source; the
// survey figures first, the modelled ones last and apart. The page scrolls;
// under it "Copy Profile" puts it on the clipboard as HTML tables and as
// plain text, and "Copy Image" as a picture with its title and sources drawn
// in. A widget of its own, so that any window may hold it: a window of its
// own now, a tab beside the trends later.

#include "profile_parts.h"
#include "report.h"

#include <QWidget>

#include <array>

class CopyNote;
class HeadingLabel;
class PartModel;
class PartTable;
class QLabel;
class QPushButton;
class QScrollArea;

class ProfileView : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileView(QWidget *parent);

    // Shows a county (an index into geo), or Illinois as a whole for none.
    void show_subject(ProfileSubject subject);
    ProfileSubject subject() const { return shown; }
    // The profile as shown, as a report.
    const Report &report() const { return shown_report; }

    // The widest the view may be, where a window knows: the tables then wrap
    // their texts more, so that the page fits it where it can.
    void set_room(int width);
    // The width that shows the page whole, its widest table and a scroll bar beside.
    int wanted_width() const;

    // The page, whole, as a picture shows it.
    QWidget *page() const { return page_widget; }
    // The picture Copy Image puts on the clipboard.
    QImage picture() const;

    // Put the profile on the clipboard, and say so.
    void copy_profile();
    void copy_image();

    QPushButton *copy_profile_button() const { return copy_report; }
    QPushButton *copy_image_button() const { return copy_picture; }
    // The first and last widgets Tab reaches, for a window to place in its own order.
    QWidget *first_in_tab_order() const;
    QWidget *last_in_tab_order() const;

private:
    struct Section {
        QWidget *box = nullptr; // hidden where a subject has no such part
        HeadingLabel *heading = nullptr;
        QLabel *intro = nullptr;
        PartModel *model = nullptr;
        PartTable *table = nullptr;
        QLabel *notes = nullptr;
        QLabel *source = nullptr;
    };

    void build_page();
    Section build_section(QWidget *page);
    void build_buttons();
    void lay_out();
    void show_part(Section &section, const ReportTable &table);
    // Fits a table to the room the page has, wrapping its texts more where it must.
    void fit_table(PartTable &table) const;
    // What the view takes around a table: the scroll area's frame and bar, the page's margins.
    int page_chrome() const;

    HeadingLabel *title = nullptr;
    QLabel *summary = nullptr;
    std::array<Section, profile_sections.size()> sections{};
    QLabel *reuse = nullptr;
    QWidget *page_widget = nullptr;
    QScrollArea *scroll = nullptr;
    QPushButton *copy_report = nullptr;
    QPushButton *copy_picture = nullptr;
    CopyNote *copy_note = nullptr;

    int room = QWIDGETSIZE_MAX;
    ProfileSubject shown;
    Report shown_report;
    bool ever_shown = false;
};
