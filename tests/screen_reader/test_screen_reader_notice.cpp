// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice that only screen readers see: every message it is given shows it
// again, even one given while the last still shows, since the showing is what
// a screen reader speaks.
#include "screen_reader_notice.h"
#include "show_recorder.h"

#include <QAccessible>
#include <QTest>

class TestScreenReaderNotice : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageShows_data();
    void everyMessageShows();
};

void TestScreenReaderNotice::everyMessageShows_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("hidden_between"); // the notice hid again before the next message
    QTest::newRow("one") << QStringList{u"Copied the table."_qs} << false;
    QTest::newRow("two, the first still showing")
        << QStringList{u"No county name contains “zzz”."_qs, u"Showing Cook County, Illinois, 2013–2017"_qs} << false;
    QTest::newRow("the same twice, still showing")
        << QStringList{u"Copied the table."_qs, u"Copied the table."_qs} << false;
    QTest::newRow("three, each hidden first") << QStringList{u"first"_qs, u"second"_qs, u"third"_qs} << true;
}

void TestScreenReaderNotice::everyMessageShows()
{
    QFETCH(QStringList, messages);
    QFETCH(bool, hidden_between);
    QWidget window;
    auto *notice = new ScreenReaderNotice(&window);
    window.show();
    const ShowRecorder shows(notice);
    for (const QString &message : messages) {
        notice->announce(message);
        if (hidden_between) {
            QCoreApplication::processEvents();
            QVERIFY(notice->isHidden());
        }
    }
    QCoreApplication::processEvents();
    QCOMPARE(shows.names_shown, messages);
    // Hidden again, and never drawn.
    QVERIFY(notice->isHidden());
    QCOMPARE(notice->size(), QSize(0, 0));
}

QTEST_MAIN(TestScreenReaderNotice)
#include "test_screen_reader_notice.moc"
