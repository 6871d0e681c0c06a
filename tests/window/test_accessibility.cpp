// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for screen-reader and keyboard users: accessible names and
// descriptions, focus and tab order, keys, and copying figures.
#include "show_recorder.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The text interface's answers about a line edit that a screen reader reads,
// one line per question, with the character rectangles relative to the widget.
QStringList text_answers(QWidget *line_edit)
{
    // The widget must have a text interface, as a line edit does. The answers are plain strings so
    // that two widgets can be compared line by line.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(line_edit);
    QAccessibleTextInterface *text = iface->textInterface();
    const int count = text->characterCount();
    // The questions below write their ranges into this one pair. Where a question is skipped, the
    // pair keeps what an earlier one left there.
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    const QAccessible::State state = iface->state();
    QStringList answers{u"role %1 value %2"_qs.arg(iface->role()).arg(iface->text(QAccessible::Value)),
                        u"editable %1 read-only %2 selectable %3 focusable %4 password %5"_qs.arg(state.editable)
                            .arg(state.readOnly)
                            .arg(state.selectableText)
                            .arg(state.focusable)
                            .arg(state.passwordEdit),
                        u"count %1 cursor %2 selections %3 first %4-%5 text %6"_qs.arg(count)
                            .arg(text->cursorPosition())
                            .arg(text->selectionCount())
                            .arg(start)
                            .arg(end)
                            .arg(text->text(0, count)),
                        u"editable text %1"_qs.arg(iface->editableTextInterface() != nullptr)};
    const QPoint origin = line_edit->mapToGlobal(QPoint(0, 0));
    // The range goes past both ends of the text on purpose: −1 stands for the end, −2 for the
    // cursor, and count + 1 lies outside. For the 11 characters of “Lake County” that is 15
    // offsets, each asked with five boundaries.
    for (int offset = -2; offset <= count + 1; ++offset) {
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                    QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            // Qt's own search never returns for a word or sentence at the end of the text.
            const bool at_end = offset == count || offset == -1 || (offset == -2 && text->cursorPosition() == count);
            // Only textAtOffset() is left out for these; the text before and after is still asked
            // for. What the entry answers here is checked in entryFindsNoWordWhereQtHangs().
            const bool qt_hangs =
                at_end && (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary);
            QString at = qt_hangs ? u"-"_qs : text->textAtOffset(offset, boundary, &start, &end);
            at += u"|%1-%2|"_qs.arg(start).arg(end) + text->textBeforeOffset(offset, boundary, &start, &end);
            at += u"|%1-%2|"_qs.arg(start).arg(end) + text->textAfterOffset(offset, boundary, &start, &end);
            answers << u"offset %1 boundary %2: %3|%4-%5"_qs.arg(offset).arg(boundary).arg(at).arg(start).arg(end);
        }
        const QRect rect = text->characterRect(offset);
        // Rectangles come in screen coordinates, so the widget's own origin is taken off to make
        // two widgets in different places comparable. A null rectangle has no place and is written
        // as 0,0; taking the origin off it would bring the widget's position back in.
        answers << u"offset %1 rect %2,%3 %4x%5"_qs.arg(offset)
                       .arg(rect.isNull() ? 0 : rect.x() - origin.x())
                       .arg(rect.isNull() ? 0 : rect.y() - origin.y())
                       .arg(rect.width())
                       .arg(rect.height());
    }
    // Points seven pixels apart along the middle of the line, turned into screen coordinates, show
    // which character a pointer would hit, including beyond the end of the text.
    for (int x = 0; x < line_edit->width(); x += 7)
        answers << u"x %1 offset %2"_qs.arg(x).arg(text->offsetAtPoint(origin + QPoint(x, line_edit->height() / 2)));
    return answers;
}

// Puts a line edit in a given state: text, then a selection or a cursor position.
void set_line(QLineEdit *line_edit, const QString &text, int selection_start, int selection_length, int cursor)
{
    // setText() drops any selection and puts the cursor at the end, so nothing of an earlier state
    // is left.
    line_edit->setText(text);
    // A selection places the cursor itself, so the cursor argument counts only when the length is
    // 0. A negative length selects backward: 8 and −5 select positions 3 to 8 and leave the cursor
    // at 3.
    if (selection_length != 0)
        line_edit->setSelection(selection_start, selection_length);
    else
        line_edit->setCursorPosition(cursor);
}

