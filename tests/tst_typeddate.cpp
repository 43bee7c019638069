// A date as it is typed and pasted, read whole: what the picker shows and selects key by key, and
// the date it takes or refuses, in Russian, German and US English. No widget, no application.
#include "DateKeys.h"
#include "core/DateFormat.h"
#include "core/TypedDate.h"

#include <QHash>
#include <QTest>

namespace {

// The picker's range: Qt's date editor's own.
const QDate kMinimum(1752, 9, 14);
// With kMinimum this bounds what makeDate() lets a TypedDate take. The row with the year 1700
// relies on the lower bound: 15 March 1700 is a real date, and it is refused only for lying before
// 1752.
const QDate kMaximum(9999, 12, 31);

// Builds the state a test begins from: the date shown, with nothing typed and one field selected.
// The start is "first" or one of the three names in the table below; QHash::value answers any
// other name with a zero Field and reports nothing.
TypedDate makeDate(const QLocale &locale, QDate shown, const QString &start)
{
    // The format comes from the locale, and the order of the fields with it: day, month, year in
    // Russian and German, month, day, year in US English.
    TypedDate typed(longDateWithoutWeekday(locale), locale, shown, kMinimum, kMaximum);
    // Returned before any selectField() call, so these rows test the selection the constructor
    // itself makes.
    if (start == u"first")
        return typed;
    static const QHash<QString, TypedDate::Field> kinds {{"day", TypedDate::Field::Day},
                                                         {"month", TypedDate::Field::Month},
                                                         {"year", TypedDate::Field::Year}};
    // The field is looked up by its kind because its index depends on the locale: the day is field
    // 0 in Russian and field 1 in US English.
    for (int field = 0; field < typed.fieldCount(); ++field) {
        if (typed.fieldKind(field) == kinds.value(start))
            typed.selectField(field);
    }
    return typed;
}

// Types the keys (DateKeys.h) as the picker passes them on: a digit, a separator (any other
// character, and Right), Backspace, Delete, Left, Home, End, Escape, and the picker left. Says
// whether the last date read was refused.
bool typeKeys(TypedDate &typed, const QString &keys)
{
    // Stays false when the keys lead to no date being read, so false means "not refused" rather
    // than "taken".
    bool refused = false;
    // Keeps the verdict of the last date read. In "31.11{Leave}30{Leave}" the first Leave sets the
    // flag and the second, which takes 30 November, clears it.
    const auto note = [&refused](TypedDate::Outcome outcome) {
        // Any other outcome, such as Unchanged, says nothing about a date and must not wipe out an
        // earlier verdict.
        if (outcome == TypedDate::Outcome::Refused || outcome == TypedDate::Outcome::Taken)
            refused = outcome == TypedDate::Outcome::Refused;
    };
    // A key without a name is a plain character; a named one is matched below. An unknown name
    // ends the whole run through qFatal, so a misspelt key in a row cannot pass unnoticed. Only
    // digits, separators and Leave report an outcome here.
    for (const DateKey &key : dateKeys(keys)) {
        if (key.name.isEmpty())
            note(key.character.isDigit() ? typed.typeDigit(key.character.digitValue())
                                         : typed.typeSeparator());
        else if (key.name == u"Backspace")
            typed.erase();
        else if (key.name == u"Delete")
            typed.clearField();
        else if (key.name == u"Right")
            note(typed.typeSeparator());
        else if (key.name == u"Left")
            typed.previousField();
        else if (key.name == u"Home")
            typed.selectField(0);
        else if (key.name == u"End")
            typed.selectField(typed.fieldCount() - 1);
        else if (key.name == u"Escape")
            typed.cancel();
        else if (key.name == u"Leave")
            note(typed.finish());
        else
            qFatal("no way to type %s", qPrintable(key.name));
    }
    return refused;
}

// The text with its selection in brackets, or the cursor as a bar.
QString marked(const TypedDate &typed)
{
    // A copy, since QString::insert changes the string it is called on.
    QString text = typed.text();
    const TypedDate::Selection selection = typed.selection();
    if (selection.length == 0)
        return text.insert(selection.start, u'|');
    // The closing bracket goes in first: inserting at the start would move the end by one. For "15
    // ноября" with start 0 and length 2, "]" goes in at 2, then "[" at 0, giving "[15] ноября".
    return text.insert(selection.start + selection.length, u']').insert(selection.start, u'[');
}

} // namespace

