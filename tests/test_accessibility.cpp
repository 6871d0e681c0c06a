// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for screen-reader and keyboard users: accessible names and
// descriptions, focus and tab order, keys, and copying figures.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

#include <memory>

namespace {

// Gives a marked text where a widget has no accessible interface, so the failure shows as a
// mismatch. As that text isn't empty, a check against QString() fails for such a widget too.
QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : u"<no accessible interface>"_qs;
}

} // namespace

// Each test works on its own window, built by init() and destroyed by cleanup() around each test
// function and each data row, so typed text, focus and figures from one can't reach the next.
// Cells and buttons are addressed by their place in the window's grid.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<WindowFixture>(); }
    void cleanup() { window.reset(); }

    void cellDescriptions_data();
    void cellDescriptions();
    void cellNamesAreTheirFigures();
    void windowEntryAndButtonsAreNamed();
    void tabOrder();
    void spaceRunsFocusedButton();
    void figuresCanBeCopied();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestAccessibility::cellDescriptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("description");
    QTest::newRow("white count") << 6 << 1 << u"White households, number of households"_qs;
    QTest::newRow("other count") << 8 << 1 << u"Other-races households, number of households"_qs;
    QTest::newRow("black volunteering hours") << 11 << 2 << u"Black households, volunteering hours"_qs;
    QTest::newRow("white socializing growth") << 14 << 1 << u"White households, socializing growth rate"_qs;
    QTest::newRow("other civic money") << 20 << 3 << u"Other-races households, civic obligations money value"_qs;
}

void TestAccessibility::cellDescriptions()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, description);
    QCOMPARE(accessible(window->cell(row, column), QAccessible::Description), description);

    // Every result cell says where it stands, each differently.
    QSet<QString> descriptions;
    for (const auto &[r, c] : WindowFixture::result_positions())
        descriptions.insert(accessible(window->cell(r, c), QAccessible::Description));
    // The set drops repeats, so two cells sharing a description, or two without an accessible
    // interface, would count as one.
    QCOMPARE(descriptions.size(), 30);
}

// The name follows the cell's text: empty at first, then the figure once the button in row 17 is
// pressed. Cell (6, 1) is filled by the button in row 5, so it stays empty here.
void TestAccessibility::cellNamesAreTheirFigures()
{
    QCOMPARE(accessible(window->cell(18, 1), QAccessible::Name), QString());
    window->type(u"Cook County"_qs);
    window->press(17);
    QCOMPARE(accessible(window->cell(18, 1), QAccessible::Name), u"$16,067,700"_qs);
    QCOMPARE(accessible(window->cell(6, 1), QAccessible::Name), QString()); // still empty
}

void TestAccessibility::windowEntryAndButtonsAreNamed()
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window->root);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), u"Veltrane"_qs);

    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(window->entry());
    QCOMPARE(entry->text(QAccessible::Name), u"County name"_qs);
    QCOMPARE(entry->role(), QAccessible::EditableText);
    // The entry must be tied to one label alone, so that a screen reader can announce the two
    // together.
    const auto labels = entry->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), window->at(4, 0));

    for (const int row : {5, 9, 13, 17})
        QCOMPARE(accessible(window->button(row), QAccessible::Name), window->button(row)->text());
}

// Starts at the entry, where a new window has its focus, and sends each Tab to whichever widget
// holds the focus at that moment. The last step leads back to the entry, so the chain is closed; a
// result label that took Tab would break it.
void TestAccessibility::tabOrder()
{
    QCOMPARE(QApplication::focusWidget(), window->entry());
    const QList<QWidget *> order{window->button(5), window->button(9), window->button(13), window->button(17),
                                 window->entry()};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestAccessibility::spaceRunsFocusedButton()
{
    window->type(u"Adams County"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // no query from the entry
    QCOMPARE(window->cell(6, 1)->text(), QString());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nor from a focused button
    QCOMPARE(window->cell(6, 1)->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window->cell(6, 1)->text(), u"26035"_qs);
}

void TestAccessibility::figuresCanBeCopied()
{
    window->type(u"Adams County"_qs);
    window->press(5);
    QLabel *cell = window->cell(6, 1);
    // Taken after the figure is shown but before it is selected, so the comparisons at the end
    // catch a change made by selecting or copying.
    const QFont font = cell->font();
    const QPalette palette = cell->palette();

    QTest::mouseDClick(cell, Qt::LeftButton, {}, cell->rect().center());
    QCOMPARE(cell->selectedText(), u"26035"_qs);
    QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"26035"_qs);

    // Selectable, yet drawn as any other label, and out of the tab chain.
    QCOMPARE(cell->font(), font);
    QCOMPARE(cell->palette(), palette);
    // Only the Tab bit is tested; the label may still take focus from a click.
    QCOMPARE(cell->focusPolicy() & Qt::TabFocus, 0);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