// Gives one accessible text of a widget. A widget without an interface gives a marker instead of a
// crash, so the comparison fails with a message that tells the reason.
QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : u"<no accessible interface>"_qs;
}

} // namespace

// Holds the window's accessible side to two kinds of measure: texts written out in the tables, and
// a plain QLineEdit that is put through the same steps as the county entry. Keys are sent as
// events to a widget, often the one with the focus, so that focus handling is tested along with
// what the key does.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every row of its table, so typed text, results and focus from one
    // never reach the next.
    void init() { window = std::make_unique<WindowFixture>(); }
    // Destroying the window here keeps two from existing at once: the assignment in init() builds
    // the new one before it would let go of an old one.
    void cleanup() { window.reset(); }

    void cellDescriptions_data();
    void cellDescriptions();
    void cellNamesAreTheirFigures();
    void windowEntryAndButtonsAreNamed();
    void tabOrder();
    void spaceRunsFocusedButton();
    void focusRingIsPlain();
    void figuresCanBeCopied();
    void entryAnswersAsQtLineEdits_data();
    void entryAnswersAsQtLineEdits();
    void entryEditsAsQtLineEdits();
    void entryTextIsOneAttributeRun();
    void entryFindsNoWordWhereQtHangs_data();
    void entryFindsNoWordWhereQtHangs();
    void resultsAreAnnounced_data();
    void resultsAreAnnounced();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestAccessibility::cellDescriptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("description");
    // Positions are those of the window's grid. The counts start at row 6, hours at 10, growth at
    // 14 and money at 18, three rows each for white, black and other races; columns 1 to 3 are the
    // activities. Row 11, column 2 is thus black households' volunteering hours.
    QTest::newRow("white count") << 6 << 1 << u"White households"_qs;
    QTest::newRow("other count") << 8 << 1 << u"Other-races households"_qs;
    QTest::newRow("black volunteering hours") << 11 << 2 << u"Black households, volunteering hours"_qs;
    QTest::newRow("white socializing growth") << 14 << 1 << u"White households, growth rate of socializing hours"_qs;
    QTest::newRow("other civic money") << 20 << 3
                                       << u"Other-races households, money value of civic obligations hours"_qs;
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
    // Three counts and three tables of three races by three activities: 3 + 27 = 30. The set drops
    // repeats, so two cells described alike, or several without an interface, would make it
    // smaller.
    QCOMPARE(descriptions.size(), 30);
}

void TestAccessibility::cellNamesAreTheirFigures()
{
    // Before any query a cell has no figure, and its name is empty rather than a made-up one.
    QCOMPARE(accessible(window->cell(18, 1), QAccessible::Name), QString());
    window->type(u"Cook County"_qs);
    // Row 17 holds the button for the money values, so the count in row 6 has to stay empty below.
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
    const auto labels = entry->relations(QAccessible::Label);
    // QCOMPARE leaves the function when it fails, so front() is not reached on an empty list.
    QCOMPARE(labels.size(), 1);
    // Compares the widgets themselves: the entry must be tied to the very label in the grid, not
    // to one with the same words.
    QCOMPARE(labels.front().first->object(), window->at(4, 0));

    for (const int row : {5, 9, 13, 17})
        QCOMPARE(accessible(window->button(row), QAccessible::Name), window->button(row)->text());
}

