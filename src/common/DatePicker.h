#pragma once

#include <QAnyStringView>
#include <QDateEdit>
#include <QList>
#include <QRect>

#include <optional>
#include <utility>

class QLabel;
class QLocale;

// A date field as the desktop has it: one stop of the Tab chain, its day, month and year chosen
// by the arrow keys or a click, stepped by Up, Down and the page keys, and a drop-down calendar
// (F4 or Alt+Down) whose Enter takes the day chosen. The page keys with Ctrl (Ctrl+Tab,
// Ctrl+PageDown and their reverse) are left to the page control.
//
// A date being typed is text: the digits and separators typed go into the fields as they stand,
// and the date is read from all of them together, in the locale's order, once the last field is
// typed and again when the picker is left (Tab, a click elsewhere, Enter, a page key). Until then
// no field is checked against another, so a 31st can be typed into a month of 30 days on the way
// to December. A date that cannot exist is not taken: the picker keeps the date it had, and its
// text returns to it. Two-digit years are read in 1950 ... 2049.
class DatePicker final : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    // Opens the drop-down calendar, as a click on its arrow does.
    void openCalendar();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    // One field of the date as typed so far.
    struct TypedField
    {
        Section section = NoSection;
        QString digits;
        bool touched = false; // typed into (or cleared); an untouched field keeps the shown value
    };

    bool typing() const;
    void startTyping();
    void typeDigit(int digit);
    void typeSeparator();
    bool typeCharacter(QChar c);
    void erase(bool wholeField);
    void moveTo(int field);
    void finishField(bool byItself);
    void showTyping();
    std::optional<QDate> typedDate() const;
    // Reads the typed date and takes it, or returns the text to the date the picker has; with
    // keepField the field typed last stays selected.
    void commitTyping(bool keepField);
    void cancelTyping();
    void paste();
    void selectField(int index);
    int fieldAt(int position) const;
    bool calendarKey(const QKeyEvent *key);

    QList<TypedField> m_typed; // in the order the fields are shown; empty while nothing is typed
    QList<std::pair<int, int>> m_spans; // where each typed field stands in the text: start, length
    int m_current = 0;
    QString m_shownTyping;       // the text the picker shows for what is typed
    bool m_replaceNext = false;  // the current field is selected: a digit replaces it
    bool m_justAdvanced = false; // the field was entered because the one before it was full
    bool m_calendarWatched = false;
};

// The locale's long date format without its weekday and the separator that joins it to the rest
// ("13 сентября 2026 г."): with the weekday the date does not fit a picker, and the weekday would
// be one more field for the keyboard to step through.
QString longDateWithoutWeekday(const QLocale &locale);

// A date picker named and placed; it is announced by its prompt, and the prompt names it as its
// label.
QDateEdit *makeDatePicker(QWidget *parent, QAnyStringView name, const QRect &geometry,
                          QLabel *prompt);
