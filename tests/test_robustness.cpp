// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile input and a long seeded run of random actions: after every press the
// 30 cells must equal what an independent model predicts.
#include "query_model.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <memory>
#include <random>

namespace {

// Grid rows of the four query buttons, in the form press() takes on both the window and the model.
// randomRun draws from them with pick(4), so that number has to follow the length of this array.
constexpr int buttons[] = {5, 9, 13, 17};

// Takes the process's resident memory from the kernel's own status text, in KiB. It gives 0 where
// the file cannot be opened or has no such line, so on a system without /proc the growth in
// randomRun is 0 - 0.
long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The label is six characters long, so mid(6) leaves blanks, the number and its unit;
        // trimming and splitting at the space keeps the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool under_asan = true; // its quarantine holds freed memory on purpose
#else
constexpr bool under_asan = false;
#endif

} // namespace

// Window and model get the same presses with the same text, and disagreement() then compares their
// cells. A press given to one alone would make every later comparison meaningless.
class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well, so no row inherits cells that an earlier one
    // filled.
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void hostileInput_data();
    void hostileInput();
    void randomRun();

private:
    // Replaces the entry's text with a paste, as a person would.
    void paste(const QString &text) const
    {
        // The text goes through the entry's own paste handling, which may cut or alter it. Callers
        // therefore read the entry back instead of relying on what they passed. Selecting
        // everything first makes the paste replace the old text.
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
                // The last two texts go in with one arg() call, so a "%4" inside a shown cell is
                // not mistaken for a placeholder.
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
    // Every ASCII character but NUL, one row each; NUL has its own row further down.
    for (int byte = 1; byte < 128; ++byte)
        QTest::addRow("byte 0x%02x", byte) << QString(QChar(byte));
    // Data functions run before init(), when there is no window to ask, so the limit comes from a
    // fresh QLineEdit. hostileInput() checks against the real entry's limit.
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
    // Four fewer blanks than the limit plus the four letters of "Cook" fill the entry exactly, so
    // a cut one character too early would lose the end of the name.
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
    // From here on the model is given what the entry kept, not the pasted text; the two can differ
    // in length and in characters.
    const QString held = window->entry()->text();
    QVERIFY(held.size() <= window->entry()->maxLength());
    for (const int button : buttons) {
        window->press(button);
        model.press(button, held);
        // All cells are compared after each press, not just the pressed panel's, so a press that
        // disturbs another panel is caught at once.
        const QString why = disagreement(model);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
}

void TestRobustness::randomRun()
{
    // The default seed is fixed so that runs repeat; a failure message names its seed, which can
    // be set here to replay it.
    const quint64 seed =
        qEnvironmentVariableIsSet("VELTRANE_SEED") ? qEnvironmentVariable("VELTRANE_SEED").toULongLong() : 20261215;
    const int actions =
        qEnvironmentVariableIsSet("VELTRANE_ACTIONS") ? qEnvironmentVariableIntValue("VELTRANE_ACTIONS") : 20000;
    // The standard fixes this generator's output, and pick() uses a plain remainder because the
    // library's distributions may differ between implementations. pick() needs a bound above 0 and
    // gives 0 to below - 1.
    std::mt19937_64 random(seed);
    const auto pick = [&](int below) { return int(random() % quint64(below)); };
    // Both ends are included: from ' ' to '~' there are 95 characters to draw from.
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
        // Out of 100: 40 presses, 20 name fragments, 15 ASCII texts, 8 from other scripts, 7
        // pastes with control characters, 2 long pastes, 3 cleared entries and 5 backspaces.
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
            // The start lies inside the name and the length is at least 1, so the fragment is
            // never empty. With 11 characters and a start of 5, the length is 1 to 6.
            QString fragment = name.mid(from, 1 + pick(int(name.size()) - from));
            if (pick(4) == 0)
                fragment = pick(2) ? fragment.toLower() : u' ' + fragment;
            window->type(fragment);
        } else if (kind < 75) {
            window->type(characters(pick(12), u' ', u'~')); // printable ASCII, empty included
        } else if (kind < 83) {
            // Accented Latin, combining marks, Hebrew and Arabic, zero-width and direction
            // characters, and Chinese characters. No range touches the surrogates, so each unit
            // drawn is a whole code point.
            const char16_t ranges[][2] = {
                {0xa0, 0xff}, {0x300, 0x36f}, {0x590, 0x6ff}, {0x200b, 0x202e}, {0x4e00, 0x4eff}};
            const auto &range = ranges[pick(5)];
            window->type(characters(1 + pick(6), range[0], range[1]));
        } else if (kind < 90) {
            paste(characters(1 + pick(8), 0x01, 0x1f) + counties[pick(int(counties.size()))].left(pick(12)));
        } else if (kind < 92) {
            // Lengths run from 0 to max + 99, so a few of these pastes exceed the entry's limit.
            paste(QString(pick(max + 100), QChar(char16_t(u'A' + pick(26)))));
        } else if (kind < 95) {
            window->type(QString());
        } else {
            QTest::keyClick(window->entry(), Qt::Key_Backspace);
        }
        QCoreApplication::processEvents(); // as the event loop does between a person's actions
        // The baseline is taken once the window has been used for a while, so memory claimed on
        // first use does not count as growth. The run has to go past this step for the difference
        // to mean anything.
        if (step == 1000)
            warm_kib = resident_kib();
    }
    const long growth_kib = resident_kib() - warm_kib;
    qInfo("seed %llu: %d actions, %d presses checked; resident memory grew %ld KiB after step 1000", seed, actions,
          presses, growth_kib);
    // About 40 in 100 actions press a button, some 8,000 of 20,000; requiring more than 5,000
    // keeps a run that compared little from passing.
    QVERIFY(presses > actions / 4);
    if (!under_asan)
        QVERIFY2(growth_kib < 4 * 1024, "resident memory grew by 4 MiB or more");
}

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