void TestAccessibility::tabOrder()
{
    // Nothing has set the focus yet: a new window starts with it on the entry, and the walk below
    // depends on that.
    QCOMPARE(QApplication::focusWidget(), window->entry());
    // The entry comes last because the walk starts there and has to come round to it after the
    // four buttons.
    const QList<QWidget *> order{window->button(5), window->button(9), window->button(13), window->button(17),
                                 window->entry()};
    for (QWidget *next : order) {
        // Each key goes to whichever widget has the focus by then, so the first wrong step fails
        // at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // The county offered beside the entry after a failed lookup comes straight after it.
    window->type(u"saint clair"_qs);
    window->press(5);
    auto *offer = window->status()->offer_button();
    // Tab passes over hidden widgets, so the check below means something only if the button is
    // really showing. In the walk above it was not among the stops.
    QVERIFY(offer->isVisible());
    // Starts again from the entry, wherever the lookup left the focus.
    window->entry()->setFocus();
    QTest::keyClick(window->entry(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), offer);
    QTest::keyClick(offer, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->button(5));
}

void TestAccessibility::spaceRunsFocusedButton()
{
    window->type(u"Adams County"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // no query from the entry
    QCOMPARE(window->cell(6, 1)->text(), QString());

    // Moves from the entry to the first button, the one for households, as tabOrder() shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nor from a focused button
    QCOMPARE(window->cell(6, 1)->text(), QString());
    // The cell was still empty a line ago, so the figure can only come from this key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window->cell(6, 1)->text(), u"26035"_qs);
}

// The button with the keyboard focus is ringed in the highlight colour, all
// around, two pixels wide; the others are not.
void TestAccessibility::focusRingIsPlain()
{
    QPushButton *focused = window->button(5);
    QPushButton *other = window->button(9);
    window->entry()->setFocus();
    QTest::keyClick(window->entry(), Qt::Key_Tab); // as a person moves the focus
    // The focus may arrive only once the event loop has run, so this keeps trying for a while
    // instead of looking once.
    QTRY_VERIFY(focused->hasFocus());
    // Counts the pixels of the drawn button that are near the palette's highlight colour. It works
    // on a picture of the button, so it sees what is painted and not what a style sheet promises.
    const auto highlighted = [](QPushButton *button) {
        const QImage image = button->grab().toImage();
        const QColor ring = button->palette().color(QPalette::Highlight);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // The three channel differences are added up, which leaves room for slightly
                // blended pixels: 10 off in each makes 30 and counts, 20 off in each makes 60 and
                // does not.
                if (std::abs(pixel.red() - ring.red()) + std::abs(pixel.green() - ring.green()) +
                        std::abs(pixel.blue() - ring.blue()) <
                    40)
                    ++count;
            }
        }
        return count;
    };
    // The size is taken from the picture, not the widget, so that it is in the same pixels as the
    // count on a scaled screen.
    const QSize size = focused->grab().size();
    const int perimeter = 2 * (size.width() + size.height());
    // A ring two pixels wide covers nearly twice the perimeter. For a picture of 100 by 30 that is
    // 504 pixels against a bound of 260, which leaves room for rounded corners; the button without
    // focus must stay below 65.
    QVERIFY2(highlighted(focused) >= perimeter, qPrintable(QString::number(highlighted(focused))));
    QVERIFY(highlighted(other) < perimeter / 4);
}

void TestAccessibility::figuresCanBeCopied()
{
    window->type(u"Adams County"_qs);
    window->press(5);
    QLabel *cell = window->cell(6, 1);
    // Font and palette are noted before the click, to show afterwards that selecting has changed
    // neither.
    const QFont font = cell->font();
    const QPalette palette = cell->palette();

    // A double click selects a word, and a count written without separators is a single word, so
    // the whole figure is taken.
    QTest::mouseDClick(cell, Qt::LeftButton, {}, cell->rect().center());
    QCOMPARE(cell->selectedText(), u"26035"_qs);
    QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"26035"_qs);

    // Selectable, yet drawn as any other label, and out of the tab chain.
    QCOMPARE(cell->font(), font);
    QCOMPARE(cell->palette(), palette);
    // Tests the tab bit alone: a cell may still take the focus by a click.
    QCOMPARE(cell->focusPolicy() & Qt::TabFocus, 0);
}

void TestAccessibility::entryAnswersAsQtLineEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<int>("cursor");
    QTest::newRow("empty") << QString() << 0 << 0 << 0;
    QTest::newRow("cursor at the end") << u"Lake County"_qs << 0 << 0 << 11;
    QTest::newRow("cursor inside") << u"St. Clair County, Illinois"_qs << 0 << 0 << 5;
    // The cursor column is not used here, since set_line() reads it only when nothing is selected.
    QTest::newRow("all selected") << u"County"_qs << 0 << 6 << 0;
    // The double space tests word boundaries across a run of spaces, and the negative length puts
    // the cursor at the front of the selection.
    QTest::newRow("backward selection") << u"La Salle  two spaces"_qs << 8 << -5 << 0;
    QTest::newRow("beyond ASCII") << u"Dé Kalb – ünïcode"_qs << 0 << 0 << 2;
}

