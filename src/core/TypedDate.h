#pragma once

#include "core/DateFormat.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// A date as it is typed into a date picker, read whole: given the picker's display format, its
// locale, the date it shows and its range, it takes keys (digits, separators, erasing, moving
// from field to field) and says what the picker shows, which part of it is selected, and the date
// the typing gives or that it gives none.
//
// Digits go into the field selected; a separator, or Right, ends the field, and the digits
// between two separators are one field, however many they are. Without separators a field ends
// by itself once it is full or the next digit cannot follow (a 4 starts no day of two digits).
// A date typed in full from the first field is read at once; typed from another field, it is read
// when the typing is left, and a date that runs past the last field was typed from the first.
// Nothing is checked until the date is read: then every field must be a day, month or year that
// exists, together, in the range, or the whole date is refused and the picker keeps its own.
// After a refusal the next digit begins a date from the first field. Years of one or two digits
// are read in 1950 ... 2049.
class TypedDate
{
public:
    enum class Field { Day, Month, Year };

    // What a key leads to.
    enum class Outcome {
        Typing,   // the date is being typed: show text() and selection()
        Taken,    // a date was read: date() is it
        Refused,  // the date typed cannot be: date() is the one kept
        Unchanged // nothing was typed, or the key did nothing
    };

    struct Selection
    {
        int start = 0;
        int length = 0; // 0: the cursor stands at start
    };

    TypedDate(const QString &displayFormat, const QLocale &locale, QDate shown, QDate minimum,
              QDate maximum);

    // The picker's date, set from outside: what was being typed is dropped.
    void setShown(QDate date);
    void setRange(QDate minimum, QDate maximum);

    Outcome typeDigit(int digit);
    Outcome typeSeparator();
    // Backspace: the last character typed goes, or the field selected is emptied, or, when it is
    // empty, the last character of the field before.
    void erase();
    // Delete, Ctrl+Backspace, Ctrl+X: the current field is emptied.
    void clearField();
    // A click on a field, Home, End.
    void selectField(int field);
    // Left. (Right is typed as a separator.)
    void previousField();
    // The picker is left, or a key acts on the date as it stands: what is typed is read.
    Outcome finish();
    // Escape: what is typed is dropped.
    void cancel();
    // A pasted text: the whole date, as the picker writes it with or without its words at the end,
    // the locale's long date with its weekday, a short date of digits and separators in the
    // picker's order of fields, digits alone in that order (eight, or six with a two-digit year;
    // any other run only where it reads as one date), or ISO 8601; anything else, and digits
    // that read as two dates, is refused.
    Outcome paste(const QString &text);

    bool typing() const { return m_typing; }
    QDate date() const { return m_shown; }
    QString text() const;
    Selection selection() const;
    // The field typed into or selected.
    int currentField() const;
    int fieldCount() const { return int(m_fields.size()); }
    Field fieldKind(int field) const { return m_fields.at(field).kind; }
    // The field nearest to a position in text().
    int fieldAt(int position) const;

private:
    struct FieldFormat
    {
        Field kind;
        QString format; // "d", "MMMM", "yyyy"
        int digits;     // how many digits make it full
        int largest;
    };
    // A field as typed.
    struct Value
    {
        QString digits;
        bool touched = false; // typed into or emptied; an untouched field is the date's
    };
    // What the keys typed since the last move say.
    struct Reading
    {
        QList<Value> values;
        int field = 0;         // where the next digit goes; fieldCount() when past the last
        bool partial = false;  // the field has digits of this run: the cursor stands after them
        bool overflow = false; // more fields typed than there are after the run's start
    };

    Reading read(int start, const QList<Value> &base) const;
    Reading reading() const { return read(m_runStart, m_base); }
    void begin();
    void fold(int field);
    Outcome afterTyping();
    Outcome take(const QList<Value> &values, int select);
    std::optional<QDate> dateOf(const QList<Value> &values) const;
    std::optional<QDate> pastedDate(const QString &text) const;
    std::optional<QDate> digitsDate(const QString &digits) const;
    QString shownDigits(int field) const;
    QString render(const QList<Value> &values, QList<std::pair<int, int>> *spans) const;

    QList<FormatPiece> m_pieces;
    QList<FieldFormat> m_fields;
    QLocale m_locale;
    QDate m_shown;
    QDate m_minimum;
    QDate m_maximum;
    int m_selected = 0;

    bool m_typing = false;
    QList<Value> m_base;       // the fields as typed before the last move
    int m_runStart = 0;        // the field the run began in
    QString m_run;             // digits and '.' for each separator, as typed since the last move
    bool m_runTouched = false; // the run has typed into its first field (it replaces the field)
};
