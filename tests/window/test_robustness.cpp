// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile input and a long seeded run of random actions: after every press the
// 30 cells must equal what an independent model predicts. A second seeded run
// picks measures, rows and points in the overview and the comparison window,
// each checked against an independent model of the measures; a third types,
// looks up, switches, moves and copies in the trends window, checked against
// the release file read on its own.
#include "compare_fixture.h"
#include "county_figures_model.h"
#include "measure_model.h"
#include "measure_words.h"
#include "overview_fixture.h"
#include "pair_model.h"
#include "query_model.h"
#include "rank_correlation.h"
#include "release_file.h"
#include "release_words.h"
#include "rho_read.h"
#include "trend_model.h"
#include "trends_parts.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineF>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>

namespace {

constexpr int buttons[] = {5, 9, 13, 17};

long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

quint64 run_seed()
{
    return qEnvironmentVariableIsSet("VELTRANE_SEED") ? qEnvironmentVariable("VELTRANE_SEED").toULongLong() : 20261215;
}

int run_length(const char *variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

// The row of a table that names the county, whatever the table's order; -1 for none.
int row_named(const QAbstractItemModel &table, const QString &name)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.index(row, 0).data().toString() == name)
            return row;
    }
    return -1;
}

// The name in the selected row of a table view; empty with none selected.
QString selected_name(const QTableView &view)
{
    const QModelIndexList rows = view.selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().data().toString() : QString();
}

// Why the comparison window's line does not state two measures' rank
// correlation, with its approximate 95 % interval; empty where it does.
QString misread_correlation(const QString &line, const std::optional<RankCorrelation> &correlation)
{
    if (!correlation) {
        const QString none = QStringLiteral("No rank correlation: fewer than three counties have a figure on both "
                                            "measures, or one of them is the same in every county");
        return line == none ? QString() : QStringLiteral("expected \"%1\"").arg(none);
    }
    if (!line.startsWith(u"Spearman's ρ = "_qs))
        return QStringLiteral("not a line of Spearman's ρ");
    return misread_rho(line, *correlation);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool under_asan = true; // its quarantine holds freed memory on purpose
#else
constexpr bool under_asan = false;
#endif

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void hostileInput_data();
    void hostileInput();
    void randomRun();
    void randomOverviewAndCompareRun();
    void randomTrendsRun();

private:
    // Replaces the entry's text with a paste, as a person would.
    void paste(const QString &text) const
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(window->entry(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window->entry(), Qt::Key_V, Qt::ControlModifier);
    }

    // Compares every result cell with the model; empty when they agree.
    QString disagreement(const QueryModel &model) const
    {
        for (const auto &[row, column] : WindowFixture::result_positions()) {
            const QString shown = window->cell(row, column)->text();
            if (shown != model.shown(row, column)) {
                return QStringLiteral("cell (%1, %2) shows \"%3\", expected \"%4\"")
                    .arg(row)
                    .arg(column)
                    .arg(shown, model.shown(row, column));
            }
        }
        return {};
    }

    std::unique_ptr<WindowFixture> window;
};

void TestRobustness::hostileInput_data()
{
    QTest::addColumn<QString>("text");
    for (int byte = 1; byte < 128; ++byte)
        QTest::addRow("byte 0x%02x", byte) << QString(QChar(byte));
    const int max = QLineEdit().maxLength();
    QTest::newRow("right-to-left mark first") << u"\u200fAdams County"_qs;
    QTest::newRow("right-to-left mark last") << u"Cook County\u200f"_qs;
    QTest::newRow("left-to-right mark inside") << u"Cook\u200e County"_qs;
    QTest::newRow("right-to-left override") << u"\u202eytnuoC kooC"_qs;
    QTest::newRow("combining acute") << u"Adams\u0301"_qs;
    QTest::newRow("zero-width joiner") << u"Co\u200dok"_qs;
    QTest::newRow("byte order mark") << u"\ufeffCook"_qs;
    QTest::newRow("fullwidth letters") << u"\uff23ook"_qs;
    QTest::newRow("Latin-1 lookalike") << u"Adams Count\u00fd"_qs;
    QTest::newRow("astral character") << u"Cook \U0001F600"_qs;
    QTest::newRow("NUL inside") << u"Adams"_qs + QChar(0) + u" County"_qs;
    QTest::newRow("tab") << u"Cook\tCounty"_qs;
    QTest::newRow("newline") << u"Cook\nCounty"_qs;
    QTest::newRow("maximum length") << QString(max, u'x');
    QTest::newRow("maximum length ending in a name") << QString(max - 4, u' ') + u"Cook"_qs;
    QTest::newRow("very long paste") << QString(4 * max, u'C');
    QTest::newRow("whole name and more") << u"Adams County, Illinois, USA"_qs;
}

