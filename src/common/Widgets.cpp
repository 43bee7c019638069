/*
 * Builds labels, frames and text boxes with fixed geometry, and changes two kinds of control in
 * place. Each factory gives its control the parent passed in, which then owns and deletes it, and
 * returns the pointer for further set-up.
 */
#include "common/Widgets.h"

#include "common/DesktopColours.h"
#include "common/TextStyle.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPlainTextEdit>
#include <QSignalBlocker>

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
    // The longer side decides the direction: 200 x 2 gives a horizontal line, 2 x 200 a vertical
    // one, and a square counts as horizontal.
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

void setGrowingText(QLabel *label, const QString &text)
{
    label->setText(text);
    // The height is computed after the new text is set and for the present width, so a shorter
    // text also shrinks the label. A negative answer, Qt's way of saying that height does not
    // depend on width, becomes 0.
    label->resize(label->width(), qMax(label->heightForWidth(label->width()), 0));
}

void uncheckSilently(QAbstractButton *button)
{
    // Holds back the button's signals until the function returns, so slots connected to toggled()
    // do not run.
    const QSignalBlocker blocker(button);
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Put back as it was, or the button would stop excluding its siblings from now on.
    button->setAutoExclusive(exclusive);
}
