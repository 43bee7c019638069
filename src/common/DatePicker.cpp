#include "common/DatePicker.h"

#include "common/WarningSound.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

namespace {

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

// The line edit's own text for a command of its context menu, without its shortcut.
bool isCommand(const QAction *action, const char *source)
{
    return action->text().section(u'\t', 0, 0) == QLineEdit::tr(source);
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

TypedDate &DatePicker::typed()
{
    if (!m_typed || m_typedFormat != displayFormat() || m_typedLocale != locale()) {
        m_typed.emplace(displayFormat(), locale(), date(), minimumDate(), maximumDate());
        m_typedFormat = displayFormat();
        m_typedLocale = locale();
    }
    m_typed->setRange(minimumDate(), maximumDate());
    // A date set from outside (a Reset, the calendar, a step) replaces the text, and what was
    // typed with it.
    if (!typing() && (m_typed->typing() || m_typed->date() != date()))
        m_typed->setShown(date());
    if (!m_typed->typing() && !m_refusedWhole)
        m_typed->selectField(qBound(0, currentSectionIndex(), m_typed->fieldCount() - 1));
    return *m_typed;
}

bool DatePicker::typing() const
{
    return m_typed && m_typed->typing() && lineEdit()->text() == m_shownTyping;
}

// What the typing says is shown: the text as typed, or the date taken, or the date kept.
void DatePicker::show(TypedDate::Outcome outcome)
{
    switch (outcome) {
    case TypedDate::Outcome::Typing:
        showTyping();
        return;
    case TypedDate::Outcome::Refused:
        refuse();
        return;
    case TypedDate::Outcome::Taken:
        setDate(m_typed->date());
        break;
    case TypedDate::Outcome::Unchanged:
        setDate(date()); // the picker's own text again, where the typing's was shown
        break;
    }
    selectField(m_typed->currentField());
}

void DatePicker::showTyping()
{
    if (!m_typed->typing()) {
        show(TypedDate::Outcome::Unchanged);
        return;
    }
    m_shownTyping = m_typed->text();
    const QSignalBlocker blocker(lineEdit()); // the text is no date for Qt to read yet
    lineEdit()->setText(m_shownTyping);
    const TypedDate::Selection selection = m_typed->selection();
    if (selection.length > 0)
        lineEdit()->setSelection(selection.start, selection.length);
    else
        lineEdit()->setCursorPosition(selection.start);
}

// The date typed cannot be: the picker keeps its own and says so, as the Windows date picker
// does, with the warning sound. The date kept is shown selected whole, as a screen reader then
// reads it out; the next digit typed begins a date from the first field (not from the field
// under the cursor, which the whole selection leaves at the end), until a field is chosen.
void DatePicker::refuse()
{
    setDate(date());
    selectField(0);
    lineEdit()->selectAll();
    m_refusedWhole = true;
    playWarningSound();
    Q_EMIT dateRefused();
}

void DatePicker::selectField(int index)
{
    m_refusedWhole = false;
    if (m_typed && !m_typed->typing())
        m_typed->selectField(index);
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void DatePicker::paste()
{
    show(typed().paste(QGuiApplication::clipboard()->text()));
}

void DatePicker::cut()
{
    if (const QString selected = lineEdit()->selectedText(); !selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
    typed().clearField();
    showTyping();
}

void DatePicker::openCalendar()
{
    finishTyping();
    watchCalendar();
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
}

// The calendar moves a day of its own until one is taken: Qt's date editor would take each day
// the arrows move to. After a day is taken, a date is typed from the first field again.
void DatePicker::watchCalendar()
{
    if (std::exchange(m_calendarWatched, true))
        return;
    QCalendarWidget *calendar = calendarWidget();
    if (QObject *popup = calendar->parent()) {
        // The popup is Qt's private class: its signal is named, not pointed to.
        QMetaObject::disconnect(popup, popup->metaObject()->indexOfSignal("newDateSelected(QDate)"),
                                this, metaObject()->indexOfSlot("setDate(QDate)"));
    }
    // Its window and its arrows carry no text of their own: a screen reader names them by these.
    calendar->window()->setAccessibleName(QStringLiteral("Календарь"));
    const std::pair<const char *, QString> arrows[] = {
            {"qt_calendar_prevmonth", QStringLiteral("Предыдущий месяц")},
            {"qt_calendar_nextmonth", QStringLiteral("Следующий месяц")},
    };
    for (const auto &[name, spoken] : arrows) {
        if (auto *arrow = calendar->findChild<QToolButton *>(QLatin1String(name)))
            arrow->setAccessibleName(spoken);
    }
    connect(calendar, &QCalendarWidget::activated, this, [this] { selectField(0); });
    connect(calendar, &QCalendarWidget::clicked, this, [this] { selectField(0); });
    // Its keys reach the month view inside it first.
    calendar->installEventFilter(this);
    for (QWidget *child : calendar->findChildren<QWidget *>())
        child->installEventFilter(this);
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
        selectFieldAt(lineEdit()->cursorPositionAt(mouse->position().toPoint()));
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

void DatePicker::selectFieldAt(int position)
{
    TypedDate &date = typed();
    if (typing()) {
        date.selectField(date.fieldAt(position));
        showTyping();
    } else {
        lineEdit()->setCursorPosition(position);
        selectField(currentSectionIndex());
    }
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
    // Back to a date being typed (from another program, or from another window of this one):
    // the typing as it was, where Qt's spin box would move the cursor and read the text.
    if (typing()) {
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
        showTyping();
        return;
    }
    // A date is typed from its first field, whichever way the Tab came (Qt would select the last
    // one after Shift+Tab). Back from another window, the field selected stays.
    if (event->reason() == Qt::BacktabFocusReason) {
        QFocusEvent forward(event->type(), Qt::TabFocusReason);
        QDateEdit::focusInEvent(&forward);
    } else {
        QDateEdit::focusInEvent(event);
    }
    typed();
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    // A window switch (to another program, a popup of one, or another window of this one) is not
    // the user leaving the picker: what is typed stays typed, where Qt's spin box would read it
    // as a date.
    if (event->reason() == Qt::ActiveWindowFocusReason && typing()) {
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    // The picker's own menu over it leaves what is typed as it is.
    if (event->reason() != Qt::PopupFocusReason)
        finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    finishTyping();
    watchCalendar();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent *event)
{
    finishTyping();
    QDateEdit::wheelEvent(event);
}

// Qt's spin box menu, its clipboard commands acting on the date as the keys do; what is typed
// stays typed while it is open.
void DatePicker::contextMenuEvent(QContextMenuEvent *event)
{
    const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        const auto redirect = [this, action](auto command) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, command);
        };
        if (isCommand(action, "&Paste"))
            redirect([this] { paste(); });
        else if (isCommand(action, "Cu&t"))
            redirect([this] { cut(); });
        else if (isCommand(action, "Delete"))
            redirect([this] {
                typed().clearField();
                showTyping();
            });
    }
    menu->addSeparator();
    const StepEnabled steps = stepEnabled();
    QAction *up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
    up->setEnabled(steps & StepUpEnabled);
    QAction *down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
    down->setEnabled(steps & StepDownEnabled);
    const QPointer<DatePicker> alive = this;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
            ? event->globalPos()
            : mapToGlobal(QPoint(event->pos().x(), 0)) + QPoint(width() / 2, height() / 2);
    const QAction *chosen = menu->exec(at);
    delete menu.data();
    if (alive && (chosen == up || chosen == down)) {
        finishTyping();
        stepBy(chosen == up ? 1 : -1);
    }
    event->accept();
}

void DatePicker::inputMethodEvent(QInputMethodEvent *event)
{
    finishTyping();
    QDateEdit::inputMethodEvent(event);
}

QValidator::State DatePicker::validate(QString &input, int &pos) const
{
    if (typing() && input == m_shownTyping)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (isModifierKey(event->key())) { // Shift for a separator, held alone: nothing is typed yet
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (commandKey(event) || editingKey(event) || typedCharacter(event))
        return;
    // Any other key acts on the date as it stands (Up and Down step the field under the cursor,
    // Enter ends the editing): what is typed is read first. Where it is refused, the refusal is
    // the key's answer, and the date kept stays selected whole.
    if (finishTyping() == TypedDate::Outcome::Refused)
        return;
    QDateEdit::keyPressEvent(event);
}

bool DatePicker::commandKey(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // The page keys belong to the page control (Qt's date field would take PageDown with Ctrl
    // as ten days on); what is typed is read before the page turns.
    if ((modifiers & Qt::ControlModifier)
        && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown)) {
        finishTyping();
        event->ignore();
        return true;
    }
    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier)
        || (key == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        openCalendar();
        return true;
    }
    if (key == Qt::Key_Up && modifiers == Qt::AltModifier)
        return true; // closes the calendar, which is not open
    if (event->matches(QKeySequence::Paste)
        || (key == Qt::Key_Insert && modifiers == Qt::ShiftModifier)) {
        paste();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    if (event->matches(QKeySequence::DeleteStartOfWord)
        || event->matches(QKeySequence::DeleteEndOfWord)) {
        typed().clearField();
        showTyping();
        return true;
    }
    return false;
}

bool DatePicker::editingKey(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    TypedDate &date = typed();
    switch (event->key()) {
    case Qt::Key_Left:
        // From field to field, selecting it, rather than from character to character (the
        // windows are laid out left to right in every locale).
        date.previousField();
        break;
    case Qt::Key_Right:
        show(date.typeSeparator());
        return true;
    case Qt::Key_Home:
        date.selectField(0);
        break;
    case Qt::Key_End:
        date.selectField(date.fieldCount() - 1);
        break;
    case Qt::Key_Backspace:
        date.erase();
        break;
    case Qt::Key_Delete:
        date.clearField();
        break;
    case Qt::Key_Escape:
        if (!typing())
            return false;
        date.cancel();
        show(TypedDate::Outcome::Unchanged);
        return true;
    default:
        return false;
    }
    showTyping();
    return true;
}

bool DatePicker::typedCharacter(const QKeyEvent *event)
{
    // Digits and separators are typed; letters are Qt's own to match against the month names
    // while no date is being typed.
    const QString text = event->text();
    if (text.size() != 1 || !typesText(event->modifiers()) || !text.at(0).isPrint())
        return false;
    const QChar c = text.at(0);
    if (c.isDigit())
        show(typed().typeDigit(c.digitValue()));
    else if (!c.isLetter())
        show(typed().typeSeparator());
    else
        return typing();
    return true;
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