// Qt's own interface, on a plain line edit of the same font and size, answers
// every question as the county entry's does, but for the attribute run.
void TestAccessibility::entryAnswersAsQtLineEdits()
{
    QFETCH(QString, text);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(int, cursor);
    QLineEdit *entry = window->entry();
    QLineEdit plain;
    // Character rectangles and the offsets under a point follow from font and size, so both must
    // match before anything is asked.
    plain.setFont(entry->font());
    plain.setFixedSize(entry->size());
    plain.show();
    // Positions on the screen are settled only once the widget is shown, and text_answers() works
    // with them.
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    set_line(entry, text, selection_start, selection_length, cursor);
    set_line(&plain, text, selection_start, selection_length, cursor);

    // The lists hold one answer a line, so a failure names the first line that differs and with it
    // the question.
    QCOMPARE(text_answers(entry), text_answers(&plain));
}

void TestAccessibility::entryEditsAsQtLineEdits()
{
    QLineEdit *entry = window->entry();
    QLineEdit plain;
    const QList<QLineEdit *> both{entry, &plain};
    // The edits build on one another, so their order matters: “Lake County” becomes “Lake St.
    // County”, then “St. County”, then “Cook County”, and the selections and cursor moves work on
    // that last text.
    const QList<std::function<void(QAccessibleInterface *)>> edits{
        [](QAccessibleInterface *i) { i->setText(QAccessible::Value, u"Lake County"_qs); },
        [](QAccessibleInterface *i) { i->editableTextInterface()->insertText(4, u" St."_qs); },
        [](QAccessibleInterface *i) { i->editableTextInterface()->deleteText(0, 5); },
        [](QAccessibleInterface *i) { i->editableTextInterface()->replaceText(0, 3, u"Cook"_qs); },
        [](QAccessibleInterface *i) { i->textInterface()->setSelection(0, 1, 4); },
        [](QAccessibleInterface *i) { i->textInterface()->removeSelection(0); },
        [](QAccessibleInterface *i) { i->textInterface()->addSelection(2, 6); },
        [](QAccessibleInterface *i) { i->textInterface()->setCursorPosition(3); },
        [](QAccessibleInterface *i) { i->textInterface()->scrollToSubstring(1, 5); },
    };
    for (const auto &edit : edits) {
        QStringList states;
        for (QLineEdit *line_edit : both) {
            edit(QAccessible::queryAccessibleInterface(line_edit));
            // Without a selection the start is −1 and the length 0, so a selection that was
            // wrongly kept shows up here.
            states << u"%1 cursor %2 selection %3+%4"_qs.arg(line_edit->text())
                          .arg(line_edit->cursorPosition())
                          .arg(line_edit->selectionStart())
                          .arg(line_edit->selectedText().size());
        }
        // Comparing after each edit, not once at the end, points to the edit where the two part
        // ways.
        QCOMPARE(states.at(0), states.at(1));
    }
}

// Qt answers a run of no length at every offset, and Orca then drops a line's
// last character when it reads it; the entry's text is one run.
void TestAccessibility::entryTextIsOneAttributeRun()
{
    window->entry()->setText(u"Lake County"_qs);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(window->entry())->textInterface();
    // The last character is at 10; offset 11 is the end of the text and has to give the same run.
    for (const int offset : {0, 5, 10, 11}) {
        // Neither −1 is a right answer, so a call that leaves them untouched fails.
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 11);
    }
}

void TestAccessibility::entryFindsNoWordWhereQtHangs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::newRow("word at the end") << u"Lake County"_qs << 11 << int(QAccessible::WordBoundary);
    QTest::newRow("sentence at the end") << u"Lake County"_qs << 11 << int(QAccessible::SentenceBoundary);
    // −2 asks at the cursor, which setText() has put behind the last letter.
    QTest::newRow("word at the cursor, at the end") << u"Cook"_qs << -2 << int(QAccessible::WordBoundary);
    QTest::newRow("word at -1, the end") << u"Lake County"_qs << -1 << int(QAccessible::WordBoundary);
    // Offset 0 is not the end of this text, but there is no word to find from it either. The
    // end-of-text test in text_answers() would not catch this case, so a text of spaces does not
    // belong in that table.
    QTest::newRow("word in spaces") << u"  "_qs << 0 << int(QAccessible::WordBoundary);
}

