/*
 * Gives screen readers the text of line edits and spin boxes through two accessible classes that
 * share one text implementation. LineEditText works on the QLineEdit it asks of the virtual
 * textField(), so the subclass decides which field is read. Offsets count in the text as
 * displayed, and pieces of it are cut by textPiece(). LineEditAccessible adds editing, which
 * mayEdit() must allow first; SpinBoxAccessible adds a number's value and sends a date picker's
 * caret and selection to the picker itself. textControlAccessible() is the way in and chooses
 * between the two by class name.
 */
#include "accessibility/AccessibleText.h"

#include "common/DatePicker.h"
#include "core/TextBoundaries.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QValidator>

namespace {

TextUnit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return TextUnit::Character;
    case QAccessible::WordBoundary:
        return TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return TextUnit::Sentence;
    // A one-line field has no breaks inside it, so a paragraph is the same piece as a line.
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return TextUnit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return TextUnit::Whole;
}

} // namespace

QString LineEditText::shownText() const
{
    // displayText() gives the mask characters of a password field, not what was typed, so the
    // readers of this text get no more than the screen shows.
    const QLineEdit *field = textField();
    return field ? field->displayText() : QString();
}

void LineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QLineEdit *field = textField();
    if (selectionIndex != 0 || !field || !field->hasSelectedText())
        return;
    *startOffset = field->selectionStart();
    *endOffset = field->selectionEnd();
}

int LineEditText::selectionCount() const
{
    const QLineEdit *field = textField();
    return field && field->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection, so adding one replaces it. The call is virtual: in a spin
    // box it reaches SpinBoxAccessible's own setSelection().
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (QLineEdit *field = textField(); field && selectionIndex == 0)
        field->deselect();
}

bool LineEditText::inText(int offset) const
{
    // The end counts as a place for the caret: in "abc" 0 to 3 pass, 4 does not.
    return offset >= 0 && offset <= characterCount();
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    QLineEdit *field = textField();
    if (!field || selectionIndex != 0 || !inText(startOffset) || !inText(endOffset))
        return;
    // The length may be negative: from 5 to 2 it is -3, which QLineEdit takes as a selection made
    // backwards, with the caret at 2.
    field->setSelection(startOffset, endOffset - startOffset);
}

int LineEditText::cursorPosition() const
{
    const QLineEdit *field = textField();
    return field ? field->cursorPosition() : 0;
}

void LineEditText::setCursorPosition(int position)
{
    if (QLineEdit *field = textField(); field && inText(position))
        field->setCursorPosition(position);
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size()); // -1: to the end
    // Checked after the end is clamped: in "hello", 1 to -1 gives "ello", while 3 to 2 gives
    // nothing. Without this check the length of -1 would make mid() return all the rest.
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

QString LineEditText::piece(int offset, QAccessible::TextBoundaryType boundaryType, TextSide side,
                            int *startOffset, int *endOffset) const
{
    const QString shown = shownText();
    // The two special offsets are turned into real ones here, since textPiece() is given a plain
    // place in the text. Any other offset goes to it as it came.
    if (offset == -2) // the caret
        offset = cursorPosition();
    else if (offset == -1) // the end
        offset = int(shown.size());
    const TextPiece found = textPiece(shown, offset, unitOf(boundaryType), side);
    *startOffset = found.start;
    *endOffset = found.end;
    return found.text;
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, TextSide::Before, startOffset, endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, TextSide::At, startOffset, endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, TextSide::After, startOffset, endOffset);
}

int LineEditText::characterCount() const
{
    return int(shownText().size());
}

QRect LineEditText::characterRect(int offset) const
{
    const QLineEdit *field = textField();
    const QString shown = shownText();
    // The end is refused here, unlike in inText(): no character stands there to have a rectangle.
    if (!field || offset < 0 || offset >= shown.size())
        return {};
    // From the caret, which the field places (its margins, its alignment, its scrolling).
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(field->font());
    // The distance from the caret is the difference of two text widths. With characters 8 wide,
    // the caret at offset 4 and x 40, the character at offset 1 lies at 40 + 8 - 32 = 16.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
            - metrics.horizontalAdvance(shown.left(field->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      qMax(caret.height(), metrics.height()));
    // The rectangle so far is in the field's own coordinates; accessibility clients expect the
    // screen's.
    return local.translated(field->mapToGlobal(QPoint(0, 0)));
}

int LineEditText::offsetAtPoint(const QPoint &point) const
{
    QLineEdit *field = textField();
    if (!field)
        return -1;
    const QPoint local = field->mapFromGlobal(point);
    if (!field->rect().contains(local))
        return -1;
    // This is a caret position, so a point in the field but right of the text can give the text's
    // length, where no character stands.
    return field->cursorPositionAt(local);
}

void LineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    QLineEdit *field = textField();
    const int length = characterCount();
    // An end of -1 does not mean the text's end here, as it does in text(): it fails the order
    // check and nothing scrolls.
    if (!field || startIndex < 0 || endIndex > length || startIndex > endIndex)
        return;
    // The field scrolls to show its caret: the end first, then the start.
    const int cursor = field->cursorPosition();
    field->setCursorPosition(endIndex);
    field->setCursorPosition(startIndex);
    field->setCursorPosition(cursor);
}

