#include "common/Widgets.h"

#include "common/DesktopColours.h"
#include "common/TextStyle.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

QLabel *makeLabel(QWidget *parent, QAnyStringView name, const QString &text, QPoint pos)
{
    auto *label = new QLabel(parent);
    // Set before the text: a label left to guess would scan every text for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->move(pos);
    return label;
}

QLabel *makeStaticText(QWidget *parent, QAnyStringView name, const QRect &geometry)
{
    auto *field = new QLabel(parent);
    field->setTextFormat(Qt::PlainText);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setFrameStyle(QFrame::Box | QFrame::Plain);
    field->setLineWidth(1);
    field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    field->setIndent(0); // a framed label would otherwise push its text down by half an "x"
    field->setWordWrap(true);
    setOwnBackground(field, QPalette::Window, QPalette::WindowText, QColor(255, 251, 240));
    field->setAutoFillBackground(true);
    return field;
}

QFrame *makeBevel(QWidget *parent, QAnyStringView name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(geometry.width() >= geometry.height() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

QPlainTextEdit *makeWhiteMemo(QWidget *parent, QAnyStringView name, const QRect &geometry)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setTabChangesFocus(true); // or a keyboard user is trapped in it
    setOwnBackground(memo, QPalette::Base, QPalette::Text, Qt::white);
    return memo;
}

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
        const qsizetype step
                = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1 : group.size() - 1;
        for (qsizetype i = (group.indexOf(button) + step) % group.size(); group.at(i) != button;
             i = (i + step) % group.size()) {
            QRadioButton *next = group.at(i);
            if (next->isEnabled() && next->isVisibleTo(button->parentWidget())) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
                break;
            }
        }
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

void setGrowingText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->resize(label->width(), qMax(label->heightForWidth(label->width()), 0));
}

void uncheckSilently(QAbstractButton *button)
{
    const QSignalBlocker blocker(button);
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}
