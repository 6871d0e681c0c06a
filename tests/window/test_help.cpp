// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Help around the window: reached from its menu bar or with F1, made when
// first asked for, readable from the keyboard, and saying of the figures what
// the data document measures.
#include "basis_words.h"
#include "correlation_words.h"
#include "figure_relations.h"
#include "figure_words.h"
#include "help_texts.h"
#include "measure_correlation.h"
#include "measure_groups.h"
#include "measure_words.h"
#include "modelled_basis.h"
#include "rank_correlation.h"
#include "rho_read.h"
#include "rho_words.h"
#include "social_capital.h"
#include "window_fixture.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

#include <memory>

namespace {

QString source_file(const char *path)
{
    QFile file(QStringLiteral(VELTRANE_DATA_DIR "/../") + QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return QString::fromUtf8(file.readAll());
}

QString plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }
    void helpMenu();
    void menuBarOverflowIconWhenDrawn();
    void f1OpensTheFiguresHelpOnce();
    void figuresHelpReadsByCaret();
    void figuresHelpSaysWhatTheDataDocumentMeasures();
    void figuresHelpRatesAreTheRelations_data();
    void figuresHelpRatesAreTheRelations();
    void aboutNamesVersionLicenceAndSources();
    void helpAndAboutNameEverySource_data();
    void helpAndAboutNameEverySource();
    void sourcesNameEveryIndicatorsSource();
    void noTextSaysHouseholdsSpend_data();
    void noTextSaysHouseholdsSpend();
    void dataDocumentIsFoundFromSourceAndInstall();
    void figuresHelpSaysWhatTheMoneyRateIs();
    void figuresHelpCitesTheCorrelations_data();
    void figuresHelpCitesTheCorrelations();
    void figuresHelpSaysHowTheCorrelationsAreMade();
    void socialCapitalDocumentCitesTheProgramsCorrelations();
    void helpSaysWhatTheCountyIndicesAre();

private:
    QDialog *figures_help() const { return window->root.findChild<QDialog *>(); }

    std::unique_ptr<WindowFixture> window;
};

void TestHelp::helpMenu()
{
    const auto *bar = window->root.findChild<QMenuBar *>();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    const auto menus = bar->actions();
    const auto help = std::ranges::find(menus, u"&Help"_qs, &QAction::text);
    QVERIFY(help != menus.end());
    QStringList items;
    QList<QKeySequence> keys;
    for (const QAction *item : (*help)->menu()->actions()) {
        items << item->text();
        keys << item->shortcut();
    }
    QCOMPARE(items, (QStringList{u"About the &Figures"_qs, u"&About Veltrane"_qs}));
    QCOMPARE(keys.front(), QKeySequence(Qt::Key_F1));
}

// The menu bar's overflow button is never shown with two menus, so its icon
// is read only when drawn; drawn, it is the style's own.
void TestHelp::menuBarOverflowIconWhenDrawn()
{
    const auto *bar = window->root.findChild<QMenuBar *>();
    const auto *overflow = bar->findChild<QToolButton *>();
    QVERIFY(overflow);
    QVERIFY(!overflow->isVisible());
    const QImage drawn = overflow->icon().pixmap(16).toImage();
    QVERIFY(!drawn.isNull());
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    const QImage expected =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

void TestHelp::f1OpensTheFiguresHelpOnce()
{
    QCOMPARE(figures_help(), nullptr); // nothing made at start
    QTest::keyClick(window->entry(), Qt::Key_F1);
    QDialog *help = figures_help();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), u"About the Figures"_qs);
    QCOMPARE(window->entry()->text(), u"County"_qs); // the key went to no one else

    help->close();
    QTest::keyClick(window->entry(), Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(window->root.findChildren<QDialog *>().size(), 1); // the same window again
}

void TestHelp::figuresHelpReadsByCaret()
{
    QTest::keyClick(window->entry(), Qt::Key_F1);
    auto *text = figures_help()->findChild<QTextBrowser *>();
    QVERIFY(text);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->textCursor().position(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().position() > 0);
    QCOMPARE(text->accessibleName(), u"About the Figures"_qs);
}

