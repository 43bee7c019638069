// The date picker: a date typed as text and read whole, however the user came into the picker
// and whatever it showed; its fields chosen by a click; its calendar from the keyboard; and the
// long date it shows, without the weekday, in every locale.
#include "DateKeys.h"
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/DatePicker.h"
#include "common/WarningSound.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

namespace {

// What the user sees of every control of the main window but the given one: check marks,
// enabled states, texts, dates, and the page shown.
QStringList everythingBut(const Program &program, const QWidget *except)
{
    QStringList seen {QString::number(program.control<QTabWidget>("PageControl1")->currentIndex())};
    for (const QWidget *widget : program.main.findChildren<QWidget *>()) {
        if (widget == except || except->isAncestorOf(widget))
            continue;
        QString state = widget->objectName() + (widget->isEnabled() ? u'+' : u'-');
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            state += QString::number(button->isChecked()) + button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            state += label->text();
        else if (const auto *picker = qobject_cast<const QDateEdit *>(widget))
            state += picker->date().toString(Qt::ISODate);
        else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
            state += memo->toPlainText();
        seen.append(state);
    }
    return seen;
}

bool isSeparatorCharacter(QChar c)
{
    return c.isSpace() || QStringView(u",\u060C\u055D\u1363\u3001\uFF0C\u2E41").contains(c);
}

// Where the date without its weekday differs from the long date, or an empty string: it must
// be the long date with one stretch cut out, holding the weekday's name and, besides it, only
// blanks, commas and the words that go with the weekday; no digit, no other mark.
QString weekdayCutBadly(const QLocale &locale, QDate day)
{
    const QString full = locale.toString(day, QLocale::LongFormat);
    const QString cut = locale.toString(day, longDateWithoutWeekday(locale));
    QString name;
    for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (const QString &candidate : {locale.dayName(day.dayOfWeek(), type),
                                         locale.standaloneDayName(day.dayOfWeek(), type)}) {
            if (name.size() < candidate.size() && full.contains(candidate))
                name = candidate;
        }
    }
    if (name.isEmpty())
        return full == cut ? QString()
                           : QStringLiteral("no weekday in \"%1\", yet \"%2\"").arg(full, cut);
    const auto why = [&](const char *reason) {
        return QStringLiteral("%1: \"%2\" became \"%3\" (%4)")
                .arg(locale.name(), full, cut, QLatin1String(reason));
    };
    if (cut.contains(name))
        return why("the weekday is left");
    if (cut.isEmpty() || isSeparatorCharacter(cut.front()) || isSeparatorCharacter(cut.back()))
        return why("it starts or ends with a separator");
    qsizetype common = 0;
    while (common < cut.size() && cut.at(common) == full.at(common))
        ++common;
    if (common > 0 && full.at(common - 1).isHighSurrogate())
        --common; // the letters differ in their second half
    const qsizetype removed = full.size() - cut.size();
    if (removed <= 0 || full.mid(common + removed) != cut.mid(common))
        return why("not one stretch cut out");
    QString stretch = full.mid(common, removed);
    stretch.remove(name);
    for (char32_t c : stretch.toUcs4()) {
        if (!QChar::isLetter(c) && !QChar::isMark(c)
            && !(c < 0x10000 && isSeparatorCharacter(QChar(c))))
            return why("more than the weekday and its separator went");
    }
    return {};
}

