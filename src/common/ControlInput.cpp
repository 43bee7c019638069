/*
 * Changes how existing widgets answer keys and the wheel through event filters, so none of them
 * has to be subclassed. Each public function creates a filter owned by the widget or frame it is
 * given, and deleted with it. A filter that returns true ends the event there, while false lets
 * the widget handle it. The two key filters act only on plain key presses and leave Shift, Ctrl
 * and Alt combinations alone.
 */
#include "common/ControlInput.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

class WheelDropper final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Wheel || QObject::eventFilter(watched, event);
    }
};

// A key pressed with no modifier but the keypad's, or null for any other event.
const QKeyEvent *plainKeyPress(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // The keypad's Enter carries KeypadModifier, so without the mask it would not count as plain.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier ? key : nullptr;
}

class ArrowChecker final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QKeyEvent *key = plainKeyPress(event);
        if (!key)
            return QObject::eventFilter(watched, event);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down
                || key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        // The cast holds because letArrowsCheck installs this filter on radio buttons only.
        auto *button = static_cast<QRadioButton *>(watched);
        if (!arrow || !button->isEnabled())
            return false;
        const QList<QRadioButton *> group
                = button->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        if (std::none_of(group.begin(), group.end(),
                         [](const QRadioButton *other) { return other->isChecked(); })) {
            button->click();
            return true;
        }
        // A step back is size - 1 forward, so the index never goes negative: among 4 buttons, Up
        // from index 0 gives (0 + 3) % 4 = 3.
        const qsizetype step
                = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1 : group.size() - 1;
        // Hidden and disabled buttons are passed over; coming round to the focused button ends the
        // search with nothing changed.
        for (qsizetype i = (group.indexOf(button) + step) % group.size(); group.at(i) != button;
             i = (i + step) % group.size()) {
            QRadioButton *next = group.at(i);
            if (next->isEnabled() && next->isVisibleTo(button->parentWidget())) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
                break;
            }
        }
        // Taken even when no other button could be chosen, or Qt's own arrow handling would move
        // the focus.
        return true;
    }
};

class EnterPresser final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QKeyEvent *key = plainKeyPress(event);
        if (!key)
            return QObject::eventFilter(watched, event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        // Held down, the key presses once.
        if (button->isEnabled() && !key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void letEnterPress(QAbstractButton *button)
{
    button->installEventFilter(new EnterPresser(button));
}

void letArrowsCheck(QWidget *frame)
{
    auto *checker = new ArrowChecker(frame);
    for (QRadioButton *button : frame->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(checker);
}

void ignoreMouseWheel(QWidget *widget)
{
    widget->installEventFilter(new WheelDropper(widget));
}