void TestRobustness::hostileInput()
{
    QFETCH(QString, text);
    QueryModel model;
    for (const int button : buttons) {
        window->type(u"Cook County"_qs); // something to keep or replace
        window->press(button);
        model.press(button, u"Cook County"_qs);
    }
    paste(text);
    const QString held = window->entry()->text();
    QVERIFY(held.size() <= window->entry()->maxLength());
    for (const int button : buttons) {
        window->press(button);
        model.press(button, held);
        const QString why = disagreement(model);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
}

void TestRobustness::randomRun()
{
    const quint64 seed = run_seed();
    const int actions = run_length("VELTRANE_ACTIONS", 20000);
    std::mt19937_64 random(seed);
    const auto pick = [&](int below) { return int(random() % quint64(below)); };
    const auto characters = [&](int count, char16_t from, char16_t to) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(char16_t(from + pick(to - from + 1)));
        return text;
    };

    QueryModel model;
    const QStringList counties = model.county_names(); // fragments give hits as well as misses
    const int max = window->entry()->maxLength();
    long warm_kib = 0;
    int presses = 0;

    for (int step = 0; step < actions; ++step) {
        const int kind = pick(100);
        if (kind < 40) {
            const int button = buttons[pick(4)];
            window->press(button);
            model.press(button, window->entry()->text());
            ++presses;
            const QString why = disagreement(model);
            QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2, entry \"%3\": %4")
                                                   .arg(seed)
                                                   .arg(step)
                                                   .arg(window->entry()->text().left(80), why)));
        } else if (kind < 60) {
            const QString &name = counties[pick(int(counties.size()))];
            const int from = pick(int(name.size()));
            QString fragment = name.mid(from, 1 + pick(int(name.size()) - from));
            if (pick(4) == 0)
                fragment = pick(2) ? fragment.toLower() : u' ' + fragment;
            window->type(fragment);
        } else if (kind < 75) {
            window->type(characters(pick(12), u' ', u'~')); // printable ASCII, empty included
        } else if (kind < 83) {
            const char16_t ranges[][2] = {
                {0xa0, 0xff}, {0x300, 0x36f}, {0x590, 0x6ff}, {0x200b, 0x202e}, {0x4e00, 0x4eff}};
            const auto &range = ranges[pick(5)];
            window->type(characters(1 + pick(6), range[0], range[1]));
        } else if (kind < 90) {
            paste(characters(1 + pick(8), 0x01, 0x1f) + counties[pick(int(counties.size()))].left(pick(12)));
        } else if (kind < 92) {
            paste(QString(pick(max + 100), QChar(char16_t(u'A' + pick(26)))));
        } else if (kind < 95) {
            window->type(QString());
        } else {
            QTest::keyClick(window->entry(), Qt::Key_Backspace);
        }
        QCoreApplication::processEvents(); // as the event loop does between a person's actions
        if (step == 1000)
            warm_kib = resident_kib();
    }
    const long growth_kib = resident_kib() - warm_kib;
    qInfo("seed %llu: %d actions, %d presses checked; resident memory grew %ld KiB after step 1000", seed, actions,
          presses, growth_kib);
    QVERIFY(presses > actions / 4);
    if (!under_asan)
        QVERIFY2(growth_kib < 4 * 1024, "resident memory grew by 4 MiB or more");
}

