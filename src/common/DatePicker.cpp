#include "common/DatePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// One piece of a date format: a field ("dddd", "MMMM", "yyyy") or literal text, unquoted.
struct FormatPiece
{
    QString text;
    bool field = false;
};

QList<FormatPiece> splitFormat(const QString &format)
{
    static const QString fieldLetters = QStringLiteral("dMyhHmszaAtp");
    QList<FormatPiece> pieces;
    const auto addLiteral = [&pieces](QChar c) {
        if (pieces.isEmpty() || pieces.last().field)
            pieces.append({QString(), false});
        pieces.last().text.append(c);
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            if (format.mid(i + 1, 1) == u"'") { // '' is a quote mark
                addLiteral(c);
                i += 2;
                continue;
            }
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            for (qsizetype j = i + 1; j < stop; ++j)
                addLiteral(format.at(j));
            i = stop + 1;
        } else if (fieldLetters.contains(c)) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.append({format.mid(i, end - i), true});
            i = end;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return pieces;
}

QString joinFormat(const QList<FormatPiece> &pieces)
{
    QString format;
    for (const FormatPiece &piece : pieces) {
        if (piece.field || piece.text.isEmpty()) {
            format += piece.text;
            continue;
        }
        const bool quoted = std::any_of(piece.text.begin(), piece.text.end(),
                                        [](QChar c) { return c.isLetter() || c == u'\''; });
        QString text = piece.text;
        format += quoted ? u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'' : text;
    }
    return format;
}

bool isComma(QChar c)
{
    // The commas of the scripts Qt's locales write dates in.
    return QStringView(u",\u060C\u055D\u1363\u3001\uFF0C\u2E41").contains(c);
}

// How much of the literal text next to the weekday joins the weekday to the rest, counted from
// the weekday's side: up to and including the first comma with its blanks ("d., dddd" keeps
// "d."), or where there is none, up to and including the first blanks ("d일 dddd" keeps "일",
// "d日dddd" keeps "日").
qsizetype separatorLength(const QString &fromTheWeekday)
{
    const auto comma = std::find_if(fromTheWeekday.begin(), fromTheWeekday.end(), isComma);
    qsizetype end = comma - fromTheWeekday.begin();
    if (comma == fromTheWeekday.end()) {
        end = std::find_if(fromTheWeekday.begin(), fromTheWeekday.end(), [](QChar c) {
                  return c.isSpace();
              }) - fromTheWeekday.begin();
        if (end == fromTheWeekday.size())
            return 0;
    }
    while (end < fromTheWeekday.size()
           && (fromTheWeekday.at(end).isSpace() || isComma(fromTheWeekday.at(end))))
        ++end;
    return end;
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

QString longDateWithoutWeekday(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::LongFormat);
    QList<FormatPiece> pieces = splitFormat(format);
    const auto weekday = std::find_if(pieces.begin(), pieces.end(), [](const FormatPiece &piece) {
        return piece.field && piece.text.startsWith(QStringLiteral("ddd"));
    });
    if (weekday == pieces.end())
        return format;
    const qsizetype at = weekday - pieces.begin();
    const auto isField = [](const FormatPiece &piece) { return piece.field; };
    const bool fieldsBefore = std::any_of(pieces.begin(), weekday, isField);
    const bool fieldsAfter = std::any_of(weekday + 1, pieces.end(), isField);
    // The weekday stands at one end of the date: the words beyond it are its own ("dddd 'гараг'").
    qsizetype first = fieldsBefore ? at : 0;
    qsizetype last = fieldsAfter ? at : pieces.size() - 1;
    // On the other side, the separator that joins it to the rest.
    if (fieldsBefore && !fieldsAfter && at > 0 && !pieces.at(at - 1).field) {
        QString &text = pieces[at - 1].text;
        text.chop(separatorLength(reversed(text)));
    } else if (fieldsAfter && at + 1 < pieces.size() && !pieces.at(at + 1).field) {
        QString &text = pieces[at + 1].text;
        text.remove(0, separatorLength(text));
    }
    pieces.remove(first, last - first + 1);
    return joinFormat(pieces).trimmed();
}