// Leaves the program's window for another one, and comes back, as the user does with Alt+Tab.
void visitAnotherWindow(QWidget *window)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Types the keys (DateKeys.h) as a user does, one at a time, into whatever has the focus.
void typeKeys(const QString &keys)
{
    static const QHash<QString, Qt::Key> named {
            {"Right", Qt::Key_Right},  {"Left", Qt::Key_Left},           {"Home", Qt::Key_Home},
            {"End", Qt::Key_End},      {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
            {"Escape", Qt::Key_Escape}};
    for (const DateKey &key : dateKeys(keys)) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (key.name.isEmpty()) {
            QTest::keyClick(focus, key.character.toLatin1());
        } else if (key.name == u"Window") {
            visitAnotherWindow(focus->window());
        } else if (key.name == u"Wheel") {
            const QPoint middle = focus->rect().center();
            QWheelEvent wheel(middle, focus->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(focus, &wheel);
        } else if (key.name.startsWith(QStringLiteral("Keypad:"))) {
            for (QChar c : key.name.mid(7))
                QTest::keyClick(focus, c.toLatin1(), Qt::KeypadModifier);
        } else if (key.name.startsWith(QStringLiteral("Shift+"))) {
            const char typed = key.name.back().toLatin1();
            QTest::keyPress(focus, Qt::Key_Shift);
            QTest::keyPress(focus, typed, Qt::ShiftModifier);
            QTest::keyRelease(focus, typed, Qt::ShiftModifier);
            QTest::keyRelease(focus, Qt::Key_Shift, Qt::ShiftModifier);
        } else {
            QVERIFY2(named.contains(key.name), qPrintable(key.name));
            QTest::keyClick(focus, named.value(key.name));
        }
    }
}

// Clicks the middle of a field of the picker's text, as a user aims at it.
void clickField(QDateEdit *picker, QDateTimeEdit::Section section)
{
    auto *edit = picker->findChild<QLineEdit *>();
    const QString text = edit->text();
    const QString field = picker->sectionText(section);
    const qsizetype start
            = section == QDateTimeEdit::YearSection ? text.lastIndexOf(field) : text.indexOf(field);
    QVERIFY2(start >= 0 && !field.isEmpty(), qPrintable(text));
    const qsizetype middle = start + (field.size() + 1) / 2;
    for (int x = 0; x < edit->width(); ++x) {
        const QPoint at(x, edit->height() / 2);
        if (edit->cursorPositionAt(at) == middle) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no place to click on \"%1\" in \"%2\"").arg(field, text)));
}

// How the user comes into the picker before typing.
void enterPicker(QDateEdit *picker, const QString &entry)
{
    if (entry == u"tab") {
        picker->setFocus(Qt::TabFocusReason);
    } else if (entry == u"backtab") {
        // Shift+Tab from the control after it.
        QWidget *next = picker->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible())
            next = next->nextInFocusChain();
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (entry == u"home") {
        picker->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picker, Qt::Key_Right); // somewhere else first
        QTest::keyClick(picker, Qt::Key_Home);
    } else if (entry == u"click first") {
        clickField(picker, picker->sectionAt(0));
    } else if (entry == u"click day") {
        clickField(picker, QDateTimeEdit::DaySection);
    } else if (entry == u"click month") {
        clickField(picker, QDateTimeEdit::MonthSection);
    } else if (entry == u"click year") {
        clickField(picker, QDateTimeEdit::YearSection);
    } else {
        QFAIL(qPrintable(entry));
    }
}

// The user's locale for one test: the one every new picker takes, and the C library's, which
// writes the short dates.
class UserLocale
{
public:
    explicit UserLocale(const QLocale &locale) : m_variable(qgetenv("LC_ALL"))
    {
        QLocale::setDefault(locale);
        qputenv("LC_ALL", locale.name().toLatin1() + ".UTF-8");
    }
    ~UserLocale()
    {
        QLocale::setDefault(m_previous);
        qputenv("LC_ALL", m_variable);
    }
    UserLocale(const UserLocale &) = delete;
    UserLocale &operator=(const UserLocale &) = delete;

private:
    QLocale m_previous;
    QByteArray m_variable;
};

// How many times the picker refused a date typed, from here on, as the user hears it (the warning
// sound) and as a screen reader is told (the picker's signal).
class Refusals
{
public:
    explicit Refusals(QDateEdit *picker)
        : m_told(qobject_cast<DatePicker *>(picker), &DatePicker::dateRefused)
    {
        setWarningSound([this] { ++m_heard; });
    }
    ~Refusals() { setWarningSound({}); }
    Refusals(const Refusals &) = delete;
    Refusals &operator=(const Refusals &) = delete;

    int heard() const { return m_heard; }
    qsizetype told() const { return m_told.count(); }

private:
    QSignalSpy m_told;
    int m_heard = 0;
};