// Qt 6.4's own line edits freeze there, for good, when a screen reader asks.
void TestAccessibility::entryFindsNoWordWhereQtHangs()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    window->entry()->setText(text); // the cursor at the end
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(window->entry())->textInterface();
    // Starting from 0 shows that the −1 expected below was written by the call.
    int start = 0;
    int end = 0;
    // If the entry fell back on Qt's own search, the test would get stuck in this call and not
    // reach a comparison.
    QCOMPARE(iface->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &start, &end), QString());
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
}

void TestAccessibility::resultsAreAnnounced_data()
{
    QTest::addColumn<QString>("county");
    QTest::addColumn<int>("button_row");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("households")
        << u"Lake County"_qs << 5
        << u"Lake County, Illinois, 2013–2017: White households 200227, Black households 16941, "
           "Other-races households 27355"_qs;
    // The nine figures are read by race and, within it, by activity. A 0 is spoken like any other
    // figure, not left out.
    QTest::newRow("hours")
        << u"Lake County"_qs << 9
        << u"Lake County, Illinois, 2013–2017: White households: socializing 327037, volunteering 734166, "
           "civic obligations 126810. Black households: socializing 30494, volunteering 38117, "
           "civic obligations 64093. Other-races households: socializing 51975, volunteering "
           "53798, civic obligations 0"_qs;
    // The short name typed is enough, and the announcement gives the county's full name, so the
    // listener learns which county was found.
    QTest::newRow("money, another county")
        << u"Adams"_qs << 17
        << u"Adams County, Illinois, 2013–2017: White households: socializing $350,822, volunteering $787,559, civic "
           "obligations $136,033. Black households: socializing $13,621, volunteering $17,020, civic obligations "
           "$28,619. Other-races households: socializing $7,978, volunteering $8,258, civic obligations $0"_qs;
    QTest::newRow("no such county") << u"Atlantis"_qs << 5 << u"No county name contains “Atlantis”."_qs;
    // The offer is spoken together with its key, so it can be taken up without looking for the
    // button.
    QTest::newRow("none, but one near") << u"saint clair"_qs << 13
                                        << u"No county name contains “saint clair”. Show St. Clair County instead: "
                                           "Alt+S."_qs;
}

// A screen reader is told, once, what a query found, by a notification that
// shows and hides again, drawing nothing, with the focus left on the button.
// (What Orca makes of it is tested end to end.)
void TestAccessibility::resultsAreAnnounced()
{
    QFETCH(QString, county);
    QFETCH(int, button_row);
    QFETCH(QString, announcement);
    window->type(county);
    QPushButton *button = window->button(button_row);
    // The focus is put on the button first, so that the last check can tell whether the
    // announcement moved it.
    button->setFocus();
    QList<QWidget *> notices;
    // The notice is found by its role, as assistive technology would know it, and not by a name or
    // class. There must be exactly one in the window.
    for (QWidget *widget : window->root.findChildren<QWidget *>()) {
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification)
            notices << widget;
    }
    QCOMPARE(notices.size(), 1);
    QWidget *notice = notices.front();
    // Has to be watching before the key is pressed, because the notice is hidden again by the time
    // the test could look.
    const ShowRecorder shows(notice);

    QTest::keyClick(button, Qt::Key_Space);
    // Lets events still waiting run, so that the notice has come and gone before the checks.
    QCoreApplication::processEvents();
    // A list of one entry checks the count along with the words: a second announcement, even of
    // the same text, would fail.
    QCOMPARE(shows.names_shown, QStringList{announcement});
    QVERIFY(notice->isHidden());
    QCOMPARE(notice->size(), QSize(0, 0));
    QCOMPARE(QApplication::focusWidget(), button);
}

// Widgets, focus and the clipboard need a QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