namespace {

// What a field of each kind can hold as it is typed.
struct FieldLimits
{
    int digits = 0; // 0: not a field that is typed
    int largest = 0;
};

FieldLimits limitsOf(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::DaySection:
        return {2, 31};
    case QDateTimeEdit::MonthSection:
        return {2, 12};
    case QDateTimeEdit::YearSection:
        return {4, 9999};
    default:
        return {};
    }
}

QDateTimeEdit::Section sectionOf(const FormatPiece &piece)
{
    if (!piece.field)
        return QDateTimeEdit::NoSection;
    switch (piece.text.at(0).unicode()) {
    case u'd':
        return piece.text.size() <= 2 ? QDateTimeEdit::DaySection : QDateTimeEdit::NoSection;
    case u'M':
        return QDateTimeEdit::MonthSection;
    case u'y':
        return QDateTimeEdit::YearSection;
    default:
        return QDateTimeEdit::NoSection;
    }
}

// A year typed with one or two digits, in the window Windows reads them in by default.
int fullYear(const QString &digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// Whether the modifiers held leave a key's text as typed text: none, Shift, a layout's group
// switch, or Windows' AltGr (Ctrl and Alt together).
bool typesText(Qt::KeyboardModifiers modifiers)
{
    modifiers &= ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::GroupSwitchModifier);
    return modifiers == Qt::NoModifier || modifiers == (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

bool DatePicker::typing() const
{
    // A date set from outside (a Reset, the calendar) replaces the text, and what was typed with
    // it.
    return !m_typed.isEmpty() && lineEdit()->text() == m_shownTyping;
}

void DatePicker::startTyping()
{
    m_typed.clear();
    for (int i = 0; i < sectionCount(); ++i) {
        TypedField field;
        field.section = sectionAt(i);
        m_typed.append(field);
    }
    m_current = qBound(0, currentSectionIndex(), int(m_typed.size()) - 1);
    m_replaceNext = true;
    m_justAdvanced = false;
}

void DatePicker::typeDigit(int digit)
{
    if (!typing())
        startTyping();
    TypedField &field = m_typed[m_current];
    const FieldLimits limits = limitsOf(field.section);
    if (limits.digits == 0)
        return;
    if (std::exchange(m_replaceNext, false))
        field.digits.clear();
    const QString digits = field.digits + QChar(u'0' + digit);
    if (!field.digits.isEmpty() && digits.toInt() > limits.largest) {
        // No such day or month: the field is whole as it stands, and the digit begins the next.
        const bool last = m_current + 1 == m_typed.size();
        finishField(true);
        if (!last)
            typeDigit(digit);
        return;
    }
    field.digits = digits;
    field.touched = true;
    m_justAdvanced = false;
    if (digits.size() >= limits.digits || digits.toInt() * 10 > limits.largest)
        finishField(true);
    else
        showTyping();
}

void DatePicker::typeSeparator()
{
    if (!typing()) {
        selectField(currentSectionIndex() + 1);
        return;
    }
    // Right after a full field moved on by itself, the separator belongs to that field.
    if (std::exchange(m_justAdvanced, false))
        return;
    finishField(false);
}

// The current field is typed: on to the next, or, after the last, the date is read.
void DatePicker::finishField(bool byItself)
{
    if (m_current + 1 >= m_typed.size()) {
        commitTyping(true);
        return;
    }
    moveTo(m_current + 1);
    m_justAdvanced = byItself;
}

void DatePicker::erase(bool wholeField)
{
    if (!typing())
        startTyping();
    TypedField &field = m_typed[m_current];
    if (wholeField || std::exchange(m_replaceNext, false) || !field.touched)
        field.digits.clear();
    else
        field.digits.chop(1);
    field.touched = true;
    m_justAdvanced = false;
    showTyping();
}

void DatePicker::moveTo(int field)
{
    m_current = qBound(0, field, int(m_typed.size()) - 1);
    m_replaceNext = true;
    m_justAdvanced = false;
    showTyping();
}

// Shows the typed fields in the display format, the others as the picker's date has them, and
// selects the current field.
void DatePicker::showTyping()
{
    const QLocale locale = this->locale();
    QString text;
    m_spans.fill({0, 0}, m_typed.size());
    for (const FormatPiece &piece : splitFormat(displayFormat())) {
        if (!piece.field) {
            text += piece.text;
            continue;
        }
        const Section section = sectionOf(piece);
        const auto field = std::find_if(m_typed.cbegin(), m_typed.cend(), [&](const TypedField &f) {
            return section != NoSection && f.section == section;
        });
        QString shown;
        if (field == m_typed.cend() || !field->touched) {
            shown = locale.toString(date(), piece.text);
        } else {
            shown = field->digits;
            const int month = shown.toInt();
            if (section == MonthSection && piece.text.size() >= 3 && month >= 1 && month <= 12)
                shown = locale.toString(QDate(2000, month, 1), piece.text); // by its name
        }
        if (field != m_typed.cend())
            m_spans[field - m_typed.cbegin()] = {int(text.size()), int(shown.size())};
        text += shown;
    }
    m_shownTyping = text;
    const QSignalBlocker blocker(lineEdit()); // the text is no date for Qt to read yet
    lineEdit()->setText(text);
    const auto [start, length] = m_spans.value(m_current);
    if (m_replaceNext && length > 0)
        lineEdit()->setSelection(start, length);
    else
        lineEdit()->setCursorPosition(start + length);
}

std::optional<QDate> DatePicker::typedDate() const
{
    const QDate shown = date();
    int day = shown.day();
    int month = shown.month();
    int year = shown.year();
    for (const TypedField &field : m_typed) {
        if (!field.touched)
            continue;
        if (field.digits.isEmpty())
            return std::nullopt; // a field cleared and left empty
        const int value = field.digits.toInt();
        if (field.section == DaySection)
            day = value;
        else if (field.section == MonthSection)
            month = value;
        else if (field.section == YearSection)
            year = fullYear(field.digits);
    }
    const QDate typed(year, month, day);
    if (!typed.isValid() || typed < minimumDate() || typed > maximumDate())
        return std::nullopt;
    return typed;
}

void DatePicker::commitTyping(bool keepField)
{
    if (!typing()) {
        m_typed.clear();
        return;
    }
    const int field = m_current;
    const std::optional<QDate> typed = typedDate();
    m_typed.clear();
    // Taken or not, the text shows the date the picker has now.
    setDate(typed.value_or(date()));
    if (keepField)
        selectField(field);
}

void DatePicker::cancelTyping()
{
    const int field = m_current;
    m_typed.clear();
    setDate(date());
    selectField(field);
}

void DatePicker::selectField(int index)
{
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

int DatePicker::fieldAt(int position) const
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < m_spans.size(); ++i) {
        const auto [start, length] = m_spans.at(i);
        const int distance
                = position < start ? start - position : qMax(0, position - (start + length));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Text typed or pasted: digits go into the fields, any other mark but a letter ends a field.
// Letters are Qt's own to match against the month names while no date is being typed.
bool DatePicker::typeCharacter(QChar c)
{
    if (c.isDigit()) {
        typeDigit(c.digitValue());
        return true;
    }
    if (!c.isPrint())
        return false;
    if (!c.isLetter()) {
        typeSeparator();
        return true;
    }
    return typing();
}

void DatePicker::paste()
{
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    // A date as the picker writes it, month name and all.
    if (const QDate pasted = locale().toDate(text, displayFormat()); pasted.isValid()) {
        m_typed.clear();
        if (pasted >= minimumDate() && pasted <= maximumDate())
            setDate(pasted);
        return;
    }
    // Otherwise as if typed, from the first field.
    startTyping();
    m_current = 0;
    showTyping();
    for (QChar c : text) {
        if (!c.isLetter())
            typeCharacter(c);
        if (!typing())
            return;
    }
}

void DatePicker::openCalendar()
{
    commitTyping(true);
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow
            = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                      .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
    if (!m_calendarWatched) {
        // Its keys reach the month view inside it first.
        m_calendarWatched = true;
        QCalendarWidget *calendar = calendarWidget();
        calendar->installEventFilter(this);
        for (QWidget *child : calendar->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
}

bool DatePicker::calendarKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool closes = (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
            || ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
                && modifiers == Qt::AltModifier);
    if (closes)
        calendarWidget()->window()->close();
    return closes;
}

bool DatePicker::event(QEvent *event)
{
    // Tab and Shift+Tab leave the picker; Qt's date field would step through its fields first.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward
                    = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(forward); // NOLINT(bugprone-parent-virtual-call)
            return true;
        }
    }
    return QDateEdit::event(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit()) {
        if (event->type() == QEvent::KeyPress && calendarKey(static_cast<QKeyEvent *>(event)))
            return true;
        return QDateEdit::eventFilter(watched, event);
    }
    // A click on the text selects the whole field clicked, so that the digits typed next
    // replace it; the left button selects no text of its own.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const int position = lineEdit()->cursorPositionAt(mouse->position().toPoint());
        if (typing()) {
            moveTo(fieldAt(position));
        } else {
            lineEdit()->setCursorPosition(position);
            selectField(currentSectionIndex());
        }
        return true;
    }
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return true;
        break;
    default:
        break;
    }
    return QDateEdit::eventFilter(watched, event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Only the field's own steps come here (Qt's own advance after a month's name): they never
    // leave the picker.
    selectField(currentSectionIndex() + (next ? 1 : -1));
    return true;
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    m_typed.clear();
    // A date is typed from its first field, whichever way the Tab came (Qt would select the last
    // one after Shift+Tab).
    if (event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent forward(event->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&forward);
        return;
    }
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    commitTyping(false);
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    commitTyping(true);
    QDateEdit::mousePressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent *event)
{
    commitTyping(true);
    QDateEdit::wheelEvent(event);
}

void DatePicker::contextMenuEvent(QContextMenuEvent *event)
{
    commitTyping(true);
    QDateEdit::contextMenuEvent(event);
}

void DatePicker::inputMethodEvent(QInputMethodEvent *event)
{
    commitTyping(true);
    QDateEdit::inputMethodEvent(event);
}

QValidator::State DatePicker::validate(QString &input, int &pos) const
{
    if (!m_typed.isEmpty() && input == m_shownTyping)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isModifierKey(key)) { // Shift for a separator, held alone: nothing is typed yet
        QDateEdit::keyPressEvent(event);
        return;
    }
    // The page keys belong to the page control (Qt's date field would take PageDown with Ctrl
    // as ten days on); what is typed is read before the page turns.
    if ((modifiers & Qt::ControlModifier)
        && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown)) {
        commitTyping(false);
        event->ignore();
        return;
    }
    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier)
        || (key == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        openCalendar();
        return;
    }
    if (key == Qt::Key_Up && modifiers == Qt::AltModifier)
        return; // closes the calendar, which is not open
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (modifiers == Qt::NoModifier) {
        const int last = sectionCount() - 1;
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // From field to field, selecting it, rather than from character to character (the
            // windows are laid out left to right in every locale).
            const int step = key == Qt::Key_Right ? 1 : -1;
            if (!typing())
                selectField(currentSectionIndex() + step);
            else if (!(key == Qt::Key_Right && std::exchange(m_justAdvanced, false)))
                moveTo(m_current + step); // Right after a full field has moved on already
            return;
        }
        case Qt::Key_Home:
        case Qt::Key_End:
            if (typing())
                moveTo(key == Qt::Key_Home ? 0 : last);
            else
                selectField(key == Qt::Key_Home ? 0 : last);
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            erase(key == Qt::Key_Delete);
            return;
        case Qt::Key_Escape:
            if (typing()) {
                cancelTyping();
                return;
            }
            break;
        default:
            break;
        }
    }
    const QString text = event->text();
    if (text.size() == 1 && typesText(event->modifiers()) && typeCharacter(text.at(0)))
        return;
    // Any other key acts on the date as it stands (Up and Down step the field under the cursor,
    // Enter ends the editing): what is typed is read first.
    commitTyping(true);
    QDateEdit::keyPressEvent(event);
}

QDateEdit *makeDatePicker(QWidget *parent, QAnyStringView name, const QRect &geometry,
                          QLabel *prompt)
{
    auto *picker = new DatePicker(parent);
    picker->setObjectName(name);
    picker->setGeometry(geometry);
    picker->setCalendarPopup(true);
    picker->setLocale(QLocale());
    picker->setDisplayFormat(longDateWithoutWeekday(QLocale()));
    picker->setAccessibleName(prompt->text());
    prompt->setBuddy(picker);
    return picker;
}
