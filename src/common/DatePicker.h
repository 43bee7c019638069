#pragma once

#include "core/TypedDate.h"

#include <QAnyStringView>
#include <QDateEdit>
#include <QRect>

#include <optional>

class QLabel;

// A date field as the desktop has it: one stop of the Tab chain, its day, month and year chosen
// by the arrow keys or a click, stepped by Up, Down and the page keys, and a drop-down calendar
// (F4 or Alt+Down) whose Enter or click takes the day chosen, and which changes nothing until
// then. The page keys with Ctrl (Ctrl+Tab, Ctrl+PageDown and their reverse) are left to the
// page control.
//
// A date being typed or pasted is text, read whole by TypedDate: the picker passes it the keys
// and shows what it says. A date that cannot be is refused aloud: the picker keeps its date and
// shows it again, the desktop's warning sound plays and a screen reader is told the date kept.
class DatePicker final : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    // Opens the drop-down calendar, as a click on its arrow does.
    void openCalendar();
    // Selects the whole field at a position of the text, as a click there does; what is being
    // typed stays typed.
    void selectFieldAt(int position);

Q_SIGNALS:
    // A date typed or pasted cannot be, and the picker kept its own.
    void dateRefused();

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
    // The typing, for the picker's format, locale, date and range as they are now.
    TypedDate &typed();
    bool typing() const;
    void show(TypedDate::Outcome outcome);
    void showTyping();
    void refuse();
    TypedDate::Outcome finishTyping()
    {
        const TypedDate::Outcome outcome = typed().finish();
        show(outcome);
        return outcome;
    }
    void paste();
    void cut();
    void selectField(int index);
    bool calendarKey(const QKeyEvent *key);
    // The parts of a key press, each true where it took the key: the picker's own commands (the
    // page keys left to the page control, the calendar, paste and cut), the editing keys that
    // act on the date typed, and a digit or separator typed.
    bool commandKey(QKeyEvent *event);
    bool editingKey(const QKeyEvent *event);
    bool typedCharacter(const QKeyEvent *event);
    void watchCalendar();

    std::optional<TypedDate> m_typed;
    QString m_typedFormat; // what m_typed was made for
    QLocale m_typedLocale;
    QString m_shownTyping; // the text the picker shows for what is typed
    bool m_calendarWatched = false;
    bool m_refusedWhole = false; // a refused date's kept date is selected whole (refuse())
};

// A date picker named and placed; it is announced by its prompt, and the prompt names it as its
// label.
QDateEdit *makeDatePicker(QWidget *parent, QAnyStringView name, const QRect &geometry,
                          QLabel *prompt);