// Qt Test runs each test once for every row its _data function adds. Each run builds its own
// TypedDate, so no row depends on another. dates() and afterRefusal() check the date that results,
// shown() the text and selection on the way there, and pasted() the text taken in one go.
class TestTypedDate final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Adds every row once for each locale in kDateLocales, so a row may only state what holds in
    // all of them. What depends on the order of the fields belongs in afterRefusal_data() or
    // shown_data().
    void dates_data()
    {
        // The columns must keep the order and the types of the values streamed in at the end of
        // this function; Qt Test checks this only at run time.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("expected"); // invalid: refused, the date shown kept
        // Each row's keys are written day, month, year: a piece each, with the separators and
        // keys between them as pieces of their own; they are typed in the locale's order.
        struct Row
        {
            const char *name;
            const char *start;
            QStringList pieces;
            QDate expected;
            // Not reordered for the locale, so it may only hold keys whose effect does not depend
            // on which field comes first. The digits of "17{Backspace}{Backspace}" are gone again
            // before the date itself is typed.
            const char *before = ""; // typed first, as it stands
            // The defaults let most rows stop after the expected date. A row that needs another
            // date shown must also write out "before", if only as "".
            QDate shown {2026, 11, 15};
        };
        // A default QDate is invalid, which is how a row says "refused".
        const QDate none;
        // Pieces 0, 2 and 4 are day, month and year, with what is typed between them at 1 and 3. A
        // field typed alone therefore needs empty pieces before it: the month is {"", "", "12"},
        // which turns 15 November 2026 into 15 December. Several rows type a day that the month
        // shown lacks, such as the 30th over a February, so a day can only be judged once the
        // month is known.
        const QList<Row> rows {
                {"a whole date", "first", {"15", ".", "03", ".", "2024"}, {2024, 3, 15}},
                {"a typo in the day", "first", {"32", ".", "01", ".", "2024"}, none},
                {"after a click on the month",
                 "month",
                 {"15", ".", "03", ".", "2024"},
                 {2024, 3, 15}},
                {"after a click on the year",
                 "year",
                 {"15", ".", "03", ".", "2024"},
                 {2024, 3, 15}},
                {"without separators", "first", {"01", "", "03", "", "2024"}, {2024, 3, 1}},
                {"without separators, after a click on the month",
                 "month",
                 {"15", "", "03", "", "2024"},
                 {2024, 3, 15}},
                {"one digit each", "first", {"5", ".", "3", ".", "2024"}, {2024, 3, 5}},
                {"a day that cannot have two digits",
                 "first",
                 {"4", ".", "5", ".", "2024"},
                 {2024, 5, 4}},
                {"with Right", "first", {"15", "{Right}", "03", "{Right}", "2024"}, {2024, 3, 15}},
                {"with blanks", "first", {"15", " ", "3", " ", "2024"}, {2024, 3, 15}},
                {"with slashes", "first", {"15", "/", "03", "/", "2024"}, {2024, 3, 15}},
                {"two separators", "first", {"15", ". ", "03", ". ", "2024"}, {2024, 3, 15}},
                {"the 31st over a November",
                 "first",
                 {"31", ".", "12", ".", "2026"},
                 {2026, 12, 31}},
                {"29 February of a leap year",
                 "first",
                 {"29", ".", "02", ".", "2024"},
                 {2024, 2, 29}},
                {"29 February of a common year", "first", {"29", ".", "02", ".", "2025"}, none},
                {"31 February", "first", {"31", ".", "02", ".", "2024"}, none},
                {"a zero over a February",
                 "first",
                 {"30", ".", "12", ".", "2026"},
                 {2026, 12, 30},
                 "",
                 {2027, 2, 10}},
                {"on the 1st",
                 "first",
                 {"28", ".", "02", ".", "2026"},
                 {2026, 2, 28},
                 "",
                 {2026, 3, 1}},
                {"January as 1 in a whole date",
                 "first",
                 {"15", ".", "1", ".", "2024"},
                 {2024, 1, 15}},
                {"January as 01", "first", {"15", ".", "01", ".", "2024"}, {2024, 1, 15}},
                {"December as 12",
                 "first",
                 {"15", ".", "12", ".", "2024"},
                 {2024, 12, 15},
                 "",
                 {2026, 2, 15}},
                {"31 April", "first", {"31", ".", "04", ".", "2025"}, none},
                {"day 0", "first", {"00", ".", "03", ".", "2024"}, none},
                {"month 13", "first", {"15", ".", "13", ".", "2024"}, none},
                {"month 0", "first", {"15", ".", "0", ".", "2024"}, none},
                {"three digits between separators", "first", {"150", ".", "03", ".", "2024"}, none},
                {"a year before the range", "first", {"15", ".", "03", ".", "1700"}, none},
                {"a two-digit year", "first", {"15", ".", "03", ".", "24"}, {2024, 3, 15}},
                {"year 49 is 2049", "first", {"31", ".", "12", ".", "49"}, {2049, 12, 31}},
                {"year 50 is 1950", "first", {"01", ".", "01", ".", "50"}, {1950, 1, 1}},
                {"year 23 is 2023", "first", {"10", ".", "06", ".", "23"}, {2023, 6, 10}},
                {"a second date right after a first",
                 "first",
                 {"20", ".", "04", ".", "2023", "11", ".", "02", ".", "2022"},
                 {2022, 2, 11}},
                {"two Backspaces, then a date",
                 "first",
                 {"15", ".", "03", ".", "2024"},
                 {2024, 3, 15},
                 "17{Backspace}{Backspace}"},
                {"Backspace after a separator",
                 "first",
                 {"15.{Backspace}6", ".", "03", ".", "2024"},
                 {2024, 3, 16}},
                {"the window left after the month",
                 "first",
                 {"15", ".", "03", "{Leave}", "2025"},
                 {2025, 3, 15}},
                {"a date half typed, Escape, and one typed again",
                 "first",
                 {"15", ".", "03", ".", "2024"},
                 {2024, 3, 15},
                 "20.05{Escape}{Home}"},
                {"Home after a field",
                 "first",
                 {"15", ".", "03", ".", "2024"},
                 {2024, 3, 15},
                 "1{Right}{Home}"},
                {"a day alone", "day", {"5"}, {2026, 11, 5}},
                {"a month alone", "month", {"", "", "12"}, {2026, 12, 15}},
                {"January as 1", "month", {"", "", "1"}, {2026, 1, 15}},
                {"a year alone", "year", {"", "", "", "", "2025"}, {2025, 11, 15}},
                {"a two-digit year alone", "year", {"", "", "", "", "24"}, {2024, 11, 15}},
                {"the 31st alone into November", "day", {"31"}, none},
                {"the day emptied by Delete", "day", {"{Delete}"}, none},
                {"the day emptied by Backspace", "day", {"{Backspace}"}, none},
                {"Backspace, then the day", "day", {"{Backspace}7"}, {2026, 11, 7}},
                {"the month typed after Backspace",
                 "month",
                 {"", "", "{Backspace}3"},
                 {2026, 3, 15}},
                {"Escape", "first", {}, {2026, 11, 15}, "20.05{Escape}"},
        };
        for (const QLocale &locale : kDateLocales) {
            // Held in a variable because constData() points into it while the rows are added.
            const QByteArray name = locale.name().toLatin1();
            for (const Row &row : rows) {
                // The locale is part of the row's name, which keeps names distinct and lets one
                // locale's row be run alone.
                QTest::addRow("%s, %s", name.constData(), row.name)
                        << locale << row.shown << QString::fromLatin1(row.start)
                        << QString::fromLatin1(row.before) + inFieldOrder(locale, row.pieces)
                        << row.expected;
            }
        }
    }

    // The date typed is the date taken, wherever the typing began; a date that cannot be is
    // refused whole, and the date shown is kept.
    void dates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, shown);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        TypedDate typed = makeDate(locale, shown, start);
        // Holds the verdict on the dates that the keys completed by themselves; finish() below may
        // still add one.
        bool refused = typeKeys(typed, keys);
        // Reads what is still pending. A row such as "5" on the day has no Leave of its own, and
        // its date is taken only here.
        const TypedDate::Outcome last = typed.finish(); // the picker is left
        // Unchanged means that leaving read nothing new, so the verdict from the keys stands.
        // Without this test a date refused at its last digit would count as accepted.
        if (last != TypedDate::Outcome::Unchanged)
            refused = last == TypedDate::Outcome::Refused;
        // Leaving ends the typing in both cases, refused or taken.
        QVERIFY(!typed.typing());
        QCOMPARE(refused, !expected.isValid());
        // A refused date must leave no part behind: after 31.02.2024 neither the month nor the
        // year may have changed.
        QCOMPARE(typed.date(), expected.isValid() ? expected : shown);
        // The text is compared with a fresh rendering of the date, so half-typed digits left on
        // display would fail here even if the date is right.
        QCOMPARE(typed.text(), locale.toString(typed.date(), longDateWithoutWeekday(locale)));
    }

    // The expected date shows which field took the digits after the refusal, so those digits are
    // chosen to give a different date in any other field.
    void afterRefusal_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("expected");
        // Over 15 November 2026: a date refused where the typing began on the day, the month or
        // the year, then one field typed. The digits after a refusal begin from the first field,
        // wherever the refused typing stopped.
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // There is no 31 November, so the date stays 15 November. The 30 then goes into the day
        // and gives 30 November.
        QTest::newRow("ru, from the day") << ru << "day"
                                          << "31.11{Leave}30{Leave}" << QDate(2026, 11, 30);
        // An emptied year is refused on leaving. The 1 that follows is read as the day, although
        // the typing had begun in the year.
        QTest::newRow("ru, from the year") << ru << "year"
                                           << "{Backspace}{Leave}1{Leave}" << QDate(2026, 11, 1);
        QTest::newRow("de, from the day") << de << "day"
                                          << "31.11{Leave}30{Leave}" << QDate(2026, 11, 30);
        // The refusal drops the month along with the day: 28 gives 28 November, not 28 December.
        QTest::newRow("de, a day and month refused")
                << de << "day"
                << "32.12{Leave}28{Leave}" << QDate(2026, 11, 28);
        QTest::newRow("de, from the year") << de << "year"
                                           << "{Backspace}{Leave}1{Leave}" << QDate(2026, 11, 1);
        // In US English the first field is the month, so the 4 means April and the day shown, 15,
        // is kept.
        QTest::newRow("us, from the month") << us << "month"
                                            << "11.31{Leave}4{Leave}" << QDate(2026, 4, 15);
        // The typing began in the second field. Had the selection stayed there, the 4 would give 4
        // November instead of 15 April.
        QTest::newRow("us, from the day") << us << "day"
                                          << "31{Leave}4{Leave}" << QDate(2026, 4, 15);
        QTest::newRow("us, from the year") << us << "year"
                                           << "{Backspace}{Leave}4{Leave}" << QDate(2026, 4, 15);
    }

    void afterRefusal()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QDate, expected);
        TypedDate typed = makeDate(locale, QDate(2026, 11, 15), start);
        // Every row ends with {Leave}, so the verdict is that of the last field typed, and no
        // finish() is needed here.
        QVERIFY(!typeKeys(typed, keys));
        QCOMPARE(typed.date(), expected);
    }

    // Each row's last column is written in the notation of marked(), and blanks count: an emptied
    // field leaves the blanks on both sides of it in place.
    void shown_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // [selected], | the cursor
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // Over 15 November 2026.
        QTest::newRow("nothing typed") << ru << "first"
                                       << ""
                                       << "[15] ноября 2026 г.";
        // A 1 may still become 10 to 19, so the cursor waits in the day.
        QTest::newRow("a digit") << ru << "first"
                                 << "1"
                                 << "1| ноября 2026 г.";
        // Two digits fill the day, and the selection moves on without a separator.
        QTest::newRow("a full day") << ru << "first"
                                    << "17"
                                    << "17 [ноября] 2026 г.";
        // The selection had already moved to the month, where nothing was typed, so Backspace goes
        // back and takes the 7 off the day.
        QTest::newRow("Backspace after a full day") << ru << "first"
                                                    << "17{Backspace}"
                                                    << "1| ноября 2026 г.";
        QTest::newRow("two Backspaces") << ru << "first"
                                        << "17{Backspace}{Backspace}"
                                        << "| ноября 2026 г.";
        // No day is 32, so the 3 becomes the day and the 2 begins the month. No month has two
        // digits beginning with 2, so February is complete at once and the year is selected.
        QTest::newRow("a day that cannot follow") << ru << "first"
                                                  << "32"
                                                  << "3 февраля [2026] г.";
        // The separator says that both digits belong to the day. They are shown as typed, and the
        // month goes back to the one shown before.
        QTest::newRow("... bound by a separator") << ru << "first"
                                                  << "32."
                                                  << "32 [ноября] 2026 г.";
        QTest::newRow("the month by its name while the year is typed") << ru << "first"
                                                                       << "15.12"
                                                                       << "15 декабря [2026] г.";
        // Two digits may be a whole year or the start of a four-digit one, so the cursor stays
        // behind them.
        QTest::newRow("the year typed") << ru << "first"
                                        << "15.12.20"
                                        << "15 декабря 20| г.";
        // There is no name for month 13, so its digits stay visible until the date is read.
        QTest::newRow("no month by its digits") << ru << "first"
                                                << "15.13."
                                                << "15 13 [2026] г.";
        // The fourth digit of the year completes the date. With the first field selected again,
        // another date can be typed straight away.
        QTest::newRow("a whole date: the first field selected") << ru << "first"
                                                                << "15.03.2024"
                                                                << "[15] марта 2024 г.";
        // The month shown was not typed, so one Backspace removes the whole name rather than its
        // last letter.
        QTest::newRow("Backspace on a field not typed") << ru << "month"
                                                        << "{Backspace}"
                                                        << "15 | 2026 г.";
        // The second Backspace finds the month empty and takes the last digit of the day, 15
        // becoming 1. The two blanks are those on either side of the empty month.
        QTest::newRow("... again: into the field before") << ru << "month"
                                                          << "{Backspace}{Backspace}"
                                                          << "1|  2026 г.";
        QTest::newRow("Delete on a field not typed") << ru << "year"
                                                     << "{Delete}"
                                                     << "15 ноября | г.";
        // The 12 filled the day and moved the selection on, so Delete empties the month and leaves
        // the day alone.
        QTest::newRow("Delete on a field typed in") << ru << "first"
                                                    << "12{Delete}"
                                                    << "12 | 2026 г.";
        QTest::newRow("Left") << ru << "first"
                              << "12{Left}"
                              << "[12] ноября 2026 г.";
        // A separator with nothing typed only moves on: the 15 shown is kept, not emptied.
        QTest::newRow("a separator with nothing typed") << ru << "first"
                                                        << "."
                                                        << "15 [ноября] 2026 г.";
        // Leaving takes 15 March with the year shown, 2026, and the selection stays on the year.
        QTest::newRow("the window left") << ru << "first"
                                         << "15.03{Leave}"
                                         << "15 марта [2026] г.";
        QTest::newRow("German") << de << "first"
                                << "15.03"
                                << "15. März [2026]";
        QTest::newRow("US English") << us << "first"
                                    << "03.15"
                                    << "March 15, [2026]";
        // No month has two digits beginning with 3, so one digit completes March. In the Russian
        // rows a first digit of 3 would wait, since 30 and 31 are days.
        QTest::newRow("US English, a day after the month") << us << "first"
                                                           << "3"
                                                           << "March [15], 2026";
    }

    // What the picker shows and selects, key by key.
    void shown()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        TypedDate typed = makeDate(locale, QDate(2026, 11, 15), start);
        // The verdict is ignored and finish() is not called, because these rows look at the text
        // while the typing may still be under way.
        typeKeys(typed, keys);
        QCOMPARE(marked(typed), shown);
    }

    // A row with a valid date must be taken as exactly that date; one with an invalid date must be
    // refused, leaving the date shown.
    void pasted_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QDate>("expected"); // invalid: refused
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QDate march15(2024, 3, 15); // a Friday
        const QDate none;
        QTest::newRow("ru, as shown") << ru << "15 марта 2024 г." << march15;
        QTest::newRow("ru, without г.") << ru << "15 марта 2024" << march15;
        QTest::newRow("ru, with the weekday") << ru << "пятница, 15 марта 2024 г." << march15;
        QTest::newRow("ru, with the weekday, without г.")
                << ru << "пятница, 15 марта 2024" << march15;
        // 15 March 2024 was a Friday, so a text that says Sunday contradicts itself and is refused
        // as a whole.
        QTest::newRow("ru, with another weekday") << ru << "воскресенье, 15 марта 2024 г." << none;
        QTest::newRow("ru, short") << ru << "15.03.2024" << march15;
        QTest::newRow("ru, short, two-digit year") << ru << "15.03.24" << march15;
        QTest::newRow("ru, with blanks around") << ru << "  15.03.2024\n" << march15;
        QTest::newRow("ISO 8601") << ru << "2024-03-15" << march15;
        QTest::newRow("ISO 8601, no such day") << ru << "2024-02-30" << none;
        QTest::newRow("ru, no such day") << ru << "31.11.2024" << none;
        QTest::newRow("ru, half a date") << ru << "15.03" << none;
        QTest::newRow("ru, with a time") << ru << "15.03.2024 10:30" << none;
        QTest::newRow("ru, a word") << ru << "завтра" << none;
        QTest::newRow("ru, a month that is no month") << ru << "15 мартобря 2024 г." << none;
        QTest::newRow("empty") << ru << "" << none;
        QTest::newRow("de, as shown") << de << "15. März 2024" << march15;
        QTest::newRow("de, with the weekday") << de << "Freitag, 15. März 2024" << march15;
        QTest::newRow("de, short") << de << "15.03.24" << march15;
        QTest::newRow("en_US, as shown") << us << "March 15, 2024" << march15;
        QTest::newRow("en_US, with the weekday") << us << "Friday, March 15, 2024" << march15;
        QTest::newRow("en_US, short") << us << "3/15/24" << march15;
        // Read day first this would be a good date, but the locale puts the month first and there
        // is no month 15. The order is not swapped to make it fit.
        QTest::newRow("en_US, the day first") << us << "15.03.2024" << none;
        // Digits alone: eight in the picker's order of fields, six with a two-digit year; any
        // other run only where it reads one way.
        QTest::newRow("ru, eight digits") << ru << "15032024" << march15;
        QTest::newRow("ru, six digits") << ru << "150324" << march15;
        // Six digits are split two by two: 12, 19, 99, and there is no month 19. The reading
        // 12.1.1999 is not tried.
        QTest::newRow("ru, six digits that are no day, month and year") << ru << "121999" << none;
        // Reads as 1 03 2024 or as 10 3 2024, and both are dates, so neither is chosen.
        QTest::newRow("ru, seven digits, 1 or 10 March") << ru << "1032024" << none;
        QTest::newRow("ru, seven digits, 3 or 30 September") << ru << "3092024" << none;
        // 4 05 2024 is a date, while 40 5 2024 is not, which leaves one reading.
        QTest::newRow("ru, seven digits that read one way") << ru << "4052024" << QDate(2024, 5, 4);
        // 15 3 24 is the one split that gives a date; 1 53 24 has no such month.
        QTest::newRow("ru, five digits that read one way") << ru << "15324" << march15;
        QTest::newRow("de, eight digits") << de << "15032024" << march15;
        QTest::newRow("en_US, eight digits") << us << "03152024" << march15;
        QTest::newRow("en_US, six digits") << us << "031524" << march15;
        // With the month first this is 1 11 2024, 11 January, or 11 1 2024, 1 November.
        QTest::newRow("en_US, seven digits, 1 or 11 November") << us << "1112024" << none;
        // 3 11 2024 is 11 March; 31 1 2024 would need a month 31.
        QTest::newRow("en_US, seven digits that read one way")
                << us << "3112024" << QDate(2024, 3, 11);
        QTest::newRow("ru, nine digits") << ru << "150320241" << none;
    }

    // A pasted text is a whole date or refused, whatever field is selected and whatever was
    // typed before.
    void pasted()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pasted);
        QFETCH(QDate, expected);
        const QDate shown(2026, 11, 15);
        // "day" is left out because it is the first field in Russian and German. Every start must
        // give the same result, since a paste replaces the whole date and not the field selected.
        for (const char *start : {"first", "month", "year"}) {
            TypedDate typed = makeDate(locale, shown, QString::fromLatin1(start));
            // Leaves typing behind for the paste to replace: in the year, for instance, a lone 2
            // is an unfinished number.
            typeKeys(typed, QStringLiteral("2"));
            const TypedDate::Outcome outcome = typed.paste(pasted);
            // A refused paste must report Refused, not Unchanged, and that includes the empty
            // text.
            QCOMPARE(outcome,
                     expected.isValid() ? TypedDate::Outcome::Taken : TypedDate::Outcome::Refused);
            QCOMPARE(typed.date(), expected.isValid() ? expected : shown);
            // Even a refused paste ends the typing, so the 2 typed before it cannot find its way
            // into a later date.
            QVERIFY(!typed.typing());
        }
    }
};

QTEST_APPLESS_MAIN(TestTypedDate)
#include "tst_typeddate.moc"