// The overview and the comparison window side by side, a random action in one
// of them at a time: a measure chosen (with the mouse's choice or the keyboard's,
// which steps over the headings), the table sorted, a row selected and chosen, a
// county clicked on the map or a point on the plot. After each the figures,
// ranks, correlation and selections are compared with the measure model.
void TestRobustness::randomOverviewAndCompareRun()
{
    const quint64 seed = run_seed();
    const int actions = run_length("VELTRANE_VIEW_ACTIONS", 400);
    std::mt19937_64 random(seed);
    const auto pick = [&](int below) { return int(random() % quint64(below)); };

    const MeasureModel model;
    // Both opened from the window, as a person opens them, so that a county
    // chosen in either is looked up by the window's own code.
    window->app.show_overview({});
    window->app.show_compare();
    const OverviewParts overview{window->root.findChild<OverviewWindow *>()};
    const CompareParts compare{window->root.findChild<CompareWindow *>()};
    QVERIFY(overview.window && compare.window);
    QueryModel cells;
    int shown_button = 5; // the panel a look-up on a measure no panel holds shows: households until one is shown
    int looked_up = 0;
    QComboBox *chooser = overview.chooser();
    QComboBox *release_chooser = overview.release_chooser();
    const QAbstractItemModel *figures = overview.table()->model();
    const QAbstractItemModel *pairs = compare.table()->model();
    const auto compare_choosers = compare.measure_choosers();

    // The chooser lists one row per group under headings that cannot be
    // chosen: first all, white, black and other-races households, the race
    // groups' shares (the table's own for 2013–2017) and the Hispanic or
    // Latino households' and homeowners' shares of the release chosen beside
    // it, then the other measures in order, of the changes those between the
    // pair of releases chosen.
    std::size_t release = release_count - 1;
    std::size_t pair_of_releases = 3; // 2005–2009 to 2013–2017
    const auto table_column = [](const Measure &measure) -> std::optional<std::size_t> {
        const std::optional<std::size_t> column = measure.table_column();
        return column && *column <= 3 ? column : std::nullopt;
    };
    // The release of a count or a share of one; the table's are 2013–2017's.
    const auto of_release = [&](const Measure &measure) -> std::optional<std::size_t> {
        if (const auto *counted = std::get_if<HouseholdsInRelease>(&measure.source))
            return counted->release;
        if (const auto *share = std::get_if<ShareInRelease>(&measure.source))
            return share->release;
        if (const auto *tenure = std::get_if<TenureInRelease>(&measure.source))
            return tenure->release;
        if (table_column(measure) || std::holds_alternative<HouseholdShare>(measure.source))
            return release_count - 1;
        return std::nullopt;
    };
    const auto of_pair = [](const Measure &measure) -> std::optional<std::size_t> {
        if (const auto *change = std::get_if<ChangeBetweenReleases>(&measure.source))
            return change->pair;
        return std::nullopt;
    };
    // A count (0) or a share (1) of a group, for a measure of a release.
    const auto slot = [&](const Measure &measure) -> std::pair<int, HouseholdGroup> {
        if (const auto *counted = std::get_if<HouseholdsInRelease>(&measure.source))
            return {0, counted->group};
        if (const auto *share = std::get_if<ShareInRelease>(&measure.source))
            return {1, share->group};
        if (const auto *share = std::get_if<HouseholdShare>(&measure.source))
            return {1, HouseholdGroup(share->race)};
        return {0, HouseholdGroup(*table_column(measure) - 1)};
    };
    // The measure of a slot in a release.
    const auto in_slot = [&](std::pair<int, HouseholdGroup> wanted, std::size_t other) {
        for (std::size_t candidate = 0; candidate < measures.size(); ++candidate) {
            const Measure &measure = measures.at(candidate);
            if (of_release(measure) == other && slot(measure) == wanted)
                return candidate;
        }
        qFatal("no measure of a release's slot");
    };
    // A tenure share of a release.
    const auto in_tenure = [&](TenureFigure figure, std::size_t other) {
        for (std::size_t candidate = 0; candidate < measures.size(); ++candidate) {
            const auto *tenure = std::get_if<TenureInRelease>(&measures.at(candidate).source);
            if (tenure != nullptr && tenure->release == other && tenure->figure == figure)
                return candidate;
        }
        qFatal("no tenure share of a release");
    };
    const auto listed = [&] {
        std::vector<std::size_t> indices;
        for (const HouseholdGroup group :
             {HouseholdGroup::all, HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other})
            indices.push_back(in_slot({0, group}, release));
        for (const HouseholdGroup group : {HouseholdGroup::white, HouseholdGroup::black, HouseholdGroup::other})
            indices.push_back(in_slot({1, group}, release));
        for (const TenureFigure figure : {TenureFigure::hispanic, TenureFigure::owners, TenureFigure::black_owners})
            indices.push_back(in_tenure(figure, release));
        for (std::size_t index = 0; index < measures.size(); ++index) {
            const Measure &measure = measures.at(index);
            if (!of_release(measure) && of_pair(measure).value_or(pair_of_releases) == pair_of_releases)
                indices.push_back(index);
        }
        return indices;
    };
    // The same measure in another release, or between another pair: the same kind of the same group.
    const auto in_release = [&](std::size_t index, std::size_t other) {
        if (const auto *tenure = std::get_if<TenureInRelease>(&measures.at(index).source))
            return in_tenure(tenure->figure, other);
        return of_release(measures.at(index)) ? in_slot(slot(measures.at(index)), other) : index;
    };
    const auto in_pair = [&](std::size_t index, std::size_t other) {
        const auto *change = std::get_if<ChangeBetweenReleases>(&measures.at(index).source);
        if (change == nullptr)
            return index;
        return std::size_t(std::ranges::find(measures, Measure{ChangeBetweenReleases{other, change->group}}) -
                           measures.begin());
    };
    QComboBox *from_chooser = overview.from_chooser();
    QComboBox *to_chooser = overview.to_chooser();
    // Picks a pair of releases with From and To, as a person does.
    const auto choose_pair = [&](std::size_t other) {
        const ReleasePair &releases = release_pairs.at(other);
        from_chooser->setCurrentIndex(from_chooser->findText(release_span(releases.earlier)));
        to_chooser->setCurrentIndex(to_chooser->findText(release_span(releases.later)));
        pair_of_releases = other;
    };
    const auto *chooser_items = qobject_cast<const QStandardItemModel *>(chooser->model());
    QVERIFY(chooser_items);
    std::vector<int> measure_rows;
    for (int row = 0; row < chooser->count(); ++row) {
        if (chooser_items->item(row)->isEnabled())
            measure_rows.push_back(row);
    }
    QCOMPARE(measure_rows.size(), listed().size());
    const auto place_at_row = [&](int row) {
        return std::size_t(std::ranges::lower_bound(measure_rows, row) - measure_rows.begin());
    };

    std::size_t shown = 0;       // the overview's measure, an index into measures
    std::size_t shown_place = 0; // its place among the measures listed
    std::array<std::size_t, 2> pair{};
    MeasureModel::Values shown_values{};
    std::array<MeasureModel::Values, 2> pair_values{};
    int figures_checked = 0;
    int points_clicked = 0;

    // Every county's figure and rank in the overview's table; empty when they agree.
    const auto overview_disagreement = [&](const std::vector<std::size_t> &counties) -> QString {
        const Measure &measure = measures.at(shown);
        for (const std::size_t county : counties) {
            const int row = row_named(*figures, model.short_name(county));
            if (row < 0)
                return QStringLiteral("no row for %1").arg(model.short_name(county));
            // The figure on the first line, a note on too few households or bounds under it.
            const QString figure =
                figures->index(row, CountyFiguresModel::figure_column).data().toString().section(u'\n', 0, 0);
            const std::optional<int> rank = MeasureModel::rank(shown_values, county);
            const QString rank_text = rank ? QString::number(*rank) : QStringLiteral("none");
            const QString shown_rank = figures->index(row, CountyFiguresModel::rank_column).data().toString();
            const QString misread = model.misread(measure, county, figure);
            if (!misread.isEmpty() || shown_rank != rank_text) {
                return QStringLiteral("%1 on \"%2\" shows \"%3\" (%4), rank %5; expected rank %6")
                    .arg(model.short_name(county), measure_title(measure), figure, misread, shown_rank, rank_text);
            }
            ++figures_checked;
        }
        return {};
    };
    // The correlation line, which counties are drawn, and a few rows of the pair table.
    const auto compare_disagreement = [&](const std::vector<std::size_t> &counties) -> QString {
        const QString line = compare.correlation_label()->text();
        if (const QString misread = misread_correlation(line, rank_correlation(pair_values[0], pair_values[1]));
            !misread.isEmpty())
            return QStringLiteral("the line says \"%1\": %2").arg(line, misread);
        for (std::size_t county = 0; county < county_count; ++county) {
            const bool drawn = compare.plot()->point_of(county).has_value();
            if (drawn != (pair_values[0].at(county) && pair_values[1].at(county)))
                return QStringLiteral("%1 is %2drawn").arg(model.short_name(county), drawn ? QString() : u"not "_qs);
        }
        for (const std::size_t county : counties) {
            const int row = row_named(*pairs, model.short_name(county));
            if (row < 0)
                return QStringLiteral("no row for %1").arg(model.short_name(county));
            for (std::size_t side = 0; side < 2; ++side) {
                const int column = side == 0 ? PairModel::across_column : PairModel::up_column;
                const std::optional<int> rank = MeasureModel::rank(pair_values.at(side), county);
                const QString figure = pairs->index(row, column).data().toString();
                const QString misread = model.misread(measures.at(pair.at(side)), county, figure);
                if (!misread.isEmpty())
                    return QStringLiteral("%1, column %2 shows \"%3\": %4")
                        .arg(model.short_name(county))
                        .arg(column)
                        .arg(figure, misread);
                const QString rank_text = rank ? QString::number(*rank) : QStringLiteral("none");
                const QString shown_rank = pairs->index(row, column + 1).data().toString();
                if (shown_rank != rank_text)
                    return QStringLiteral("%1, column %2 shows rank %3, expected %4")
                        .arg(model.short_name(county))
                        .arg(column + 1)
                        .arg(shown_rank, rank_text);
            }
            ++figures_checked;
        }
        return {};
    };
    // The panel that a county chosen in the overview is looked up on: that of
    // the measure's figure, or the one the window shows now.
    const auto button_for = [&](const Measure &measure) {
        if (measure.kind() != MeasureKind::figure)
            return shown_button;
        const std::size_t column = measure.table_column().value();
        return column <= 3 ? 5 : column <= 27 ? 9 : column <= 39 ? 13 : 17;
    };
    // A chosen county is found by the entry's new text and shown on the
    // button's panel, every cell as the model predicts; the window says where
    // a measure no panel holds is. Empty when all agree.
    const QString unchosen = QStringLiteral("(none chosen)");
    const auto look_up_disagreement = [&](std::size_t county, int button, const QString &elsewhere) -> QString {
        const QString typed = window->entry()->text();
        const QStringList names = cells.county_names();
        const auto found = std::ranges::find_if(names, [&](const QString &name) { return name.contains(typed); });
        if (typed == unchosen || found == names.end() || found - names.begin() != qsizetype(county))
            return QStringLiteral("choosing %1 left \"%2\" in the entry").arg(model.short_name(county), typed);
        cells.press(button, typed);
        shown_button = button;
        ++looked_up;
        window->entry()->setText(unchosen);
        if (!elsewhere.isEmpty() && !window->status()->message().contains(elsewhere))
            return QStringLiteral("the status says \"%1\", not where \"%2\" is")
                .arg(window->status()->message(), elsewhere);
        return disagreement(cells);
    };
    std::set<MeasureKind> kinds_looked_up;
    const auto overview_look_up_disagreement = [&](std::size_t county) {
        const Measure &measure = measures.at(shown);
        kinds_looked_up.insert(measure.kind());
        return look_up_disagreement(county, button_for(measure),
                                    measure.kind() == MeasureKind::figure ? QString() : measure_title(measure));
    };
    window->entry()->setText(unchosen);
    const auto random_counties = [&](int count) {
        std::vector<std::size_t> counties;
        for (int i = 0; i < count; ++i)
            counties.push_back(std::size_t(pick(int(county_count))));
        return counties;
    };
    std::vector<std::size_t> every_county(county_count);
    for (std::size_t county = 0; county < county_count; ++county)
        every_county.at(county) = county;

    const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    // Where a key moves in a list of so many: a step, or to either end.
    const auto moved = [](std::size_t at, std::size_t count, int key) {
        if (key == Qt::Key_Down || key == Qt::Key_PageDown)
            return std::min(at + 1, count - 1);
        if (key == Qt::Key_Up || key == Qt::Key_PageUp)
            return at == 0 ? 0 : at - 1;
        return key == Qt::Key_Home ? std::size_t(0) : count - 1;
    };
    const auto choose_release = [&](std::size_t other) {
        release = other;
        shown = in_release(shown, release);
    };
    const auto choose_other_pair = [&](std::size_t other) {
        choose_pair(other);
        shown = in_pair(shown, other);
    };
    int next_kind = 0;
    // Chooses a measure one of several ways; true when it picked its kind first.
    const auto choose_overview_measure = [&] {
        const int way = pick(5);
        if (way == 0) {
            // A row picked in the list; a heading cannot be, so the measure after it stands for it.
            const int row = measure_rows.at(place_at_row(pick(chooser->count())));
            chooser->setCurrentIndex(row);
            shown_place = place_at_row(row);
        } else if (way == 1) {
            // A measure of each kind in turn, so that the few of a kind (hours
            // per household, indicators, changes between releases) are shown as
            // often as the table's figures; one of another release is its
            // release's measure in the list, then its release beside it.
            const auto kind = MeasureKind(next_kind);
            next_kind = (next_kind + 1) % 8;
            std::vector<std::size_t> of_kind;
            for (std::size_t index = 0; index < measures.size(); ++index) {
                if (measures.at(index).kind() == kind)
                    of_kind.push_back(index);
            }
            const std::size_t wanted = of_kind.at(std::size_t(pick(int(of_kind.size()))));
            const std::vector<std::size_t> now_listed = listed();
            shown_place =
                std::size_t(std::ranges::find(now_listed, in_pair(in_release(wanted, release), pair_of_releases)) -
                            now_listed.begin());
            chooser->setCurrentIndex(measure_rows.at(shown_place));
            if (const std::optional<std::size_t> its_release = of_release(measures.at(wanted))) {
                release_chooser->setCurrentIndex(int(*its_release));
                release = *its_release;
            }
            if (const std::optional<std::size_t> its_pair = of_pair(measures.at(wanted)))
                choose_pair(*its_pair);
            shown = listed().at(shown_place);
            return true;
        } else if (way == 2 && of_pair(measures.at(shown)) && from_chooser->isEnabled()) {
            // Another pair of releases beside a change.
            choose_other_pair(std::size_t(pick(int(release_pair_count))));
            return false;
        } else if (way == 2 && of_release(measures.at(shown)) && release_chooser->isEnabled()) {
            // Another release beside a measure of one, with the keyboard or the mouse.
            if (pick(2) == 0) {
                const int key = keys[pick(6)];
                QTest::keyClick(release_chooser, Qt::Key(key));
                choose_release(moved(release, release_count, key));
            } else {
                const auto other = std::size_t(pick(int(release_count)));
                release_chooser->setCurrentIndex(int(other));
                choose_release(other);
            }
            return false;
        } else {
            const int key = keys[pick(6)];
            QTest::keyClick(chooser, Qt::Key(key));
            shown_place = moved(shown_place, measure_rows.size(), key);
        }
        shown = listed().at(shown_place);
        return false;
    };
    const auto show_random_pair = [&] {
        const int way = pick(3);
        if (way == 0) {
            pair = {std::size_t(pick(int(measures.size()))), std::size_t(pick(int(measures.size())))};
            compare.window->show_pair(pair[0], pair[1]);
        } else {
            // Picked in a chooser, whose rows are the measures' under headings: one it lists now.
            const std::size_t side = std::size_t(way - 1);
            QComboBox *side_chooser = compare_choosers.at(qsizetype(side));
            int row = pick(side_chooser->count());
            while (!side_chooser->itemData(row).isValid())
                row = (row + 1) % side_chooser->count();
            pair.at(side) = std::size_t(side_chooser->itemData(row).toULongLong());
            side_chooser->setCurrentIndex(row);
        }
        for (std::size_t side = 0; side < 2; ++side)
            pair_values.at(side) = model.values(measures.at(pair.at(side)));
    };

    chooser->setCurrentIndex(measure_rows.front());
    shown = listed().front();
    shown_values = model.values(measures.at(shown));
    compare.window->show_pair(0, 0);
    show_random_pair();
    QCoreApplication::processEvents();
    const QString at_start = overview_disagreement(every_county) + compare_disagreement(every_county);
    QVERIFY2(at_start.isEmpty(), qPrintable(QStringLiteral("seed %1, at the start: %2").arg(seed).arg(at_start)));

    for (int step = 0; step < actions; ++step) {
        const QString where = QStringLiteral("seed %1, view step %2, overview on %3, compare on %4 against %5: ")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(shown)
                                  .arg(pair[0])
                                  .arg(pair[1]);
        const int kind = pick(100);
        QString why;
        if (kind < 20) {
            const bool by_kind = choose_overview_measure();
            shown_values = model.values(measures.at(shown));
            QCoreApplication::processEvents();
            why = overview_disagreement(every_county);
            // The release beside the measure is there to choose for a count or share of one release
            // only, From and To for a change only.
            if (why.isEmpty() && release_chooser->isEnabled() != of_release(measures.at(shown)).has_value())
                why = release_chooser->isEnabled() ? QStringLiteral("the release chooser is enabled")
                                                   : QStringLiteral("the release chooser is disabled");
            if (why.isEmpty() && from_chooser->isEnabled() != of_pair(measures.at(shown)).has_value())
                why =
                    from_chooser->isEnabled() ? QStringLiteral("From is enabled") : QStringLiteral("From is disabled");
            // A measure picked by its kind has a county looked up on it at once, so that every kind has.
            if (why.isEmpty() && by_kind) {
                const auto county = std::size_t(pick(int(county_count)));
                overview.click_county(county);
                why = overview_look_up_disagreement(county);
            }
        } else if (kind < 28) {
            const int column = pick(CountyFiguresModel::column_total);
            overview.table()->sortByColumn(column, pick(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
            why = overview_disagreement(random_counties(4));
        } else if (kind < 45) {
            // A row clicked in the table selects its county on the map; Return or a double click chooses it.
            CountyTableView *table = overview.table();
            const QModelIndex index = figures->index(pick(int(county_count)), pick(CountyFiguresModel::column_total));
            table->scrollTo(index);
            const QPoint at = table->visualRect(index).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            const qsizetype county = model.index_of_short(figures->index(index.row(), 0).data().toString());
            const int how = pick(3);
            if (how == 0)
                QTest::keyClick(table, Qt::Key_Return);
            else if (how == 1)
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
            if (county < 0)
                why = QStringLiteral("a row names no county");
            else if (overview.map()->selected() != std::size_t(county))
                why = QStringLiteral("the map does not select %1").arg(model.short_name(std::size_t(county)));
            else if (how < 2)
                why = overview_look_up_disagreement(std::size_t(county));
            else if (window->entry()->text() != unchosen)
                why = QStringLiteral("a single click looked a county up");
        } else if (kind < 50) {
            // A county clicked on the map selects its row and looks it up.
            const auto county = std::size_t(pick(int(county_count)));
            overview.click_county(county);
            if (selected_name(*overview.table()) != model.short_name(county))
                why = QStringLiteral("the table selects \"%1\"").arg(selected_name(*overview.table()));
            else
                why = overview_look_up_disagreement(county);
        } else if (kind < 75) {
            show_random_pair();
            QCoreApplication::processEvents();
            why = compare_disagreement(random_counties(4));
        } else {
            // A point clicked, one not drawn on or beside another, selects its county and looks it up.
            std::vector<std::size_t> drawn;
            for (std::size_t county = 0; county < county_count; ++county) {
                if (pair_values[0].at(county) && pair_values[1].at(county))
                    drawn.push_back(county);
            }
            std::optional<std::size_t> clicked;
            for (int tries = 0; tries < 8 && !drawn.empty() && !clicked; ++tries) {
                const std::size_t county = drawn.at(std::size_t(pick(int(drawn.size()))));
                const QPointF at = compare.plot()->point_of(county).value_or(QPointF(-100, -100));
                const bool apart = std::ranges::none_of(drawn, [&](std::size_t other) {
                    const std::optional<QPointF> there = compare.plot()->point_of(other);
                    return other != county && there && QLineF(*there, at).length() < 3;
                });
                if (apart)
                    clicked = county;
            }
            if (clicked) {
                QTest::mouseClick(compare.plot(), Qt::LeftButton, {}, compare.point_of(*clicked));
                ++points_clicked;
                if (compare.plot()->selected() != clicked)
                    why = QStringLiteral("the plot does not select %1").arg(model.short_name(*clicked));
                else if (selected_name(*compare.table()) != model.short_name(*clicked))
                    why = QStringLiteral("the table selects \"%1\"").arg(selected_name(*compare.table()));
                else // as its households
                    why = look_up_disagreement(*clicked, 5, QString());
            }
        }
        QVERIFY2(why.isEmpty(), qPrintable(where + why));
        QCoreApplication::processEvents();
    }
    qInfo("seed %llu: %d overview and comparison actions, %d figures, %d look-ups and %d points checked", seed, actions,
          figures_checked, looked_up, points_clicked);
    QVERIFY(figures_checked > actions);
    QVERIFY(looked_up > actions / 10);
    // Under every kind of measure: figures, shares, hours per household, indicators, and the releases'
    // households, shares, changes and tenure shares.
    if (actions >= 400)
        QCOMPARE(kinds_looked_up.size(), std::size_t(8));
    if (actions >= 100) // a short run may draw no point to click
        QVERIFY(points_clicked > actions / 10);
}

// The trends window beside the window, a random action at a time: a county
// typed into its own entry (a fragment, loosely spelt, or nothing), a look-up
// in the window, the index form switched, the highlighted release moved with
// the chart's keys or a row clicked in the table, the table copied. After
// each, what it shows is compared with a model: the county the first county
// name holding the text exactly (or Illinois), figures from the release file.
void TestRobustness::randomTrendsRun()
{
    const quint64 seed = run_seed();
    const int actions = run_length("VELTRANE_VIEW_ACTIONS", 400);
    std::mt19937_64 random(seed);
    const auto pick = [&](int below) { return int(random() % quint64(below)); };

    const ReleaseFile file;
    const QStringList counties = QueryModel().county_names();
    window->app.show_trends({});
    const TrendsParts trends{window->root.findChild<TrendsWindow *>()};
    QVERIFY(trends.window);
    QVERIFY(QTest::qWaitForWindowExposed(trends.window));
    TrendChart *chart = trends.chart();
    QTableView *table = trends.table();

    std::optional<int> county; // shown: an index into counties, none for Illinois
    bool index_form = false;
    std::size_t pair_of_releases = 3; // the change shown: 2005–2009 to 2013–2017
    std::optional<int> highlighted;
    int found = 0;
    int not_found = 0;
    int copies = 0;
    const auto find = [&](const QString &typed) -> std::optional<int> {
        for (int i = 0; i < counties.size(); ++i) {
            if (counties.at(i).contains(typed))
                return i;
        }
        return std::nullopt;
    };
    const auto fragment = [&] {
        const QString &name = counties.at(pick(int(counties.size())));
        const int from = pick(int(name.size()));
        QString text = name.mid(from, 1 + pick(int(name.size()) - from));
        const int how = pick(6);
        return how == 0 ? text.toLower() : how == 1 ? QString() : how == 2 ? u"x"_qs + text : text;
    };
    // What the window shows against the model; empty when they agree.
    const auto disagreement = [&]() -> QString {
        // As indexes, -1 for Illinois: GCC takes a comparison of two optionals for a read of an unset one.
        const auto index_of = [](TrendSubject subject) { return subject ? int(*subject) : -1; };
        const int expected = county.value_or(-1);
        if (index_of(trends.window->subject()) != expected || index_of(chart->subject()) != expected)
            return u"shows %1, expected %2"_qs.arg(index_of(trends.window->subject())).arg(expected);
        if (chart->index_form() != index_form)
            return u"index form %1"_qs.arg(chart->index_form());
        const std::optional<int> shown_release =
            chart->highlighted() ? std::optional<int>(int(*chart->highlighted())) : std::nullopt;
        if (shown_release != highlighted)
            return u"highlights %1, expected %2"_qs.arg(shown_release.value_or(-1)).arg(highlighted.value_or(-1));
        for (int check = 0; check < 3; ++check) {
            const int release = pick(ReleaseFile::releases);
            const int group = pick(4);
            const ReleaseFigure figure =
                county ? file.figure(counties.at(*county), release, group) : file.illinois(release, group);
            const int column = TrendModel::figure_column(trend_groups.at(std::size_t(group)));
            // In index form, the figure against the group's first release, = 100.
            const ReleaseFigure base = county ? file.figure(counties.at(*county), 0, group) : file.illinois(0, group);
            const QString expected_figure =
                !index_form ? ReleaseFile::grouped(figure.count)
                : base.count > 0
                    ? QLocale(QLocale::English).toString(100.0 * double(figure.count) / double(base.count), 'f', 2)
                    : u"NA"_qs;
            if (trends.text(release, column) != expected_figure ||
                trends.text(release, column + 1) != ReleaseFile::origin_words(figure))
                return u"release %1, group %2 shows %3 (%4)"_qs.arg(release).arg(group).arg(
                    trends.text(release, column), trends.text(release, column + 1));
        }
        // The change between the pair chosen, its rate read back against the file's figures.
        const ReleasePair &releases = release_pairs.at(pair_of_releases);
        const int group = pick(4);
        const auto end = [&](std::size_t release) {
            return county ? file.figure(counties.at(*county), int(release), group) : file.illinois(int(release), group);
        };
        const double rate = ReleaseFile::rate(end(releases.earlier).count, end(releases.later).count,
                                              double(releases.later - releases.earlier));
        const QString shown =
            trends.text(TrendModel::change_row, TrendModel::figure_column(trend_groups.at(std::size_t(group))));
        const bool agrees = std::isnan(rate)
                                ? shown == u"NA"_qs
                                : std::abs(shown.section(u'\n', 0, 0).replace(u'−', u'-').remove(u'+').toDouble() -
                                           rate) <= 0.00005 + 1e-12;
        if (!agrees)
            return u"the change %1, group %2, shows %3 for %4"_qs.arg(pair_of_releases).arg(group).arg(shown).arg(rate);
        return {};
    };

    for (int step = 0; step < actions; ++step) {
        const int kind = pick(100);
        if (kind < 30) {
            const QString typed = fragment();
            trends.entry()->setFocus();
            QTest::keyClick(trends.entry(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(trends.entry(), Qt::Key_Delete);
            QTest::keyClicks(trends.entry(), typed);
            if (QWidget *suggestions = QApplication::activePopupWidget())
                suggestions->close();
            QTest::keyClick(trends.entry(), Qt::Key_Return);
            QCoreApplication::processEvents(); // the look-up waits for a pick from the suggestions
            const std::optional<int> match = typed.isEmpty() ? std::nullopt : find(typed);
            if (typed.isEmpty() || match) {
                county = match;
                ++found;
            } else {
                ++not_found;
                if (!trends.status()->text().startsWith(u"No county name contains"))
                    QFAIL(qPrintable(u"seed %1, step %2: \"%3\" found nothing, and the status says \"%4\""_qs.arg(seed)
                                         .arg(step)
                                         .arg(typed, trends.status()->text())));
            }
        } else if (kind < 45) {
            const QString typed = fragment();
            window->type(typed);
            window->press(buttons[pick(4)]);
            // A person's click on the button would have closed the suggestions.
            if (QWidget *suggestions = QApplication::activePopupWidget())
                suggestions->close();
            if (const std::optional<int> match = find(typed))
                county = match;
        } else if (kind < 52) {
            trends.index_switch()->click();
            index_form = !index_form;
        } else if (kind < 58) {
            // Another pair of releases for the change, picked with From and To.
            pair_of_releases = std::size_t(pick(int(release_pair_count)));
            const ReleasePair &releases = release_pairs.at(pair_of_releases);
            trends.choose_change(file.span(int(releases.earlier)), file.span(int(releases.later)));
        } else if (kind < 75) {
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[pick(4)];
            chart->setFocus();
            QTest::keyClick(chart, key);
            const int last = ReleaseFile::releases - 1;
            if (key == Qt::Key_Home || key == Qt::Key_End)
                highlighted = key == Qt::Key_Home ? 0 : last;
            else if (key == Qt::Key_Right)
                highlighted = highlighted ? std::min(*highlighted + 1, last) : 0;
            else
                highlighted = highlighted ? std::max(*highlighted - 1, 0) : last;
        } else if (kind < 90) {
            const int row = pick(TrendModel::row_total);
            const QModelIndex index = table->model()->index(row, pick(TrendModel::column_total));
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
            highlighted = row < ReleaseFile::releases ? std::optional<int>(row) : std::nullopt;
        } else {
            // Ctrl+C is the window's: a person copies with it active.
            QApplication::setActiveWindow(trends.window);
            chart->setFocus();
            QApplication::clipboard()->clear();
            QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
            const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
            const QString area = county ? counties.at(*county) : u"Illinois"_qs;
            // The nine releases and the ten pairs' changes, each block under its header.
            if (lines.size() != 1 + 9 + 1 + 10 || !lines.at(1).startsWith(area + u'\t'))
                QFAIL(qPrintable(
                    u"seed %1, step %2: the copy starts \"%3\""_qs.arg(seed).arg(step).arg(lines.value(1).left(60))));
            ++copies;
        }
        QCoreApplication::processEvents();
        const QString why = disagreement();
        QVERIFY2(why.isEmpty(), qPrintable(u"seed %1, trends step %2: %3"_qs.arg(seed).arg(step).arg(why)));
    }
    qInfo("seed %llu: %d trends actions, %d found, %d not found, %d copies", seed, actions, found, not_found, copies);
    if (actions >= 100) {
        QVERIFY(found > actions / 20);
        QVERIFY(not_found > 0);
        QVERIFY(copies > 0);
    }
}

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
