// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile_view.h"

#include "copy_note.h"
#include "heading_label.h"
#include "number_words.h"
#include "part_model.h"
#include "part_table.h"
#include "picture_data.h"
#include "reuse_words.h"
#include "widget_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A wrapping line of text. Not selectable: a selectable label lays its text
// out as a whole document, several times over as the page is laid out, and
// Copy Profile copies every word of it anyway.
QLabel *text_label(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

std::size_t section_index(ProfileSection section)
{
    return std::size_t(std::ranges::find(profile_sections, section) - profile_sections.begin());
}

} // namespace

ProfileView::ProfileView(QWidget *parent)
    : QWidget(parent)
{
    build_page();
    build_buttons();
    lay_out();
}

void ProfileView::build_page()
{
    page_widget = new QWidget(this);
    page_widget->setAutoFillBackground(true);
    page_widget->setBackgroundRole(QPalette::Window);
    title = new HeadingLabel(HeadingLabel::Level::title, page_widget);
    summary = text_label(page_widget);
    // Read with a caret, as the help is: a screen reader says each line the arrow keys reach.
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setFocusPolicy(Qt::StrongFocus);
    summary->setAccessibleName(tr("In brief"));
    for (Section &section : sections)
        section = build_section(page_widget);
    reuse = text_label(page_widget);
    reuse->setAccessibleName(tr("Reuse and citation"));
}

ProfileView::Section ProfileView::build_section(QWidget *page)
{
    Section section;
    section.box = new QWidget(page);
    section.heading = new HeadingLabel(HeadingLabel::Level::section, section.box);
    section.intro = text_label(section.box);
    section.model = new PartModel(section.box);
    section.table = new PartTable(section.model, section.box);
    section.notes = text_label(section.box);
    section.source = text_label(section.box);
    auto *rows = new QVBoxLayout(section.box);
    rows->setContentsMargins({});
    rows->addWidget(section.heading);
    rows->addWidget(section.intro);
    rows->addWidget(section.table, 0, Qt::AlignLeft);
    rows->addWidget(section.notes);
    rows->addWidget(section.source);
    return section;
}

void ProfileView::build_buttons()
{
    copy_report = new QPushButton(tr("Copy &Profile"), this);
    copy_report->setAutoDefault(false);
    copy_report->setAccessibleDescription(
        tr("Puts the profile on the clipboard as tables with their captions and sources, for a word processor, and "
           "as tab-separated text with plain numbers, for a spreadsheet"));
    copy_picture = new QPushButton(tr("Copy &Image"), this);
    copy_picture->setAutoDefault(false);
    copy_picture->setAccessibleDescription(
        tr("Puts a picture of the profile on the clipboard, at twice the screen's scale, its title and sources drawn "
           "in"));
    copy_note = new CopyNote(this);
    connect(copy_report, &QPushButton::clicked, this, &ProfileView::copy_profile);
    connect(copy_picture, &QPushButton::clicked, this, &ProfileView::copy_image);
}

void ProfileView::lay_out()
{
    auto *page_rows = new QVBoxLayout(page_widget);
    page_rows->addWidget(title);
    page_rows->addWidget(summary);
    for (const Section &section : sections)
        page_rows->addWidget(section.box);
    page_rows->addWidget(reuse);
    page_rows->addStretch(1);
    page_rows->setSpacing(page_rows->spacing() * 2); // the parts set apart

    scroll = new QScrollArea(this);
    scroll->setWidget(page_widget);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to what the page holds, which it scrolls into view

    auto *copy_row = new QHBoxLayout;
    copy_row->addWidget(copy_note, 1);
    copy_row->addWidget(copy_report);
    copy_row->addWidget(copy_picture);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroll, 1);
    layout->addLayout(copy_row);

    QWidget *previous = summary;
    for (const Section &section : sections) {
        setTabOrder(previous, section.table);
        previous = section.table;
    }
    setTabOrder(previous, copy_report);
    setTabOrder(copy_report, copy_picture);
}

QWidget *ProfileView::first_in_tab_order() const
{
    return summary;
}

QWidget *ProfileView::last_in_tab_order() const
{
    return copy_picture;
}

void ProfileView::show_subject(ProfileSubject subject)
{
    if (ever_shown && subject == shown)
        return;
    ever_shown = true;
    shown = subject;
    const std::vector<ProfilePart> parts = profile_parts(subject);
    shown_report = profile_report(subject, parts);
    title->setText(shown_report.title);
    summary->setText(shown_report.summary.join(u'\n'));
    std::array<bool, profile_sections.size()> present{};
    for (const ProfilePart &part : parts) {
        const std::size_t index = section_index(part.section);
        present.at(index) = true;
        show_part(sections.at(index), part.table);
    }
    // Shown or hidden only where that changes: each showing lays the part out anew.
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (sections.at(index).box->isHidden() == present.at(index))
            sections.at(index).box->setVisible(present.at(index));
    }
    reuse->setText(shown_report.reuse);
    setAccessibleName(shown_report.title);
    setAccessibleDescription(shown_report.summary.join(u' '));
}

void ProfileView::show_part(Section &section, const ReportTable &table)
{
    section.heading->setText(table.heading);
    section.intro->setText(table.intro);
    section.model->set_table(table);
    section.table->setAccessibleName(table.heading);
    section.table->setAccessibleDescription(table.caption);
    fit_table(*section.table);
    section.notes->setText(table.notes.join(u'\n'));
    section.notes->setVisible(!table.notes.isEmpty());
    section.source->setText(table.source);
}

void ProfileView::set_room(int width)
{
    room = width;
}

int ProfileView::page_chrome() const
{
    // The scroll area's frame and bar, and the page's margins.
    const QMargins margins = page_widget->layout()->contentsMargins();
    return 2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width() + margins.left() +
           margins.right();
}

void ProfileView::fit_table(PartTable &table) const
{
    const int table_room = room - page_chrome();
    // Narrower columns, down to a few words, until the table fits.
    const int first = table.widest_column();
    for (const int widest : {first, first * 3 / 4, first / 2, first * 3 / 8}) {
        table.fit(widest);
        if (table.width() <= table_room)
            return;
    }
}

int ProfileView::wanted_width() const
{
    // The tables are the page's only widgets of a fixed width; its texts wrap to whatever is left.
    int widest = 0;
    for (const Section &section : sections) {
        if (!section.box->isHidden())
            widest = std::max(widest, section.table->width());
    }
    return widest + page_chrome();
}

QImage ProfileView::picture() const
{
    // The page carries its own title and the full citations: the picture says whose it is and sums the sources up.
    return widget_picture({page_widget}, tr("Veltrane: %1").arg(shown_report.title),
                          tr("%1 How to cite each is under the tables.").arg(sources_in_brief()));
}

void ProfileView::copy_profile()
{
    copy_note->copy(report_data(shown_report),
                    tr("the profile of %1: %2 tables with their sources, as a document and as plain numbers")
                        .arg(subject_title(shown), shown_number(double(shown_report.tables.size()))));
}

void ProfileView::copy_image()
{
    const QImage image = picture();
    copy_note->copy(picture_data(image),
                    tr("a picture of the profile of %1, %2").arg(subject_title(shown), size_in_pixels(image.size())));
}
