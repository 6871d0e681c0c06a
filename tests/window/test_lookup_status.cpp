// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// Whose figures the window shows: the county beside the entry, panels of an
// earlier county drawn fainter, and a lookup that finds nothing saying so and
// offering the county meant, all without moving or resizing anything in the grid.
#include "county_table.h"
#include "readable_colours.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTextLayout>

#include <memory>

namespace {

constexpr int households = 5;
constexpr int hours = 9;
constexpr int growth = 13;
constexpr int money = 17;

// The first result cell of the panel under a button.
constexpr int first_cell_row(int button)
{
    return button + 1;
}

} // namespace

class TestLookupStatus : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }
    void namesTheCountyShown_data();
    void namesTheCountyShown();
    void panelsOfAnotherCountyAreFainter();
    void noCountyFoundSaysSoAndOffersOne_data();
    void noCountyFoundSaysSoAndOffersOne();
    void takingTheOfferFindsTheCounty_data();
    void takingTheOfferFindsTheCounty();
    void gridNeverMoves();
    void periodsStayOnOneLine();

private:
    bool faint(int button) const
    {
        const QLabel *cell = window->cell(first_cell_row(button), 1);
        return cell->palette().color(QPalette::WindowText) != window->frame()->palette().color(QPalette::WindowText);
    }

    std::unique_ptr<WindowFixture> window;
};

void TestLookupStatus::namesTheCountyShown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("part of a name") << u"ford"_qs << households << u"Showing Crawford County, Illinois, 2013–2017"_qs;
    QTest::newRow("the example text") << u"County"_qs << money << u"Showing Adams County, Illinois, 2013–2017"_qs;
    QTest::newRow("growth spans both periods")
        << u"Henry County"_qs << growth << u"Showing Henry County, Illinois, 2008–2012 to 2013–2017"_qs;
}

void TestLookupStatus::namesTheCountyShown()
{
    QFETCH(QString, typed);
    QFETCH(int, button);
    QFETCH(QString, message);
    QCOMPARE(window->status()->message(), QString()); // nothing shown, nothing to say
    window->type(typed);
    window->press(button);
    QCOMPARE(window->status()->message(), message);
    QVERIFY(window->status()->isVisible());
    QVERIFY(!window->status()->offer_button()->isVisible());
}

void TestLookupStatus::panelsOfAnotherCountyAreFainter()
{
    window->type(u"Cook County"_qs);
    window->press(hours);
    window->press(money);
    QVERIFY(!faint(hours) && !faint(money));

    window->type(u"ford"_qs);
    window->press(households);
    QVERIFY(faint(hours) && faint(money));
    QVERIFY(!faint(households));
    // Beside the entry, whose figures the fainter panels show, without hovering.
    QCOMPARE(window->status()->message(),
             u"Showing Crawford County, Illinois, 2013–2017\nFainter: hours and money values of Cook County."_qs);
    // Every cell of a faint panel, and still readable.
    const QColor text = window->cell(20, 3)->palette().color(QPalette::WindowText);
    QVERIFY(faint(money));
    QCOMPARE(window->cell(18, 2)->palette().color(QPalette::WindowText), text);
    QVERIFY(contrast_ratio(text, window->frame()->palette().color(QPalette::Window)) >= 4.5);

    // A lookup that finds nothing changes no panel.
    window->type(u"zzz"_qs);
    window->press(growth);
    QVERIFY(faint(hours) && faint(money) && !faint(households));

    // Crawford again, in the hours panel: its own county again.
    window->type(u"Crawford"_qs);
    window->press(hours);
    QVERIFY(!faint(hours) && !faint(households) && faint(money));
    window->type(u"Cook"_qs);
    window->press(money);
    QVERIFY(faint(hours) && faint(households) && !faint(money));
    QCOMPARE(window->status()->message().section(u'\n', 1), u"Fainter: households and hours of Crawford County."_qs);
}

void TestLookupStatus::noCountyFoundSaysSoAndOffersOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("offer"); // empty: none
    QTest::newRow("loosely St. Clair") << u"saint clair"_qs
                                       << u"No county name contains “saint clair”. Still showing Adams County, "
                                          "Illinois."_qs
                                       << u"&Show St. Clair County"_qs;
    QTest::newRow("case differs") << u"adams county"_qs
                                  << u"No county name contains “adams county”. Still showing Adams County, "
                                     "Illinois."_qs
                                  << u"&Show Adams County"_qs;
    // Several counties match loosely: the offer is the first in table order,
    // the county the lookup finds once the name is typed as stored (Henry
    // County, not McHenry County).
    const auto still_adams = [](const char *typed) {
        return u"No county name contains “%1”. Still showing Adams County, Illinois."_qs.arg(QString::fromUtf8(typed));
    };
    QTest::newRow("henry: Henry before McHenry") << u"henry"_qs << still_adams("henry") << u"&Show Henry County"_qs;
    QTest::newRow("white: White before Whiteside") << u"white"_qs << still_adams("white") << u"&Show White County"_qs;
    QTest::newRow("FORD: Crawford before Ford and Woodford")
        << u"FORD"_qs << still_adams("FORD") << u"&Show Crawford County"_qs;
    QTest::newRow("mac: first of five, Mc filed as Mac")
        << u"mac"_qs << still_adams("mac") << u"&Show McDonough County"_qs;
    QTest::newRow("maco: Macon before Macoupin") << u"maco"_qs << still_adams("maco") << u"&Show Macon County"_qs;
    // No county loosely, but one spelt nearly so; never one of two as near.
    QTest::newRow("misspelt: Cokk County")
        << u"Cokk County"_qs << still_adams("Cokk County") << u"&Show Cook County"_qs;
    QTest::newRow("misspelt: Champain") << u"Champain"_qs << still_adams("Champain") << u"&Show Champaign County"_qs;
    QTest::newRow("as near Clark as Clay") << u"Clak"_qs << still_adams("Clak") << QString();
    QTest::newRow("nothing near") << u"Atlantis"_qs
                                  << u"No county name contains “Atlantis”. Still showing Adams County, Illinois."_qs
                                  << QString();
    QTest::newRow("long text, cut short")
        << QString(200, u'x')
        << u"No county name contains “xxxxxxxxxxxxxxxxxxxxxxx…”. Still showing Adams County, "
           "Illinois."_qs
        << QString();
}

