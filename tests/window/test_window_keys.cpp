// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as one program: the View keys and F1 open their window from
// any window of the program, and a county found with the trends' or the
// profile's own entry is the county last looked up everywhere else.
#include "compare_window.h"
#include "county_entry.h"
#include "county_map.h"
#include "county_named.h"
#include "overview_window.h"
#include "profile_window.h"
#include "scatter_plot.h"
#include "trends_window.h"
#include "window_fixture.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace {

// A window the program opens, by the key that opens it.
struct KeyedWindow {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr std::array keyed_windows{
    KeyedWindow{"overview", Qt::Key_M, Qt::ControlModifier}, KeyedWindow{"compare", Qt::Key_K, Qt::ControlModifier},
    KeyedWindow{"trends", Qt::Key_T, Qt::ControlModifier},   KeyedWindow{"profile", Qt::Key_I, Qt::ControlModifier},
    KeyedWindow{"help", Qt::Key_F1, Qt::NoModifier},
};

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void viewKeysWorkFromEveryWindow_data();
    void viewKeysWorkFromEveryWindow();
    void aLookUpInTheTrendsOrProfileIsTheLastLookedUp_data();
    void aLookUpInTheTrendsOrProfileIsTheLastLookedUp();

private:
    // The window a key opened, or none yet.
    QWidget *opened(const QByteArray &name) const
    {
        if (name == "overview")
            return window->root.findChild<OverviewWindow *>();
        if (name == "compare")
            return window->root.findChild<CompareWindow *>();
        if (name == "trends")
            return window->root.findChild<TrendsWindow *>();
        if (name == "profile")
            return window->root.findChild<ProfileWindow *>();
        for (QDialog *dialog : window->root.findChildren<QDialog *>()) {
            if (dialog->windowTitle() == u"About the Figures"_qs)
                return dialog;
        }
        return nullptr;
    }

    // Presses a key where the focus is in an active window, as a person would.
    static void press_in(QWidget *active, const KeyedWindow &keyed)
    {
        QApplication::setActiveWindow(active);
        QVERIFY(QTest::qWaitForWindowActive(active));
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : active;
        QTest::keyClick(focus, keyed.key, keyed.modifiers);
    }

    std::unique_ptr<WindowFixture> window;
};

void TestWindowKeys::viewKeysWorkFromEveryWindow_data()
{
    QTest::addColumn<QByteArray>("from");
    for (const KeyedWindow &keyed : keyed_windows)
        QTest::newRow(keyed.name) << QByteArray(keyed.name);
}

// From each window, each other window's key opens it (shown again where it
// was closed) and brings it in front, as it does from the first window.
void TestWindowKeys::viewKeysWorkFromEveryWindow()
{
    QFETCH(QByteArray, from);
    const auto keyed_from = std::find_if(keyed_windows.begin(), keyed_windows.end(),
                                         [&](const KeyedWindow &keyed) { return from == keyed.name; });
    press_in(&window->root, *keyed_from);
    QWidget *source = opened(from);
    QVERIFY(source);
    QTRY_VERIFY(source->isVisible());
    for (const KeyedWindow &keyed : keyed_windows) {
        if (from == keyed.name)
            continue;
        if (QWidget *before = opened(keyed.name))
            before->close();
        press_in(source, keyed);
        QWidget *target = opened(keyed.name);
        QVERIFY2(target, keyed.name);
        QTRY_VERIFY2(target->isVisible(), keyed.name);
        QTRY_COMPARE(QApplication::activeWindow(), target);
    }
}

void TestWindowKeys::aLookUpInTheTrendsOrProfileIsTheLastLookedUp_data()
{
    QTest::addColumn<QByteArray>("found_in");
    QTest::newRow("trends") << QByteArray("trends");
    QTest::newRow("profile") << QByteArray("profile");
}

// A county found with the trends' or the profile's own entry moves the
// overview's and Compare's outline, and the other of the two follows it, as
// after a query in the first window; the first window's grid is left alone.
void TestWindowKeys::aLookUpInTheTrendsOrProfileIsTheLastLookedUp()
{
    QFETCH(QByteArray, found_in);
    window->type(u"Adams"_qs);
    window->press(5);
    window->app.show_overview({});
    window->app.show_compare();
    window->app.show_trends({});
    window->app.show_profile({});
    const QStringList grid = window->result_texts();
    auto *overview = window->root.findChild<OverviewWindow *>();
    auto *compare = window->root.findChild<CompareWindow *>();
    auto *trends = window->root.findChild<TrendsWindow *>();
    auto *profile = window->root.findChild<ProfileWindow *>();
    QCOMPARE(overview->findChild<CountyMap *>()->looked_up(), county_named("Adams"));

    QWidget *source = opened(found_in);
    auto *entry = source->findChild<CountyEntry *>();
    QApplication::setActiveWindow(source);
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, u"Pulaski"_qs);
    if (QWidget *suggestions = QApplication::activePopupWidget())
        suggestions->close();
    QTest::keyClick(entry, Qt::Key_Return);

    const std::size_t pulaski = county_named("Pulaski");
    QTRY_COMPARE(overview->findChild<CountyMap *>()->looked_up(), pulaski);
    QCOMPARE(compare->findChild<ScatterPlot *>()->looked_up(), pulaski);
    QCOMPARE(trends->subject(), std::optional<std::size_t>(pulaski));
    QCOMPARE(profile->subject(), std::optional<std::size_t>(pulaski));
    QCOMPARE(window->result_texts(), grid);
    QCOMPARE(window->entry()->text(), u"Adams"_qs);

    // Illinois as a whole, asked for there, moves no outline.
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClick(entry, Qt::Key_Return);
    QTRY_VERIFY(!(found_in == "trends" ? trends->subject() : profile->subject()).has_value());
    QCOMPARE(overview->findChild<CountyMap *>()->looked_up(), pulaski);
}

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