// The help's figures for the estimates are those the data document reports.
void TestHelp::figuresHelpSaysWhatTheDataDocumentMeasures()
{
    const QString data = source_file("docs/data.md");
    const QRegularExpression measured(
        u"Targets met: white 2013–2017 ([0-9.]+) %.*other 2013–2017 ([0-9.]+) %.*white 2008–2012 ([0-9.]+) %.*"
        "other 2008–2012 ([0-9.]+) %"_qs);
    const QRegularExpressionMatch found = measured.match(data);
    QVERIFY2(found.hasMatch(), "docs/data.md reports no validation");
    const auto one_decimal = [&found](int i) { return QString::number(found.captured(i).toDouble(), 'f', 1); };
    const QString help = plain(figures_help_html());
    const QString said = u"off by a median of %1 % (white) and %2 % (other races) in 2013–2017, and %3 % and %4 % in "
                         "2008–2012"_qs.arg(found.captured(1), one_decimal(2), found.captured(3), one_decimal(4));
    QVERIFY2(help.contains(said), qPrintable(said));

    const QRegularExpression real(u"real, split by a source, for ([0-9]+) counties in 2013–2017 \\(([0-9]+) % of "
                                  "the state's households\\) and ([0-9]+) in 2008–2012"_qs);
    const QRegularExpressionMatch counted = real.match(data);
    QVERIFY(counted.hasMatch());
    QVERIFY(help.contains(
        u"Counted for %1 counties in 2013–2017 (%2 % of the state's households) and %3 in 2008–2012"_qs.arg(
            counted.captured(1), counted.captured(2), counted.captured(3))));
}

void TestHelp::figuresHelpRatesAreTheRelations_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<HoursPerHousehold>("rates");
    QTest::newRow("2013–2017") << u"2013–2017"_qs << hours_per_household;
    QTest::newRow("2008–2012") << u"2008–2012"_qs << earlier_hours_per_household;
}

// Each period's table, as a reader sees it, states the rates the table's
// figures are made with: a decimal to two places and the exact fraction.
void TestHelp::figuresHelpRatesAreTheRelations()
{
    QFETCH(QString, period);
    QFETCH(HoursPerHousehold, rates);
    QTextDocument help;
    help.setHtml(figures_help_html());
    // The tables in the order shown, each with the caption above it.
    QList<const QTextTable *> tables;
    for (const QTextFrame *frame : help.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<const QTextTable *>(frame);
        const QString caption = help.findBlock(frame->firstPosition() - 1).text();
        if (table != nullptr && caption.startsWith(u"Hours per household, "_qs + period))
            tables << table;
    }
    QCOMPARE(tables.size(), 1);
    const QTextTable &table = *tables.front();
    const auto cell = [&table](int row, int column) {
        return table.cellAt(row, column).firstCursorPosition().block().text();
    };
    QCOMPARE(table.rows(), 4);
    QCOMPARE(table.columns(), 4);
    QCOMPARE((QStringList{cell(0, 1), cell(0, 2), cell(0, 3)}),
             (QStringList{u"Socializing"_qs, u"Volunteering"_qs, u"Civic obligations"_qs}));
    const QStringList races{u"White households"_qs, u"Black households"_qs, u"Other-races households"_qs};
    // "98 minutes (1.63 hours, 49/30)": whole minutes as the survey reports time, then hours.
    const QRegularExpression stated(u"^([0-9]+) minutes \\(([0-9]+\\.[0-9]{2}) hours, ([0-9]+)/([0-9]+)\\)$"_qs);
    for (int race = 0; race < 3; ++race) {
        QCOMPARE(cell(race + 1, 0), races.at(race));
        for (int activity = 0; activity < 3; ++activity) {
            const Ratio rate = rates.at(std::size_t(race)).at(std::size_t(activity));
            const QString shown = cell(race + 1, activity + 1);
            const QString where = races.at(race) + u", activity "_qs + QString::number(activity + 1) + u": "_qs + shown;
            if (rate.numerator == 0) {
                QVERIFY2(shown == u"0"_qs, qPrintable(where));
                continue;
            }
            const QRegularExpressionMatch parts = stated.match(shown);
            QVERIFY2(parts.hasMatch(), qPrintable(where));
            QVERIFY2(parts.captured(3).toLongLong() == rate.numerator &&
                         parts.captured(4).toLongLong() == rate.denominator,
                     qPrintable(where));
            QVERIFY2(parts.captured(2) == QString::number(rate.value(), 'f', 2), qPrintable(where));
            // Every rate is a whole number of minutes.
            QVERIFY2(rate.numerator * 60 % rate.denominator == 0, qPrintable(where));
            QVERIFY2(parts.captured(1).toLongLong() == rate.numerator * 60 / rate.denominator, qPrintable(where));
        }
    }
}

