// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "accessible_interfaces.h"
#include "app_icon.h"
#include "copy_menu.h"
#include "county_entry.h"
#include "county_suggestions_list.h"
#include "explanation.h"
#include "figure_texts.h"
#include "lookup_status.h"
#include "menu_bar.h"
#include "menu_bar_style.h"
#include "readable_colours.h"
#include "result_announcement.h"
#include "result_cell.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <tuple>

namespace {

constexpr int entry_width_chars = 20;
constexpr int heading_point_size = 16;
constexpr int status_rows = 5;

// Red that reads well on the window's own background.
void paint_red(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, readable_red(palette.color(QPalette::Window)));
    widget->setPalette(palette);
}

} // namespace

Projapp::Projapp(QWidget &master)
    : master(&master)
{
    master.setWindowTitle(tr("Veltrane"));
    set_app_icon_once_painted(master);
    install_accessible_interfaces();
    use_style_with_lazy_menu_bar_icon();

    frame4 = new QWidget(&master);
    grid = new QGridLayout(frame4);

    add_label(0, 0, QStringLiteral("  ")); // a spacer above the heading
    QLabel *heading = add_label(1, 0, tr("   Veltrane"));
    paint_red(heading);
    heading->setFont(QFont(QStringLiteral("Helvetica"), heading_point_size));
    paint_red(add_label(2, 0, tr("  Version 1.2019 Developed by Drummelow")));

    // The grid keeps its natural size in the window's top-left corner,
    // however large the user makes the window.
    auto *top = new QGridLayout(&master);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(frame4, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    add_menus(*top);

    int rr = 4;
    QLabel *prompt = add_label(rr, 0, tr("Input County Name, for example, \"Adams County\":"));
    paint_red(prompt);
    cty = new CountyEntry(entry_width_chars, frame4);
    cty->setText(tr("County"));
    cty->setAccessibleName(tr("County name"));
    explain(*cty, entry_tooltip());
    cty->selectAll(); // typing replaces the example text
    attach_county_suggestions(cty);
    prompt->setBuddy(cty);
    grid->addWidget(cty, rr, 1, Qt::AlignCenter);
    // Beside the entry, in cells the grid leaves free: rows 4 to 8 of columns 2 and 3.
    status = new LookupStatus(frame4);
    status->align_with(*cty);
    grid->addWidget(status, rr, 2, status_rows, 2);
    ++rr;

    b1 = add_button(rr, tr("Population by Race"), &Projapp::cty_c, Panel::households);
    pop = rr++;
    const std::array household_rows{tr("Whites Households"), tr(" Black Households"), tr(" Other-Races Households")};
    const std::array household_fields{&W, &B, &othr};
    for (int race = 0; race < panel_races; ++race) {
        add_label(rr, 0, household_rows[std::size_t(race)]);
        add_result_cell(rr, 1, Panel::households, cell_label(Panel::households, race, 0));
        *household_fields[std::size_t(race)] = rr++;
    }

    b2 = add_button(rr, tr("Time-Use Choices"), &Projapp::tspent, Panel::hours);
    const std::array headers{tr("Socializing Hours"), tr("Volunteering Hours"), tr("Civic Obligations Hours")};
    for (int column = 1; column <= panel_activities; ++column)
        explain(*add_label(rr, column, headers[std::size_t(column - 1)]), activity_header_tooltip(column));
    time = rr++;
    std::tie(w2017, b2017, othr2017) = add_panel_rows(rr, Panel::hours);

    b3 = add_button(rr, tr("Dynamics of Social Capital (ACGR)"), &Projapp::Over, Panel::growth);
    chngsc = rr++;
    std::tie(fiveyr, bchng, othrchng) = add_panel_rows(rr, Panel::growth);

    b4 = add_button(rr, tr("Monetary Values of Soc. Cap: "), &Projapp::prod, Panel::money);
    ++rr;
    std::tie(mv2017, bmv2017, omv2017) = add_panel_rows(rr, Panel::money);

    notice = new ScreenReaderNotice(&master);

    // The window opens at the grid's natural size; left to itself, Qt would
    // cap a new window at two thirds of a screen narrower than 1100 pixels or
    // so, and squeeze the entry.
    master.resize(master.sizeHint());

    QWidget::setTabOrder(cty, status->offer_button());
    QWidget::setTabOrder(status->offer_button(), b1);
    QWidget::setTabOrder(b1, b2);
    QWidget::setTabOrder(b2, b3);
    QWidget::setTabOrder(b3, b4);
    cty->setFocus();
}

void Projapp::add_menus(QLayout &top)
{
    QMenuBar *bar = add_menu_bar(*master, top);
    QMenu *view = bar->addMenu(tr("&View"));
    add_command(*master, view, tr("&Overview of All Counties"), Qt::CTRL | Qt::Key_M, [this] { show_overview({}); });
    QMenu *help = bar->addMenu(tr("&Help"));
    add_command(*master, help, tr("About the &Figures"), QKeySequence::HelpContents, [this] { show_figures_help(); });
    add_command(*master, help, tr("&About Veltrane"), {}, [this] { show_about(); });
}

QLabel *Projapp::add_label(int row, int column, const QString &text)
{
    auto *label = new QLabel(text, frame4);
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, row, column, Qt::AlignCenter);
    return label;
}

QPushButton *Projapp::add_button(int row, const QString &text, void (Projapp::*handler)(), Panel panel)
{
    auto *button = new QPushButton(text, frame4);
    button->setAutoDefault(false);
    explain(*button, panel_tooltip(panel));
    attach_copy_menu(button, {{tr("Copy panel"), [this, panel] { return panel_text(panel); }},
                              {tr("Show on Map"), {}, [this, panel] {
                                   show_overview(figure_column(panel, panel_place(panel).first_row, 1));
                               }}});
    QObject::connect(button, &QPushButton::clicked, frame4, [this, handler] { (this->*handler)(); });
    grid->addWidget(button, row, 0, Qt::AlignCenter);
    return button;
}

void Projapp::add_result_cell(int row, int column, Panel panel, const QString &description)
{
    auto *cell = new ResultCell(frame4);
    cell->setAccessibleDescription(description);
    grid->addWidget(cell, row, column, Qt::AlignCenter);
    attach_copy_menu(cell, {{tr("Copy"), [cell] { return cell->text(); }},
                            {tr("Copy panel"), [this, panel] { return panel_text(panel); }},
                            {tr("Show on Map"), {}, [=, this] { show_overview(figure_column(panel, row, column)); }}});
    result_cells[std::size_t(row)][std::size_t(column)] = cell;
}

std::tuple<int, int, int> Projapp::add_panel_rows(int &rr, Panel panel)
{
    const int first_row = rr;
    const std::array row_labels{tr("White Households: "), tr("Black Households:"), tr("Other-Races Households:")};
    for (int race = 0; race < panel_races; ++race, ++rr) {
        add_label(rr, 0, row_labels[std::size_t(race)]);
        for (int column = 1; column <= panel_activities; ++column)
            add_result_cell(rr, column, panel, cell_label(panel, race, column));
    }
    return {first_row, first_row + 1, first_row + 2};
}

void Projapp::put_cell(int row, int column, const QString &text)
{
    Q_ASSERT(row >= 0 && row < grid_rows && column >= 0 && column < grid_columns);
    QLabel *cell = result_cells[std::size_t(row)][std::size_t(column)];
    Q_ASSERT(cell);
    cell->setText(text);
}