// A date pasted the three ways a user pastes: Ctrl+V, Shift+Insert and the picker's own context
// menu («Вставить»).
void pasteInto(QDateEdit *picker, const QString &how)
{
    if (how == u"Ctrl+V") {
        QTest::keyClick(picker, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    if (how == u"Shift+Insert") {
        QTest::keyClick(picker, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    }
    bool chosen = false;
    QTimer::singleShot(0, picker, [&chosen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text().remove(u'&').startsWith(QStringLiteral("Вставить"))) {
                QVERIFY(action->isEnabled());
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
                return;
            }
        }
        menu->close();
    });
    const QPoint middle = picker->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, picker->mapToGlobal(middle));
    QApplication::sendEvent(picker, &menuKey);
    QVERIFY2(chosen, "no «Вставить» in the picker's menu");
    // The offscreen platform gives the window no activation back from a closed menu, as window
    // managers do.
    picker->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(picker->window()));
}

QString shownText(QDateEdit *picker)
{
    return picker->findChild<QLineEdit *>()->text();
}

} // namespace

class DatePickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab enters and leaves a date picker in one step; the arrow keys move between its day,
    // month and year and change them.
    void datePickerIsOneTabStop()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        QDateEdit *picker = page->datePicker();
        picker->setDate(QDate(2026, 9, 13));
        picker->setFocus(Qt::TabFocusReason);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClick(picker, Qt::Key_Right);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->date(), QDate(2026, 10, 13));
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right); // the year is the last field
        QCOMPARE(picker->currentSection(), QDateTimeEdit::YearSection);
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->date(), QDate(2025, 10, 13));
        QTest::keyClick(picker, Qt::Key_Left);
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->categoryButton(1));
        QTest::keyClick(page->categoryButton(1), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), picker);
    }

    void typedDates_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("shown"); // what the picker shows before
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("keys"); // in the locale's own order of the fields
        QTest::addColumn<QDate>("expected");
        // How the keys reach the date, after each way into the picker: a whole date, written day,
        // month, year (typed in the locale's order), or one field. What a typed date reads as is
        // the value class's table (tst_typeddate).
        struct Row
        {
            const char *name;
            const char *entry;
            QStringList pieces;
            QDate expected;
        };
        const QDate shown(2026, 11, 15);
        const QList<Row> rows {
                {"after Tab", "tab", {"15", ".", "03", ".", "2024"}, {2024, 3, 15}},
                {"after Shift+Tab", "backtab", {"15", ".", "03", ".", "2024"}, {2024, 3, 15}},
                {"after Home, with blanks", "home", {"15", " ", "3", " ", "2024"}, {2024, 3, 15}},
                {"after a click", "click first", {"15", ".", "03", ".", "2024"}, {2024, 3, 15}},
                {"separator typed with Shift",
                 "tab",
                 {"15", "{Shift+/}", "03", "{Shift+/}", "2024"},
                 {2024, 3, 15}},
                {"Right after full fields",
                 "tab",
                 {"31", "{Right}", "12", "{Right}", "2026"},
                 {2026, 12, 31}},
                {"a date that cannot be", "tab", {"31", ".", "02", ".", "2025"}, shown},
                {"the day after a click on it", "click day", {"7"}, {2026, 11, 7}},
                {"the month after a click on it", "click month", {"", "", "3"}, {2026, 3, 15}},
                {"the year after a click on it",
                 "click year",
                 {"", "", "", "", "2024"},
                 {2024, 11, 15}},
        };
        for (const QLocale &locale : kDateLocales) {
            const QByteArray name = locale.name().toLatin1();
            for (const Row &row : rows) {
                QTest::addRow("%s, %s", name.constData(), row.name)
                        << locale << shown << QString::fromLatin1(row.entry)
                        << inFieldOrder(locale, row.pieces) << row.expected;
            }
        }
    }

    // A date typed in full is the date the picker takes and the results carry, on each of the
    // six pickers, however the user came into it and whatever it showed; nothing else changes.
    void typedDates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, shown);
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        const UserLocale scope(locale);
        Program program;
        QVERIFY(activateMainWindow(program));
        for (int page = 0; page <= 5; ++page) {
            showPage(program, page);
            QDateEdit *picker = pickerOf(program, page);
            picker->setDate(shown);
            enterPicker(picker, entry);
            QCOMPARE(QApplication::focusWidget(), picker);
            const QStringList before = everythingBut(program, picker);
            typeKeys(keys);
            QVERIFY2(QApplication::focusWidget() == picker,
                     qPrintable(QApplication::focusWidget()->objectName()));
            QTest::keyClick(picker, Qt::Key_Tab); // leaves it
            QCOMPARE(picker->date(), expected);
            QCOMPARE(shownText(picker), locale.toString(expected, picker->displayFormat()));
            QCOMPARE(everythingBut(program, picker), before);

            // The results carry it.
            AssessmentPage *carrier = program.main.page(kIndicatorKeys[page == 5 ? 0 : page]);
            if (page == 5)
                program.main.generalPage()->process();
            else
                carrier->process();
            QCOMPARE(carrier->dateField()->text(), systemShortDate(expected));
        }
    }

    void leavingReadsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QDate>("expected");
        const QDate typed(2026, 5, 20); // "20.05" over 15 November 2026
        QTest::addRow("Tab") << "Tab" << typed;
        QTest::addRow("Shift+Tab") << "Shift+Tab" << typed;
        QTest::addRow("Enter") << "Enter" << typed;
        QTest::addRow("Ctrl+PageDown") << "Ctrl+PageDown" << typed;
        QTest::addRow("a click on a category") << "click" << typed;
        QTest::addRow("a click on the next page's tab") << "tab click" << typed;
        // The year is the field after the month typed in full.
        QTest::addRow("Up: read, then the field under the cursor stepped")
                << "Up" << QDate(2027, 5, 20);
        QTest::addRow("Escape: not taken") << "Escape" << QDate(2026, 11, 15);
    }

    // A date typed in part is read, with the fields not typed as they were, whichever way the
    // user goes on; Escape takes it back.
    void leavingReadsWhatIsTyped()
    {
        QFETCH(QString, how);
        QFETCH(QDate, expected);
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        QDateEdit *picker = page->datePicker();
        picker->setDate(QDate(2026, 11, 15));
        picker->setFocus(Qt::TabFocusReason);
        typeKeys("20.05");
        if (how == u"Tab")
            QTest::keyClick(picker, Qt::Key_Tab);
        else if (how == u"Shift+Tab")
            QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == u"Enter")
            QTest::keyClick(picker, Qt::Key_Return);
        else if (how == u"Ctrl+PageDown")
            QTest::keyClick(picker, Qt::Key_PageDown, Qt::ControlModifier);
        else if (how == u"click")
            click(page->categoryButton(2));
        else if (how == u"tab click")
            showPage(program, 1);
        else if (how == u"Up")
            QTest::keyClick(picker, Qt::Key_Up);
        else if (how == u"Escape")
            QTest::keyClick(picker, Qt::Key_Escape);
        QCOMPARE(picker->date(), expected);
        QCOMPARE(shownText(picker), QLocale().toString(expected, picker->displayFormat()));
    }

    void clickSelectsTheField_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        for (const QLocale &locale : kDateLocales) {
            const QByteArray name = locale.name().toLatin1();
            QTest::addRow("%s, day", name.constData()) << locale << QDateTimeEdit::DaySection;
            QTest::addRow("%s, month", name.constData()) << locale << QDateTimeEdit::MonthSection;
            QTest::addRow("%s, year", name.constData()) << locale << QDateTimeEdit::YearSection;
        }
    }

    // A click selects the whole field clicked, whether the picker had the focus or not, and
    // whatever was typed before.
    void clickSelectsTheField()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTimeEdit::Section, section);
        const UserLocale scope(locale);
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = pickerOf(program, 0);
        picker->setDate(QDate(2026, 11, 25));
        auto *edit = picker->findChild<QLineEdit *>();
        program.main.page(IndicatorKey::CampDensity)->processButton()->setFocus();
        for (const QString &typedBefore : {QString(), QStringLiteral("3")}) {
            typeKeys(typedBefore);
            clickField(picker, section);
            QCOMPARE(QApplication::focusWidget(), picker);
            QCOMPARE(picker->currentSection(), section);
            QCOMPARE(edit->selectedText(), picker->sectionText(section));
        }
        // The digits typed next replace it.
        typeKeys(section == QDateTimeEdit::YearSection ? "2024" : "10");
        QTest::keyClick(picker, Qt::Key_Tab);
        const QDate date = picker->date();
        QCOMPARE(section == QDateTimeEdit::DaySection             ? date.day()
                         : section == QDateTimeEdit::MonthSection ? date.month()
                                                                  : date.year(),
                 section == QDateTimeEdit::YearSection ? 2024 : 10);
    }

    // F4 and Alt+Down open the calendar, Alt+Up, F4 and Escape close it, and Enter takes the
    // day chosen in it; none of them changes a field.
    void calendarFromTheKeyboard_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page <= 5; ++page)
            QTest::addRow("page %d", page) << page;
    }

    void calendarFromTheKeyboard()
    {
        QFETCH(int, page);
        Program program;
        QVERIFY(activateMainWindow(program));
        showPage(program, page);
        QDateEdit *picker = pickerOf(program, page);
        const QDate date(2026, 9, 13);
        picker->setDate(date);
        picker->setFocus(Qt::TabFocusReason);
        QWidget *popup = picker->calendarWidget()->window();
        const std::pair<Qt::Key, Qt::KeyboardModifiers> opening[]
                = {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}};
        const std::pair<Qt::Key, Qt::KeyboardModifiers> closing[]
                = {{Qt::Key_Escape, Qt::NoModifier},
                   {Qt::Key_Up, Qt::AltModifier},
                   {Qt::Key_F4, Qt::NoModifier}};
        for (const auto &[openKey, openModifiers] : opening) {
            for (const auto &[closeKey, closeModifiers] : closing) {
                QTest::keyClick(picker, openKey, openModifiers);
                QVERIFY(popup->isVisible());
                QVERIFY(QApplication::focusWidget() != picker);
                QTest::keyClick(QApplication::focusWidget(), closeKey, closeModifiers);
                QVERIFY(!popup->isVisible());
                QCOMPARE(QApplication::focusWidget(), picker);
                QCOMPARE(picker->date(), date);
            }
        }
        // The arrows move the calendar's own day: the picker's date stays until a day is taken,
        // and stays when the calendar is closed without one, however it is closed.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> leaving[]
                = {{Qt::Key_Escape, Qt::NoModifier},
                   {Qt::Key_Up, Qt::AltModifier},
                   {Qt::Key_F4, Qt::NoModifier},
                   {Qt::Key_unknown, Qt::NoModifier}}; // a click elsewhere
        for (const auto &[closeKey, closeModifiers] : leaving) {
            QTest::keyClick(picker, Qt::Key_F4);
            for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})
                QTest::keyClick(QApplication::focusWidget(), arrow);
            QCOMPARE(picker->date(), date);
            if (closeKey == Qt::Key_unknown)
                QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
            else
                QTest::keyClick(QApplication::focusWidget(), closeKey, closeModifiers);
            QTRY_VERIFY(!popup->isVisible());
            QCOMPARE(picker->date(), date);
            QCOMPARE(shownText(picker), QLocale().toString(date, picker->displayFormat()));
        }
        QTest::keyClick(picker, Qt::Key_F4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the next day
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(picker->date(), date.addDays(1));
        // Alt+Up with the calendar closed changes nothing either.
        QTest::keyClick(picker, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(picker->date(), date.addDays(1));
        // After a day is taken, a date is typed from the first field.
        typeKeys("15.03.2024");
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), QDate(2024, 3, 15));
    }

    // The open calendar is reached from the application, as a window of its own is, with every
    // control in it named: the days, the month and the year, the arrows to the months beside.
    void calendarIsReachedFromTheApplication()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        auto *picker = qobject_cast<DatePicker *>(pickerOf(program, 0));
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        const auto windows = [application] {
            QList<QObject *> objects;
            for (int i = 0; i < application->childCount(); ++i)
                objects.append(application->child(i)->object());
            return objects;
        };
        QWidget *popup = picker->calendarWidget()->window();
        QVERIFY(!windows().contains(popup));
        picker->openCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QVERIFY(windows().contains(popup));
        QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(popup);
        QCOMPARE(application->indexOfChild(calendar), int(windows().indexOf(popup)));
        QCOMPARE(calendar->parent(), application);
        QStringList unnamed;
        QList<QAccessibleInterface *> pending {calendar};
        while (!pending.isEmpty()) {
            QAccessibleInterface *element = pending.takeFirst();
            const QAccessible::Role role = element->role();
            if (element->text(QAccessible::Name).trimmed().isEmpty() && !element->state().invisible
                && (role == QAccessible::Button || role == QAccessible::Cell
                    || role == QAccessible::SpinBox || role == QAccessible::ButtonMenu))
                unnamed.append(QStringLiteral("%1 %2").arg(int(role)).arg(
                        element->object() ? element->object()->objectName() : QString()));
            for (int i = 0; i < element->childCount(); ++i)
                pending.append(element->child(i));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!windows().contains(popup));
    }

    void pastedDates_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QDate>("expected"); // invalid: refused
        // What a paste reads as is the value class's table (tst_typeddate); here, one taken and
        // one refused.
        QTest::addRow("a short date") << "31.12.2024" << QDate(2024, 12, 31);
        QTest::addRow("not a date") << "1 апреля" << QDate();
    }

    // A date pasted is the whole date or refused, whichever way it is pasted, whatever field is
    // selected and whatever was typed before.
    void pastedDates()
    {
        QFETCH(QString, pasted);
        QFETCH(QDate, expected);
        Program program;
        QVERIFY(activateMainWindow(program));
        const QDate shown(2026, 11, 15);
        QGuiApplication::clipboard()->setText(pasted);
        QVERIFY(qobject_cast<Application *>(qApp)->loadQtTranslation(QLocale())); // Qt's Russian
        for (int page = 0; page <= 5; ++page) {
            showPage(program, page);
            QDateEdit *picker = pickerOf(program, page);
            for (const char *how : {"Ctrl+V", "Shift+Insert", "menu"}) {
                for (const char *entry : {"tab", "click month"}) {
                    picker->setDate(shown);
                    enterPicker(picker, QString::fromLatin1(entry));
                    typeKeys("2");
                    const Refusals refusals(picker);
                    pasteInto(picker, QString::fromLatin1(how));
                    const QString state
                            = QStringLiteral("%1, %2, %3").arg(picker->objectName(), how, entry);
                    QVERIFY2(QApplication::focusWidget() == picker, qPrintable(state));
                    QTest::keyClick(picker, Qt::Key_Tab);
                    QCOMPARE(picker->date(), expected.isValid() ? expected : shown);
                    QCOMPARE(shownText(picker),
                             QLocale().toString(picker->date(), picker->displayFormat()));
                    QVERIFY2(refusals.heard() == (expected.isValid() ? 0 : 1), qPrintable(state));
                    QCOMPARE(refusals.told(), refusals.heard());
                }
            }
        }
    }

    void afterRefusal_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refused"); // typed, then Enter
        QTest::addColumn<QString>("keys");    // typed after the refusal, then Tab
        QTest::addColumn<QDate>("expected");
        // Over 15 November 2026, where the whole date kept is selected and the cursor stands at
        // its end: the next digits are the first field's.
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("ru, from the day") << ru << "click day"
                                          << "31.11"
                                          << "30" << QDate(2026, 11, 30);
        QTest::newRow("de, from the day") << de << "click day"
                                          << "31.11"
                                          << "30" << QDate(2026, 11, 30);
        QTest::newRow("de, from the year") << de << "click year"
                                           << "{Backspace}"
                                           << "1" << QDate(2026, 11, 1);
        QTest::newRow("us, from the month") << us << "click month"
                                            << "11/31"
                                            << "4" << QDate(2026, 4, 15);
        QTest::newRow("us, from the year") << us << "click year"
                                           << "{Backspace}"
                                           << "4" << QDate(2026, 4, 15);
    }

    // A refusal beeps, keeps the date and selects it whole; what is typed next is a new date.
    void afterRefusal()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, entry);
        QFETCH(QString, refused);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        const UserLocale scope(locale);
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = pickerOf(program, 0);
        const QDate shown(2026, 11, 15);
        picker->setDate(shown);
        enterPicker(picker, entry);
        const Refusals refusals(picker);
        typeKeys(refused);
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(refusals.heard(), 1);
        QCOMPARE(refusals.told(), 1);
        QCOMPARE(picker->date(), shown);
        QCOMPARE(picker->findChild<QLineEdit *>()->selectedText(), shownText(picker));
        typeKeys(keys);
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), expected);
        QCOMPARE(refusals.heard(), 1);
    }

    void screenReaderSelection_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("keys"); // typed after them
        QTest::addColumn<QDate>("expected");
        // «15.0» typed over 15 November 2026 when the screen reader acts.
        const QDate march15(2024, 3, 15);
        QTest::addRow("a selection added, then set empty") << "add 0 12|set 0 0"
                                                           << "20.03.2024" << QDate(2024, 3, 20);
        QTest::addRow("the caret placed") << "caret 0"
                                          << "20.03.2024" << QDate(2024, 3, 20);
        QTest::addRow("a selection removed") << "remove"
                                             << "3.2024" << march15;
        QTest::addRow("a caret before the text") << "caret -1"
                                                 << "3.2024" << march15;
        QTest::addRow("a selection past the text") << "set 0 -1|set 0 99"
                                                   << "3.2024" << march15;
    }

    // What a screen reader does with the caret and the selection while a date is typed changes
    // nothing of what is typed: placed in the text, it selects a field as a click does; placed
    // outside it, it does nothing.
    void screenReaderSelection()
    {
        QFETCH(QString, calls);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = pickerOf(program, 0);
        picker->setDate(QDate(2026, 11, 15));
        enterPicker(picker, QStringLiteral("click day"));
        typeKeys(QStringLiteral("15.0"));
        const QString typed = shownText(picker);
        QAccessibleTextInterface *text
                = QAccessible::queryAccessibleInterface(picker)->textInterface();
        QVERIFY(text);
        for (const QString &call : calls.split(u'|')) {
            const QStringList words = call.split(u' ');
            if (words.at(0) == u"add")
                text->addSelection(words.at(1).toInt(), words.at(2).toInt());
            else if (words.at(0) == u"set")
                text->setSelection(0, words.at(1).toInt(), words.at(2).toInt());
            else if (words.at(0) == u"caret")
                text->setCursorPosition(words.at(1).toInt());
            else
                text->removeSelection(0);
            QCOMPARE(shownText(picker), typed);
        }
        typeKeys(keys);
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), expected);
    }

    // A day typed after Reset goes into the date Reset set, today, not the one typed before it.
    void typedAfterReset()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        QDateEdit *picker = page->datePicker();
        enterPicker(picker, QStringLiteral("tab"));
        typeKeys(QStringLiteral("01.01.2020"));
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), QDate(2020, 1, 1));
        click(page->categoryButton(1));
        click(page->processButton());
        click(page->resetButton());
        QCOMPARE(picker->date(), kTestDay);
        enterPicker(picker, QStringLiteral("tab"));
        typeKeys(QStringLiteral("20"));
        QCOMPARE(shownText(picker), QStringLiteral("20 декабря 2026 г."));
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(picker->date(), QDate(2026, 12, 20));
    }

    void screenReaderToldTheSelection_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected"); // over 31 December 2026
        QTest::addRow("the day, as Tab selects it") << ""
                                                    << "31";
        QTest::addRow("the month, by Right") << "{Right}"
                                             << "декабря";
        QTest::addRow("the year, by Right twice") << "{Right}{Right}"
                                                  << "2026";
        QTest::addRow("the month, after the day typed") << "15"
                                                        << "декабря";
    }

    // A screen reader is told the selection the picker shows, to the character.
    void screenReaderToldTheSelection()
    {
        QFETCH(QString, keys);
        QFETCH(QString, selected);
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = pickerOf(program, 0);
        enterPicker(picker, QStringLiteral("tab"));
        typeKeys(keys);
        QCOMPARE(picker->findChild<QLineEdit *>()->selectedText(), selected);
        QAccessibleTextInterface *text
                = QAccessible::queryAccessibleInterface(picker)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), selected);
    }

    void usersWays_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("expected"); // invalid: refused, the date shown kept
        // Over «3 января 2027 г.»: what reaches the date besides the digits and separators.
        QTest::addRow("a date refused") << "tab"
                                        << "32.01.2024" << QDate();
        QTest::addRow("a click on the month name") << "click month"
                                                   << "15.03.2024" << QDate(2024, 3, 15);
        QTest::addRow("another window in the middle of the month")
                << "click day"
                << "15.0{Window}3.2024" << QDate(2024, 3, 15);
        QTest::addRow("another window between the month and the year")
                << "click day"
                << "15.03{Window}2025" << QDate(2025, 3, 15);
        QTest::addRow("Delete on the day clicked") << "click day"
                                                   << "{Delete}" << QDate();
        QTest::addRow("Backspace on the year clicked") << "click year"
                                                       << "{Backspace}" << QDate();
        QTest::addRow("on the keypad") << "tab"
                                       << "{Keypad:15.03.2024}" << QDate(2024, 3, 15);
        // The day is whole with its 5: the wheel steps the month, selected next.
        QTest::addRow("a day typed, then a notch of the wheel") << "tab"
                                                                << "5{Wheel}" << QDate(2027, 2, 5);
    }

    // The ways users really type, on each of the six pickers: the date typed is the date taken
    // and carried, or it is refused and the date shown kept; never a third date.
    void usersWays()
    {
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        Program program;
        QVERIFY(activateMainWindow(program));
        const QDate shown(2027, 1, 3);
        for (int page = 0; page <= 5; ++page) {
            showPage(program, page);
            QDateEdit *picker = pickerOf(program, page);
            picker->setDate(shown);
            enterPicker(picker, entry);
            QCOMPARE(QApplication::focusWidget(), picker);
            const Refusals refusals(picker);
            typeKeys(keys);
            QTest::keyClick(picker, Qt::Key_Tab);
            const QString where = picker->objectName();
            QCOMPARE(picker->date(), expected.isValid() ? expected : shown);
            QVERIFY2(refusals.heard() == (expected.isValid() ? 0 : 1), qPrintable(where));
            QCOMPARE(refusals.told(), refusals.heard());
            QCOMPARE(shownText(picker),
                     QLocale().toString(picker->date(), picker->displayFormat()));
            AssessmentPage *carrier = program.main.page(kIndicatorKeys[page == 5 ? 0 : page]);
            if (page == 5)
                program.main.generalPage()->process();
            else
                carrier->process();
            QCOMPARE(carrier->dateField()->text(), systemShortDate(picker->date()));
        }
    }

    void shownWhileTyping_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Over 15 November 2026; what the value class shows key by key is its own test's.
        QTest::addRow("Delete") << "click month"
                                << "{Delete}"
                                << "15  2026 г.";
        QTest::addRow("Backspace") << "click day"
                                   << "{Backspace}"
                                   << " ноября 2026 г.";
        QTest::addRow("a month by its name") << "click day"
                                             << "20.1"
                                             << "20 января 2026 г.";
    }

    // What the picker shows while a date is typed: the value class's text, in the line edit.
    void shownWhileTyping()
    {
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Program program;
        QVERIFY(activateMainWindow(program));
        QDateEdit *picker = pickerOf(program, 0);
        picker->setDate(QDate(2026, 11, 15));
        enterPicker(picker, entry);
        typeKeys(keys);
        QCOMPARE(shownText(picker), shown);
    }

    void weekdayAlone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown"); // 13 September 2026, a Sunday
        QTest::addRow("Russian") << "ru_RU"
                                 << "13 сентября 2026 г.";
        QTest::addRow("German") << "de_DE"
                                << "13. September 2026";
        QTest::addRow("Japanese") << "ja_JP"
                                  << "2026年9月13日";
        QTest::addRow("Chinese") << "zh_CN"
                                 << "2026年9月13日";
        QTest::addRow("Korean") << "ko_KR"
                                << "2026년 9월 13일";
        QTest::addRow("Lithuanian") << "lt_LT"
                                    << "2026 m. rugsėjo 13 d.";
        QTest::addRow("Hungarian") << "hu_HU"
                                   << "2026. szeptember 13.";
        QTest::addRow("Mongolian") << "mn_MN"
                                   << "2026 оны есдүгээр сарын 13"; // the weekday's word goes too
        QTest::addRow("Basque") << "eu_ES"
                                << "2026(e)ko irailakren 13(a)"; // as Qt declines the month
    }

    // The pickers' date is the long date with only the weekday and its separator cut out; the
    // marks of the other fields stay ("13日", "13 d.", "13(a)").
    void weekdayAlone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(QLocale(locale).toString(QDate(2026, 9, 13),
                                          longDateWithoutWeekday(QLocale(locale))),
                 shown);
    }

    // The same in every locale Qt has.
    void weekdayAloneInEveryLocale()
    {
        QStringList bad;
        const QDate day(2026, 9, 13);
        for (const QLocale &locale : QLocale::matchingLocales(
                     QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            QVERIFY(!longDateWithoutWeekday(locale).contains(QStringLiteral("ddd")));
            if (const QString why = weekdayCutBadly(locale, day); !why.isEmpty())
                bad.append(why);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 20).join(u'\n')));
    }
};

LESOMER_TEST_MAIN(DatePickerTest)
#include "tst_datepicker.moc"