void TestHelp::figuresHelpCitesTheCorrelations_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<QString>("index");
    for (const char16_t *index : {u"County social capital index", u"Penn State social capital index"}) {
        for (int activity = 0; activity < 3; ++activity) {
            const QString name = QString::fromUtf16(index);
            QTest::addRow("activity %d, %s", activity, qPrintable(name)) << activity << name;
        }
    }
}

// The help cites, for each activity's hours per household, the share it
// follows and each general index, with the index against that share beside
// it: every ρ and interval as worked out here from the measures' figures.
void TestHelp::figuresHelpCitesTheCorrelations()
{
    QFETCH(int, activity);
    QFETCH(QString, index);
    const std::optional<std::size_t> index_found = measure_titled(index);
    if (!index_found)
        QSKIP("no such index among the measures");
    const Measure &measured = measures.at(*index_found);
    const Measure per_household{ModelledHours{std::size_t(activity), Period::years_2013_2017}};
    const std::optional<ModelledBasis> share = modelled_basis(per_household);
    QVERIFY(share);
    const MeasureValues hours = measure_values(per_household);
    const MeasureValues index_values = measure_values(measured);
    const QString help = plain(figures_help_html());
    // Each citation "A against B: ρ = …" in the help, read back against the rank correlation worked out here.
    const auto cites = [&help](const QString &a, const QString &b, const std::optional<RankCorrelation> &correlation) {
        const QString head = a + u" against "_qs + b + u": "_qs;
        const qsizetype at = help.indexOf(head);
        if (at < 0 || !correlation)
            return u"no \"%1\" in the help"_qs.arg(head);
        return misread_rho(help.mid(at + head.size(), 200), *correlation);
    };
    QString misread = cites(measure_title(per_household), basis_title(*share), rank_correlation(hours, share->values));
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
    misread = cites(measure_title(per_household), measure_title(measured), rank_correlation(hours, index_values));
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
    misread = cites(measure_title(measured), basis_title(*share), rank_correlation(index_values, share->values));
    QVERIFY2(misread.isEmpty(), qPrintable(misread));
}