QString LineEditText::attributes(int offset, int *startOffset, int *endOffset) const
{
    // A one-line field has one look throughout.
    *startOffset = *endOffset = offset;
    return {};
}

namespace {

// A one-line field: its text as its value, editable where the field is.
class LineEditAccessible final : public QAccessibleWidget,
                                 public LineEditText,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Value)
            text = field()->displayText();
        // An empty field gets the base class's answer for its value too, not only for the other
        // kinds of text.
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        // The placeholder serves as the description only when the base class has none to give.
        if (text.isEmpty() && t == QAccessible::Description)
            text = field()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // QLineEdit's setText() lets text stand that the validator rejects, so the check has to
        // come before it.
        if (!mayEdit(text))
            return;
        field()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field()->isReadOnly();
        // Every echo mode but Normal hides something of what is typed, so each counts as a
        // password field; mayEdit() refuses edits by the same test.
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare void pointer, so the cast must pick the right base: each interface
        // lies at its own address within this object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Insertion and deletion come here too. The edit is made on a copy and the whole result
        // checked before the field changes: in "report.txt", replacing 0 to 6 with "notes" gives
        // "notes.txt", and an insertion at 10 appends.
        const QString old = field()->text();
        if (startOffset < 0 || startOffset > endOffset || endOffset > old.size())
            return;
        const QString edited = QString(old).replace(startOffset, endOffset - startOffset, text);
        if (mayEdit(edited))
            field()->setText(edited);
    }

protected:
    QLineEdit *textField() const override { return field(); }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
    // The text is taken by value because validate() may alter what it is given; such alterations
    // are dropped. Only Acceptable passes: text that is merely Intermediate is refused.
    bool mayEdit(QString text) const
    {
        if (field()->isReadOnly() || field()->echoMode() != QLineEdit::Normal)
            return false;
        int position = 0;
        const QValidator *validator = field()->validator();
        return !validator || validator->validate(text, position) == QValidator::Acceptable;
    }
};

// A spin box (the date picker, and the year in its calendar), its text read from the field
// inside it. A number's spin box has its number as its value; the date picker has none: a
// reader would say that number in place of the date it shows.
class SpinBoxAccessible final : public QAccessibleWidget,
                                public LineEditText,
                                public QAccessibleValueInterface
{
public:
    explicit SpinBoxAccessible(QAbstractSpinBox *spinBox)
        : QAccessibleWidget(spinBox, QAccessible::SpinBox)
        , m_field(spinBox->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit")))
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QAbstractSpinBox *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        // A date picker is no QSpinBox, so number() is null for it and no value interface is
        // offered.
        if (type == QAccessible::ValueInterface && number())
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // In the date picker a caret or a selection that a screen reader places selects the whole
    // field there, as a click does, and what is being typed stays typed (the field's own caret
    // would have Qt read the text typed so far as a date).
    void setCursorPosition(int position) override
    {
        // A place outside the text does nothing in a date picker: the second branch asks for no
        // picker, so the field's own caret is not moved instead.
        if (DatePicker *picker = datePicker(); picker && inText(position))
            picker->selectFieldAt(position);
        else if (!picker)
            LineEditText::setCursorPosition(position);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        DatePicker *picker = datePicker();
        // A picker selects a whole field of the date, so only the lower offset counts: 5 to 3
        // selects the field at 3.
        if (!picker)
            LineEditText::setSelection(selectionIndex, startOffset, endOffset);
        else if (selectionIndex == 0 && inText(startOffset) && inText(endOffset))
            picker->selectFieldAt(qMin(startOffset, endOffset));
    }

    // These value methods use number() unchecked. They rely on interface_cast(), which hands this
    // interface out only where number() is not null.
    QVariant currentValue() const override { return number()->value(); }
    void setCurrentValue(const QVariant &value) override { number()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return number()->maximum(); }
    QVariant minimumValue() const override { return number()->minimum(); }
    QVariant minimumStepSize() const override { return number()->singleStep(); }

protected:
    QLineEdit *textField() const override { return m_field; }

private:
    QSpinBox *number() const { return qobject_cast<QSpinBox *>(widget()); }
    DatePicker *datePicker() const { return qobject_cast<DatePicker *>(widget()); }
    QPointer<QLineEdit> m_field;
};

} // namespace

QAccessibleInterface *textControlAccessible(const QString &className, QObject *object)
{
    // The casts below rest on the class name alone, so a name added here must belong to a class
    // derived from the cast's target.
    if (className == QLatin1String("DatePicker") || className == QLatin1String("QSpinBox"))
        return new SpinBoxAccessible(static_cast<QAbstractSpinBox *>(object));
    // The field inside a spin box is read through the spin box, as Qt has it.
    if (className == QLatin1String("QLineEdit")
        && object->objectName() != QLatin1String("qt_spinbox_lineedit"))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    // Null passes the question on: on Windows programAccessible() goes on to its own classes, on
    // Linux Qt looks further.
    return nullptr;
}