void TestLookupStatus::noCountyFoundSaysSoAndOffersOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, offer);
    window->type(u"Adams"_qs);
    window->press(hours);
    const QStringList before = window->result_texts();

    window->type(typed);
    window->press(households);
    QCOMPARE(window->result_texts(), before);
    QCOMPARE(window->entry()->text(), typed);
    QCOMPARE(window->status()->message(), message);
    QCOMPARE(window->status()->offer_button()->isVisible(), !offer.isEmpty());
    if (!offer.isEmpty())
        QCOMPARE(window->status()->offer_button()->text(), offer);

    // The next lookup that finds a county takes the offer away.
    window->type(u"Bond"_qs);
    window->press(hours);
    QVERIFY(!window->status()->offer_button()->isVisible());
}

void TestLookupStatus::takingTheOfferFindsTheCounty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("by_key");
    QTest::addColumn<QByteArray>("county"); // as the lookup finds it
    QTest::addColumn<QString>("name");      // as the entry then holds it
    QTest::newRow("click") << u"saint clair"_qs << false << QByteArray("St. Clair") << u"St. Clair County"_qs;
    QTest::newRow("Alt+S") << u"saint clair"_qs << true << QByteArray("St. Clair") << u"St. Clair County"_qs;
    QTest::newRow("misspelt, click") << u"Cokk County"_qs << false << QByteArray("Cook") << u"Cook County"_qs;
    QTest::newRow("misspelt, Alt+S") << u"Peorai"_qs << true << QByteArray("Peoria") << u"Peoria County"_qs;
}

void TestLookupStatus::takingTheOfferFindsTheCounty()
{
    QFETCH(QString, typed);
    QFETCH(bool, by_key);
    QFETCH(QByteArray, county);
    QFETCH(QString, name);
    window->type(typed);
    window->press(growth);
    QCOMPARE(window->cell(14, 1)->text(), QString()); // nothing found, nothing shown
    QPushButton *offer = window->status()->offer_button();
    if (by_key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    else
        QTest::mouseClick(offer, Qt::LeftButton);

    // As if "St. Clair County" had been typed and the same button pressed
    // (a button's key presses it as a click does, after a moment).
    QTRY_COMPARE(window->entry()->text(), name);
    QCOMPARE(window->cell(14, 1)->text(), QString::fromLatin1(cty_find(county.constData())->at(29)));
    QCOMPARE(window->cell(6, 1)->text(), QString());
    QCOMPARE(window->status()->message(), u"Showing %1, Illinois, 2008–2012 to 2013–2017"_qs.arg(name));
    QVERIFY(!offer->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->button(growth));
}

void TestLookupStatus::gridNeverMoves()
{
    const auto geometry = [this] {
        QList<QRect> rects;
        for (int row = 0; row < window->grid()->rowCount(); ++row) {
            for (int column = 0; column < window->grid()->columnCount(); ++column)
                rects << window->grid()->cellRect(row, column);
        }
        return rects;
    };
    window->type(u"Adams"_qs);
    window->press(households);
    QTRY_VERIFY(!window->grid()->geometry().isEmpty()); // laid out
    const QList<QRect> before = geometry();
    const QSize size = window->root.size();

    // The longest messages there are, with an offer on a button, and one without.
    for (const QString &typed : {u"saint clair"_qs, QString(255, u'W'), u"St. Clair County"_qs}) {
        window->type(typed);
        window->press(households);
        QTest::qWait(20); // any relayout the message asked for is done
        QCOMPARE(geometry(), before);
        QCOMPARE(window->root.size(), size);
        // The status fills the free cells beside the entry, and no more.
        const QRect status = window->status()->geometry();
        QCOMPARE(status.topLeft(), window->grid()->cellRect(4, 2).topLeft());
        QCOMPARE(status.bottomRight(), window->grid()->cellRect(8, 3).bottomRight());
    }
    for (int row = 4; row <= 8; ++row) {
        for (const int column : {2, 3})
            QCOMPARE(window->at(row, column), window->status());
    }
}

// However narrow the room beside the entry, "2013–2017" is never broken
// after its dash; the message itself is written without the joiners.
void TestLookupStatus::periodsStayOnOneLine()
{
    window->type(u"Henry County"_qs);
    window->press(growth);
    const QLabel *label = window->status()->findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY(!window->status()->message().contains(QChar(0x2060)));
    QCOMPARE(label->accessibleName(), window->status()->message());
    for (int width = 40; width <= 400; width += 4) {
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString shown = label->text().mid(line.textStart(), line.textLength()).trimmed();
            QVERIFY2(!shown.endsWith(u'–') && !shown.endsWith(QChar(0x2060)),
                     qPrintable(QString::number(width) + u": "_qs + shown));
        }
        layout.endLayout();
    }
}

QTEST_MAIN(TestLookupStatus)
#include "test_lookup_status.moc"
