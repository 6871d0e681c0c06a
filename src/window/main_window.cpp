// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "app_icon.h"
#include "copy_menu.h"
#include "county_entry.h"
#include "county_suggestions_list.h"
#include "explanation.h"
#include "figure_texts.h"
#include "figure_words.h"
#include "lookup_status.h"
#include "menu_bar.h"
#include "readable_colours.h"
#include "result_cell.h"
#include "screen_reader_notice.h"
#include "typed_lookup.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace {

// Builds the window and keeps the bookkeeping that lets queries find its widgets again. The
// constructor walks down the grid with one running row number, and the add_ helpers place labels,
// buttons and result cells at it. Each result cell is also stored in result_cells under its grid
// position, where put_cell and panel_cells look it up, while panels ties each block to its button
// and first row. Clicks go from a button to the handler it was given, and the copy menus read a
// panel's county only when a command is chosen.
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

    // The frame and its grid come before any label, button or cell, because the add_ helpers use
    // both.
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

    // Row 3 stays empty. From here the entry takes row 4, the households button 5 and its figures
    // 6 to 8, hours 9 to 12, growth 13 to 16 and money 17 to 20, which just fills the 21 rows of
    // result_cells. Another row needs a larger grid_rows.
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

    b1 = add_button(rr, tr("Population by Race"), &Projapp::cty_c, Block::households);
    pop = rr++;
    const std::array household_rows{tr("Whites Households"), tr(" Black Households"), tr(" Other-Races Households")};
    // Pointers to the fields let the loop store each row as it is laid out: W becomes 6, B 7 and
    // othr 8.
    const std::array household_fields{&W, &B, &othr};
    for (std::size_t race = 0; race < race_count; ++race) {
        add_label(rr, 0, household_rows.at(race));
        // The label and the cell share a row, so rr may advance only after both are placed.
        add_result_cell(rr, 1, Block::households, figure_column(Block::households, race));
        *household_fields.at(race) = rr++;
    }
    // The households panel has one figure per race and is laid out by hand, so its first row is
    // recorded here; add_panel_rows does this for the other three. Without it panel_cells would
    // start at row 0.
    panel(Block::households).first_row = W;

    b2 = add_button(rr, tr("Time-Use Choices"), &Projapp::tspent, Block::hours);
    const std::array headers{tr("Socializing Hours"), tr("Volunteering Hours"), tr("Civic Obligations Hours")};
    for (std::size_t activity = 0; activity < activity_count; ++activity)
        explain(*add_label(rr, int(activity) + 1, headers.at(activity)), activity_header_tooltip(activity));
    time = rr++;
    // Here rr enters as 10 and leaves as 13, and the three fields become 10, 11 and 12.
    std::tie(w2017, b2017, othr2017) = add_panel_rows(rr, Block::hours);

    b3 = add_button(rr, tr("Dynamics of Social Capital (ACGR)"), &Projapp::Over, Block::growth);
    chngsc = rr++;
    std::tie(fiveyr, bchng, othrchng) = add_panel_rows(rr, Block::growth);

    b4 = add_button(rr, tr("Monetary Values of Soc. Cap: "), &Projapp::prod, Block::money);
    ++rr;
    std::tie(mv2017, bmv2017, omv2017) = add_panel_rows(rr, Block::money);

    notice = new ScreenReaderNotice(&master);

    // The window opens at the grid's natural size; left to itself, Qt would
    // cap a new window at two thirds of a screen narrower than 1100 pixels or
    // so, and squeeze the entry.
    master.resize(master.sizeHint());

    // Each call puts its second widget right after its first, so the calls form a chain and their
    // order matters. The offer button comes straight after the entry, ahead of the query buttons.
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
    // An empty column opens the overview on whatever measure it already shows.
    add_command(*master, view, tr("&Overview of All Counties"), Qt::CTRL | Qt::Key_M, [this] { show_overview({}); });
    add_command(*master, view, tr("&Compare Measures"), Qt::CTRL | Qt::Key_K, [this] { show_compare(); });
    add_command(*master, view, tr("County &Trends"), Qt::CTRL | Qt::Key_T, [this] { show_trends({}); });
    add_command(*master, view, tr("County &Profile"), Qt::CTRL | Qt::Key_I, [this] { show_profile({}); });
    QMenu *help = bar->addMenu(tr("&Help"));
    add_command(*master, help, tr("About the &Figures"), QKeySequence::HelpContents, [this] { show_figures_help(); });
    // The empty key sequence leaves this command without a shortcut.
    add_command(*master, help, tr("&About Veltrane"), {}, [this] { show_about(); });
}

QLabel *Projapp::add_label(int row, int column, const QString &text)
{
    auto *label = new QLabel(text, frame4);
    // Plain text keeps Qt from guessing that a label is rich text and reading its characters as
    // markup.
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, row, column, Qt::AlignCenter);
    return label;
}

