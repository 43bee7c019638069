#include "common/Widgets.h"

#include "common/TextStyle.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

#include <utility>

WrappingRadioButton::WrappingRadioButton(QWidget *parent) : QRadioButton(parent) { }

void WrappingRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    option.text.clear();

    // The indicator stands at the top of the first line, as on a one-line button.
    const int lineHeight = fontMetrics().height();
    QStyleOptionButton indicator = option;
    const QRect indicatorRect
            = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.rect = QRect(indicatorRect.left(), qMax(0, (lineHeight - indicatorRect.height()) / 2),
                           indicatorRect.width(), indicatorRect.height());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const int textLeft = indicatorRect.right() + 1
            + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const QRect textRect(textLeft, 0, width() - textLeft, height());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          palette(), isEnabled(), text, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                          text)
                             .adjusted(-1, 0, 1, 0)
                             .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

bool WrappingRadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) { }

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

QLabel *makeLabel(QWidget *parent, QAnyStringView name, const QString &text, QPoint pos)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(pos);
    return label;
}

QLabel *makeStaticText(QWidget *parent, QAnyStringView name, const QRect &geometry)
{
    auto *field = new QLabel(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setFrameStyle(QFrame::Box | QFrame::Plain);
    field->setLineWidth(1);
    field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    field->setIndent(0); // a framed label would otherwise push its text down by half an "x"
    field->setWordWrap(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, QColor(255, 251, 240));
    field->setPalette(palette);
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

bool DatePicker::focusNextPrevChild(bool next)
{
    // Only the field's own steps come here (a typed separator, Qt's own advance): they never
    // leave the picker.
    stepField(next ? 1 : -1);
    return true;
}

void DatePicker::stepField(int step)
{
    setCurrentSectionIndex(qBound(0, currentSectionIndex() + step, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    m_enteredByTyping = false;
    m_monthDigits.clear();
    QDateEdit::focusInEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The page keys belong to the page control (Qt's date field would take PageDown with Ctrl
    // as ten days on).
    if ((modifiers & Qt::ControlModifier)
        && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown)) {
        event->ignore();
        return;
    }
    const bool enteredByTyping = std::exchange(m_enteredByTyping, false);
    const QString monthDigits = std::exchange(m_monthDigits, QString());
    // Left and Right go from field to field, selecting it, rather than from character to
    // character (the windows are laid out left to right in every locale).
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && modifiers == Qt::NoModifier) {
        stepField(key == Qt::Key_Right ? 1 : -1);
        return;
    }
    const QString text = event->text();
    const bool typed = text.size() == 1 && text.at(0).isPrint()
            && !(modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (typed && !text.at(0).isLetterOrNumber()) {
        // Any separator (a blank, ".", "/", ",") moves to the next field, whichever the locale
        // shows: the digits "15.03.2024" and "15 3 2024" both give a date.
        if (!enteredByTyping)
            stepField(1);
        return;
    }
    const QString month = sectionText(MonthSection);
    if (typed && text.at(0).isDigit() && currentSection() == MonthSection && !month.isEmpty()
        && !month.at(0).isDigit()) {
        m_monthDigits = monthDigits;
        typeMonthDigit(text.at(0).digitValue());
        return;
    }
    const int field = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_enteredByTyping = typed && currentSectionIndex() != field;
}

void DatePicker::typeMonthDigit(int digit)
{
    // As in Windows' own date picker: "3" is March, "1" then "1" November; once no further digit
    // can make a month, the next field follows.
    QString digits = m_monthDigits + QString::number(digit);
    if (digits.size() > 2 || digits.toInt() > 12)
        digits = QString::number(digit);
    const int month = digits.toInt();
    if (month >= 1) {
        const QDate current = date();
        const int day = qMin(current.day(), QDate(current.year(), month, 1).daysInMonth());
        setDate(QDate(current.year(), month, day));
    }
    if (digits.size() == 2 || month * 10 > 12) {
        setCurrentSection(MonthSection);
        stepField(1);
        m_enteredByTyping = true;
        return;
    }
    m_monthDigits = digits;
    setCurrentSection(MonthSection);
    setSelectedSection(MonthSection);
}

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    // One notch over the tabs would switch pages, and landing on "Общий" resets every page.
    ignoreMouseWheel(tabBar());
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_PageDown || key == Qt::Key_PageUp)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && count() > 1) {
        const int step = key == Qt::Key_PageDown ? 1 : -1;
        setCurrentIndex((currentIndex() + step + count()) % count());
        return;
    }
    QTabWidget::keyPressEvent(event);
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

QPlainTextEdit *makeWhiteMemo(QWidget *parent, QAnyStringView name, const QRect &geometry)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setTabChangesFocus(true); // or a keyboard user is trapped in it
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    memo->setPalette(palette);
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

} // namespace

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

namespace {

constexpr int kParagraphLinePitch = 13;

} // namespace

ParagraphLabel::ParagraphLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QStringList ParagraphLabel::lines() const
{
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        lines.append(text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

int ParagraphLabel::paragraphHeight() const
{
    return int(lines().size()) * kParagraphLinePitch;
}

void ParagraphLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    const int ascent = fontMetrics().ascent();
    int top = 0;
    for (const QString &line : lines()) {
        painter.drawText(0, top + ascent, line);
        top += kParagraphLinePitch;
    }
}