// The help names the interval's method, why it is too narrow, and which
// figures the ρ come from, and no longer speaks of holding the hours against measures.
void TestHelp::figuresHelpSaysHowTheCorrelationsAreMade()
{
    const QString help = plain(figures_help_html());
    QVERIFY(help.contains(u"What the modelled hours can and cannot tell"_qs));
    QVERIFY(help.contains(
        u"approximate 95 % interval: Fisher's z with the Bonett–Wright standard error √((1 + ρ² ⁄ 2) ⁄ (n − 3))"_qs));
    QVERIFY(help.contains(u"Neighbouring counties are alike, so the counties are not independent of one another, "
                          u"and the intervals are too narrow rather than too wide."_qs));
    QVERIFY(help.contains(u"each rounded to whole hours"_qs));
    QVERIFY(help.contains(u"not a measure of time use"_qs));
    QVERIFY(!help.contains(u"hold them against"_qs));
    // Every line of the program's summary is there.
    const CorrelationsSummary summary = correlations_summary();
    const QStringList lines = summary.followed + summary.against_indices + summary.by_size;
    QCOMPARE(summary.followed.size(), 3);
    QVERIFY(!summary.by_size.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(help.contains(line), qPrintable(line));
}

// docs/social_capital.md lists the help's correlations, each as a line of
// its own, so that a change to the figures shows there too.
void TestHelp::socialCapitalDocumentCitesTheProgramsCorrelations()
{
    const QStringList document = source_file("docs/social_capital.md").split(u'\n');
    const CorrelationsSummary summary = correlations_summary();
    for (const QString &line : summary.followed + summary.against_indices + summary.by_size)
        QVERIFY2(document.contains(u"- "_qs + line), qPrintable(line));
    // And names the method of the intervals, with its reference.
    const QString text = document.join(u' ');
    QVERIFY(text.contains(u"√((1 + ρ² ⁄ 2) ⁄ (n − 3)) (Bonett and Wright's standard error"_qs));
    QVERIFY(text.contains(u"Psychometrika, 65(1), 23–28"_qs));
}

// The help says what the county indices are, and how far the two sources
// agree where they carry a like figure; About's sources say it of the votes.
void TestHelp::helpSaysWhatTheCountyIndicesAre()
{
    const QString help = plain(figures_help_html());
    const QString about = plain(about_html());
    QVERIFY(help.contains(u"County indices of social capital"_qs));
    QVERIFY(help.contains(county_indices_definition()));
    QVERIFY(county_indices_definition().contains(u"not measurements of time use"_qs));
    const QStringList agreements = counterparts_summary();
    QCOMPARE(agreements.size(), 2); // the general indices, the voting figures
    for (const QString &line : agreements)
        QVERIFY2(help.contains(line), qPrintable(line));
    // Worked out over the counties, not typed in: the voting figures' rho as the
    // rank correlation of their own figures gives it.
    const std::size_t voting = indicator_of_key("jec_voting").value_or(indicator_count);
    const std::size_t turnout = indicator_of_key("psu_turnout").value_or(indicator_count);
    QVERIFY(voting < indicator_count && turnout < indicator_count);
    const std::optional<RankCorrelation> votes = rank_correlation(indicator_values(voting), indicator_values(turnout));
    QVERIFY(votes);
    const QString misread = misread_rho(agreements.at(1), *votes);
    QVERIFY2(misread.isEmpty(), qPrintable(agreements.at(1) + u": "_qs + misread));
    QVERIFY2(agreements.at(1).contains(u"agrees only weakly with"_qs), qPrintable(agreements.at(1)));
    for (const QString &text : {help, about}) {
        QVERIFY(text.contains(counterpart_agreement(voting)));
        // Indices of counts and rates are not called measurements of the counties.
        QVERIFY(!text.contains(u"Measured social capital"_qs, Qt::CaseInsensitive));
    }
}

void TestHelp::aboutNamesVersionLicenceAndSources()
{
    const QString about = plain(about_html());
    QVERIFY(about.contains(u"Veltrane 1.2019"_qs));
    QVERIFY(about.contains(u"GNU General Public License, version 3 or (at your option) any later version"_qs));
    // Every source with the commit the README gives it.
    const QString readme = source_file("README.md");
    const QRegularExpression commit(u"\\b([0-9a-f]{12})\\b"_qs);
    int commits = 0;
    for (const QRegularExpressionMatch &match : commit.globalMatch(about)) {
        QVERIFY2(readme.contains(QRegularExpression(match.captured(1) + u"[0-9a-f]{28}"_qs)),
                 qPrintable(match.captured(1)));
        ++commits;
    }
    QCOMPARE(commits, 7);
    QVERIFY(plain(figures_help_html()).contains(about.section(u"Sources"_qs, 1)));
}

void TestHelp::helpAndAboutNameEverySource_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("repository"); // none for a source with no repository
    QTest::addColumn<QString>("commit");     // its first twelve digits
    const auto row = [](const char *source, std::initializer_list<const char16_t *> names, const char16_t *repository,
                        const char16_t *commit) {
        QStringList words;
        for (const char16_t *name : names)
            words << QString::fromUtf16(name);
        for (const auto &[text, html] : {std::pair{"About", about_html()}, std::pair{"Help", figures_help_html()}})
            QTest::addRow("%s: %s", text, source)
                << plain(html) << words << QString::fromUtf16(repository) << QString::fromUtf16(commit);
    };
    // Every source of a figure the program shows, as the README's table of sources gives it.
    row("ACS 2008-2012", {u"B25003B", u"2008–2012"}, u"datadesk/census-data-downloader", u"649837d74a17");
    row("ACS 2013-2017", {u"B25003B", u"2013–2017"}, u"datadesk/census-data-downloader", u"dcc997f878f7");
    row("ACS B25006", {u"B25006"}, u"CMAP-REPOS/DemographicForecasting", u"73efd7b4801a");
    row("usdata", {u"Household totals", u"usdata"}, u"OpenIntroStat/usdata", u"3b9401ee7afa");
    row("county outlines", {u"cb_2018_us_county_5m"}, u"hairym/usageojson", u"eab2bbe2b9a0");
    row("JEC", {u"Joint Economic Committee", u"Social Capital Project", u"2018"}, u"acarilli/hsc-covid-project",
        u"b4afd5147405");
    row("Penn State NERCRD",
        {u"Penn State Northeast Regional Center for Rural Development", u"2014",
         u"Rupasingha, A., Goetz, S. J., & Freshwater, D. (2006, with updates)"},
        u"mkezer/EDLD651-Final-Project", u"a8c933e9e63b");
    row("reference figures", {u"Seven reference county rows", u"kept as given"}, u"", u"");
    row("ATUS", {u"American Time Use Survey activity lexicon", u"Bureau of Labor Statistics"}, u"", u"");
}