QPushButton *Projapp::add_button(int row, const QString &text, void (Projapp::*handler)(), Block block)
{
    auto *button = new QPushButton(text, frame4);
    // Enter presses an auto-default button when the window is a dialog; here a query button is
    // pressed only on purpose.
    button->setAutoDefault(false);
    explain(*button, panel_tooltip(block));
    // The offer beside the entry and look_up click the button through this record, so they run the
    // same handler as a user's click.
    panel(block).button = button;
    // The map opens on the panel's first figure: its white households' first activity.
    attach_copy_menu(button, {{tr("Copy panel"), [this, block] { return panel_text(block); }},
                              {tr("Show on Map"), {}, [this, block] { show_overview(figure_column(block, 0)); }},
                              {tr("Show Trend"), {}, [this, block] { show_trends(panel(block).county); }},
                              {tr("Show Profile"), {}, [this, block] { show_profile(panel(block).county); }}});
    // Projapp is not a QObject, so frame4 stands as the connection's context and the connection
    // ends with it. The lambda still holds this, so the Projapp has to live as long as the button
    // can be clicked.
    QObject::connect(button, &QPushButton::clicked, frame4, [this, handler] { (this->*handler)(); });
    grid->addWidget(button, row, 0, Qt::AlignCenter);
    return button;
}

void Projapp::add_result_cell(int row, int column, Block block, std::size_t table_column)
{
    auto *cell = new ResultCell(table_column, frame4);
    // The description names the figure, not its value, so it stays right when another county fills
    // the cell.
    cell->setAccessibleDescription(figure_name(table_column));
    grid->addWidget(cell, row, column, Qt::AlignCenter);
    attach_copy_menu(cell, {{tr("Copy"), [cell] { return cell->text(); }},
                            {tr("Copy panel"), [this, block] { return panel_text(block); }},
                            {tr("Show on Map"), {}, [this, cell] { show_overview(cell->table_column()); }},
                            {tr("Show Trend"), {}, [this, block] { show_trends(panel(block).county); }},
                            {tr("Show Profile"), {}, [this, block] { show_profile(panel(block).county); }}});
    // The at calls throw for a position outside the grid, so a layout that has outgrown the array
    // fails at start-up.
    result_cells.at(std::size_t(row)).at(std::size_t(column)) = cell;
}

std::tuple<int, int, int> Projapp::add_panel_rows(int &rr, Block block)
{
    const int first_row = rr;
    panel(block).first_row = first_row;
    const std::array row_labels{tr("White Households: "), tr("Black Households:"), tr("Other-Races Households:")};
    // As rr is the caller's variable, it ends on the row after the panel, ready for the next
    // button.
    for (std::size_t race = 0; race < race_count; ++race, ++rr) {
        add_label(rr, 0, row_labels.at(race));
        // Column 0 holds the row label, so activity 0 goes to column 1 and activity 2 to column 3.
        for (std::size_t activity = 0; activity < activity_count; ++activity)
            add_result_cell(rr, int(activity) + 1, block, figure_column(block, race, activity));
    }
    return {first_row, first_row + 1, first_row + 2};
}

Projapp::PanelPlace &Projapp::panel(Block block)
{
    // The search result is used unchecked, so block must be one of the four in panels. The earlier
    // hours are not among them, which is why look_up turns them into the hours block before
    // calling this.
    return *std::ranges::find(panels, block, &PanelPlace::block);
}

const Projapp::PanelPlace &Projapp::panel(Block block) const
{
    return *std::ranges::find(panels, block, &PanelPlace::block);
}

std::vector<ResultCell *> Projapp::panel_cells(const PanelPlace &place) const
{
    std::vector<ResultCell *> cells;
    for (int row = place.first_row; row < place.first_row + panel_races; ++row) {
        for (ResultCell *cell : result_cells.at(std::size_t(row))) {
            // Slots without a result cell are null: the label column everywhere, and columns 2 and
            // 3 in the households rows. That panel therefore yields three cells and each of the
            // others nine.
            if (cell != nullptr)
                cells.push_back(cell);
        }
    }
    return cells;
}

void Projapp::put_cell(int row, int column, const QString &text)
{
    // The assertions vanish in builds without debug checks; at still throws then for a position
    // outside the array.
    Q_ASSERT(row >= 0 && row < grid_rows && column >= 0 && column < grid_columns);
    QLabel *cell = result_cells.at(std::size_t(row)).at(std::size_t(column));
    // A row and column inside the grid may still hold a label, a button or nothing, so callers
    // must name a position filled by add_result_cell.
    Q_ASSERT(cell);
    cell->setText(text);
}