// Each source is one item of the list of sources, with its repository and the
// commit it was taken at; the README gives that commit in full, by the repository.
void TestHelp::helpAndAboutNameEverySource()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, repository);
    QFETCH(QString, commit);
    const QStringList items = text.section(u"Sources"_qs, 1).split(u'\n').filter(names.front());
    const auto lists_all = [&](const QString &item) {
        return std::ranges::all_of(names, [&item](const QString &name) { return item.contains(name); }) &&
               item.contains(repository) && item.contains(commit);
    };
    QVERIFY2(std::ranges::count_if(items, lists_all) == 1, qPrintable(names.join(u", "_qs)));
    if (commit.isEmpty())
        return;
    const QRegularExpression full(commit + u"[0-9a-f]{28}\\b"_qs);
    const QStringList readme = source_file("README.md").split(u'\n');
    QVERIFY2(std::ranges::any_of(readme,
                                 [&](const QString &line) { return line.contains(repository) && line.contains(full); }),
             qPrintable(commit));
}

// The overview shows indicators of these sources; the sources' list names each.
void TestHelp::sourcesNameEveryIndicatorsSource()
{
    const QString sources = plain(about_html()).section(u"Sources"_qs, 1);
    for (const Indicator &indicator : indicators) {
        const QString source = QString::fromUtf8(indicator.source);
        QVERIFY2(sources.contains(source), qPrintable(source));
    }
}

void TestHelp::noTextSaysHouseholdsSpend_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("About") << plain(about_html());
    QTest::newRow("About the Figures") << plain(figures_help_html());
    QTest::newRow("manual page") << source_file("man/veltrane.1");
    QTest::newRow("AppStream") << source_file("desktop/org.veltrane.Veltrane.metainfo.xml");
}

// The hours are modelled, households times fixed minutes: nothing households
// were seen to spend.
void TestHelp::noTextSaysHouseholdsSpend()
{
    QFETCH(QString, text);
    const QRegularExpression spend(u"\\bspen(d|ds|t)\\b"_qs, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = spend.match(text);
    QVERIFY2(!found.hasMatch(), qPrintable(text.mid(std::max<qsizetype>(0, found.capturedStart() - 60), 120)));
}

// A build run from its tree has no /usr/share/doc: the texts say where the
// data document is in the source too.
void TestHelp::dataDocumentIsFoundFromSourceAndInstall()
{
    QVERIFY(!source_file("docs/data.md").isEmpty());
    const QString where = u"docs/data.md in the source, installed as /usr/share/doc/veltrane/data.md"_qs;
    QVERIFY(plain(about_html()).contains(where));
    QVERIFY(plain(figures_help_html()).contains(where));
}

// The rate the money values are made with, and what can be said of it: no
// source names it; it is Illinois's minimum wage of July 2010 to 2019.
void TestHelp::figuresHelpSaysWhatTheMoneyRateIs()
{
    QCOMPARE(dollars_per_hour.value(), 8.25);
    const QString money = plain(figures_help_html()).section(u"Money values"_qs, 1).section(u'\n', 0, 1);
    QVERIFY2(money.contains(u"hours × $8.25 an hour"_qs), qPrintable(money));
    QVERIFY2(money.contains(u"no source names where it is from"_qs), qPrintable(money));
    QVERIFY2(money.contains(u"Illinois's minimum wage from July 2010 to the end of 2019"_qs), qPrintable(money));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
