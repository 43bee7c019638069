#include "core/TypedDate.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr QChar kSeparator = u'.'; // each separator typed, whatever its mark, in the run

// A year typed with one or two digits, in the window Windows reads them in by default.
int fullYear(const QString &digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

// The digits typed since the last move, cut at each run of separators; every group but the last
// was ended by a separator.
struct Group
{
    QString digits;
    bool closed = false;
};

QList<Group> groupsOf(const QString &run)
{
    QList<Group> groups;
    QString digits;
    for (QChar c : run) {
        if (c != kSeparator) {
            digits += c;
        } else if (!digits.isEmpty()) {
            groups.append({digits, true});
            digits.clear();
        }
    }
    if (!digits.isEmpty())
        groups.append({digits, false});
    return groups;
}

bool hasDigit(const QString &run)
{
    return std::any_of(run.begin(), run.end(), [](QChar c) { return c != kSeparator; });
}

} // namespace

TypedDate::TypedDate(const QString &displayFormat, const QLocale &locale, QDate shown,
                     QDate minimum, QDate maximum)
    : m_pieces(splitFormat(displayFormat))
    , m_locale(locale)
    , m_shown(shown)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    for (const FormatPiece &piece : std::as_const(m_pieces)) {
        if (!piece.field)
            continue;
        const QChar letter = piece.text.at(0);
        if (letter == u'd' && piece.text.size() <= 2)
            m_fields.append({Field::Day, piece.text, 2, 31});
        else if (letter == u'M')
            m_fields.append({Field::Month, piece.text, 2, 12});
        else if (letter == u'y')
            m_fields.append({Field::Year, piece.text, piece.text.size() == 2 ? 2 : 4, 9999});
    }
}

void TypedDate::setShown(QDate date)
{
    m_shown = date;
    m_typing = false;
}

void TypedDate::setRange(QDate minimum, QDate maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

TypedDate::Reading TypedDate::read(int start, const QList<Value> &base) const
{
    const int count = fieldCount();
    Reading reading {base, start};
    if (m_runTouched)
        reading.values[start] = {QString(), true};
    const auto full = [this](int field, const QString &digits) {
        const FieldFormat &format = m_fields.at(field);
        return digits.size() >= format.digits || digits.toInt() * 10 > format.largest;
    };
    for (const Group &group : groupsOf(m_run)) {
        if (group.closed) {
            // Bound by the separator: one field, whatever it holds.
            if (reading.field >= count) {
                reading.overflow = true;
                return reading;
            }
            reading.values[reading.field++] = {group.digits, true};
            reading.partial = false;
            continue;
        }
        // Still being typed: a field ends by itself when it is full or a digit cannot follow.
        for (QChar digit : group.digits) {
            if (reading.field >= count) {
                reading.overflow = true;
                return reading;
            }
            Value &value = reading.values[reading.field];
            const QString longer = reading.partial ? value.digits + digit : QString(digit);
            if (reading.partial && longer.toInt() > m_fields.at(reading.field).largest) {
                if (++reading.field >= count) {
                    reading.overflow = true;
                    return reading;
                }
                reading.values[reading.field] = {QString(digit), true};
            } else {
                value = {longer, true};
            }
            reading.partial = true;
            if (full(reading.field, reading.values.at(reading.field).digits)) {
                ++reading.field;
                reading.partial = false;
            }
        }
    }
    return reading;
}

void TypedDate::begin()
{
    m_typing = true;
    m_base = QList<Value>(fieldCount());
    m_runStart = qBound(0, m_selected, fieldCount() - 1);
    m_run.clear();
    m_runTouched = false;
}

// What is typed stays; the next keys type into the field given.
void TypedDate::fold(int field)
{
    m_base = reading().values;
    m_runStart = qBound(0, field, fieldCount() - 1);
    m_run.clear();
    m_runTouched = false;
}

TypedDate::Outcome TypedDate::afterTyping()
{
    Reading current = reading();
    if (current.overflow && m_runStart != 0) {
        // More fields than there are from where the typing began: a whole date, from the first.
        const QList<Value> untouched(fieldCount());
        const Reading again = read(0, untouched);
        if (!again.overflow) {
            m_base = untouched;
            m_runStart = 0;
            current = again;
        }
    }
    if (current.overflow) {
        // Digits beyond a whole date: no date of the picker's.
        m_typing = false;
        m_selected = 0;
        return Outcome::Refused;
    }
    if (current.field >= fieldCount() && m_runStart == 0)
        return take(current.values, 0); // typed in full: the next date is typed from the first
    return Outcome::Typing;
}

TypedDate::Outcome TypedDate::take(const QList<Value> &values, int select)
{
    m_typing = false;
    m_selected = select;
    if (std::none_of(values.begin(), values.end(), [](const Value &v) { return v.touched; }))
        return Outcome::Unchanged;
    const std::optional<QDate> typed = dateOf(values);
    if (!typed) {
        m_selected = 0; // the next date is typed whole, from the first field
        return Outcome::Refused;
    }
    m_shown = *typed;
    return Outcome::Taken;
}

std::optional<QDate> TypedDate::dateOf(const QList<Value> &values) const
{
    int day = m_shown.day();
    int month = m_shown.month();
    int year = m_shown.year();
    for (int i = 0; i < fieldCount(); ++i) {
        const Value &value = values.at(i);
        if (!value.touched)
            continue;
        if (value.digits.isEmpty())
            return std::nullopt; // a field emptied and left so
        switch (m_fields.at(i).kind) {
        case Field::Day:
            day = value.digits.toInt();
            break;
        case Field::Month:
            month = value.digits.toInt();
            break;
        case Field::Year:
            year = fullYear(value.digits);
            break;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid() || date < m_minimum || date > m_maximum)
        return std::nullopt;
    return date;
}

TypedDate::Outcome TypedDate::typeDigit(int digit)
{
    if (!m_typing)
        begin();
    m_run += QChar(u'0' + digit);
    m_runTouched = true;
    return afterTyping();
}

TypedDate::Outcome TypedDate::typeSeparator()
{
    if (!m_typing) {
        m_selected = qMin(m_selected + 1, fieldCount() - 1);
        return Outcome::Unchanged;
    }
    if (!hasDigit(m_run)) {
        fold(m_runStart + 1); // nothing typed since the last move: on to the next field
        return Outcome::Typing;
    }
    if (!m_run.endsWith(kSeparator))
        m_run += kSeparator;
    return afterTyping();
}

void TypedDate::erase()
{
    if (!m_typing)
        begin();
    if (hasDigit(m_run)) {
        while (m_run.endsWith(kSeparator))
            m_run.chop(1);
        m_run.chop(1);
        return;
    }
    const int field = m_runStart;
    const Value value = reading().values.at(field);
    if (!value.touched || !value.digits.isEmpty()) {
        fold(field);
        m_base[field] = {QString(), true};
    } else if (field > 0) {
        fold(field - 1);
        m_run = shownDigits(field - 1);
        m_run.chop(1);
        m_runTouched = true;
    }
}

void TypedDate::clearField()
{
    if (!m_typing)
        begin();
    const int field = currentField();
    fold(field);
    m_base[field] = {QString(), true};
}

void TypedDate::selectField(int field)
{
    if (m_typing)
        fold(field);
    else
        m_selected = qBound(0, field, fieldCount() - 1);
}

void TypedDate::previousField()
{
    selectField(qMax(0, currentField() - 1));
}

TypedDate::Outcome TypedDate::finish()
{
    if (!m_typing)
        return Outcome::Unchanged;
    const Reading current = reading();
    return take(current.values, qMin(current.field, fieldCount() - 1));
}

void TypedDate::cancel()
{
    m_selected = currentField();
    m_typing = false;
}

TypedDate::Outcome TypedDate::paste(const QString &text)
{
    const std::optional<QDate> pasted = pastedDate(text);
    m_typing = false;
    m_selected = 0;
    if (!pasted)
        return Outcome::Refused;
    m_shown = *pasted;
    return Outcome::Taken;
}

std::optional<QDate> TypedDate::pastedDate(const QString &text) const
{
    const QString pasted = text.simplified();
    const auto inRange = [this](QDate date) -> std::optional<QDate> {
        if (date.isValid() && date >= m_minimum && date <= m_maximum)
            return date;
        return std::nullopt;
    };
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(pasted).hasMatch())
        return inRange(QDate::fromString(pasted, Qt::ISODate));
    if (!pasted.isEmpty()
        && std::all_of(pasted.begin(), pasted.end(), [](QChar c) { return c.isDigit(); }))
        return digitsDate(pasted);
    if (!pasted.isEmpty()
        && std::none_of(pasted.begin(), pasted.end(), [](QChar c) { return c.isLetter(); })) {
        // Digits and separators: a short date, read as if typed from the first field.
        TypedDate typed(*this);
        typed.m_typing = false;
        typed.m_selected = 0;
        Outcome outcome = Outcome::Unchanged;
        for (QChar c : pasted) {
            if (outcome != Outcome::Unchanged && outcome != Outcome::Typing)
                return std::nullopt; // more after a whole date
            outcome = c.isDigit() ? typed.typeDigit(c.digitValue()) : typed.typeSeparator();
        }
        if (outcome == Outcome::Typing) {
            const Reading rest = typed.reading();
            const bool whole = std::all_of(rest.values.begin(), rest.values.end(),
                                           [](const Value &v) { return v.touched; });
            outcome = whole ? typed.finish() : Outcome::Refused;
        }
        return outcome == Outcome::Taken ? std::optional<QDate>(typed.m_shown) : std::nullopt;
    }
    // With names: as the picker writes it, or the locale's long date with its weekday.
    const QString display = joinFormat(m_pieces);
    const QString longFormat = m_locale.dateFormat(QLocale::LongFormat);
    for (const QString &format :
         {display, withoutTrailingWords(display), longFormat, withoutTrailingWords(longFormat),
          m_locale.dateFormat(QLocale::ShortFormat)}) {
        const QDate date = m_locale.toDate(pasted, format);
        if (!date.isValid())
            continue;
        // A weekday that is not the date's: the text names two days.
        if (format.contains(QStringLiteral("ddd"))
            && m_locale.toString(date, format).simplified().compare(pasted, Qt::CaseInsensitive))
            return std::nullopt;
        return inRange(date);
    }
    return std::nullopt;
}

// Digits alone, in the picker's order of fields: eight as two, two and four, six as two each;
// any other run as every way its digits make the fields (a day or month of one or two digits, a
// year of one to four), taken only where all of them that are dates are one date.
std::optional<QDate> TypedDate::digitsDate(const QString &digits) const
{
    const auto widths = [&digits](Field kind) -> QList<int> {
        if (digits.size() == 8)
            return {kind == Field::Year ? 4 : 2};
        if (digits.size() == 6)
            return {2};
        if (kind == Field::Year)
            return {1, 2, 3, 4};
        return {1, 2};
    };
    std::optional<QDate> found;
    bool twoWays = false;
    // Every split of the digits into the fields, field by field.
    const std::function<void(int, qsizetype, QList<Value>)> split
            = [&](int field, qsizetype at, QList<Value> values) {
                  if (field == fieldCount()) {
                      if (at != digits.size())
                          return;
                      const std::optional<QDate> date = dateOf(values);
                      if (date && found && *date != *found)
                          twoWays = true;
                      if (date)
                          found = date;
                      return;
                  }
                  for (int width : widths(m_fields.at(field).kind)) {
                      if (at + width > digits.size())
                          continue;
                      values[field] = {digits.mid(at, width), true};
                      split(field + 1, at + width, values);
                  }
              };
    split(0, 0, QList<Value>(fieldCount()));
    if (twoWays)
        return std::nullopt;
    return found;
}

QString TypedDate::shownDigits(int field) const
{
    const Value &value = m_base.at(field);
    if (value.touched)
        return value.digits;
    switch (m_fields.at(field).kind) {
    case Field::Day:
        return QString::number(m_shown.day());
    case Field::Month:
        return QString::number(m_shown.month());
    case Field::Year:
        return m_locale.toString(m_shown, m_fields.at(field).format);
    }
    return {};
}

// The text shown: the fields typed as typed (a month shown by its name where the format names
// it and the digits are a month), the others as the date has them.
QString TypedDate::render(const QList<Value> &values, QList<std::pair<int, int>> *spans) const
{
    QString text;
    int field = 0;
    for (const FormatPiece &piece : m_pieces) {
        const bool typed
                = piece.field && field < fieldCount() && m_fields.at(field).format == piece.text;
        if (!typed) {
            text += piece.field ? m_locale.toString(m_shown, piece.text) : piece.text;
            continue;
        }
        const Value &value = values.at(field);
        QString shown = value.touched ? value.digits : m_locale.toString(m_shown, piece.text);
        const int month = value.digits.toInt();
        if (value.touched && m_fields.at(field).kind == Field::Month && piece.text.size() >= 3
            && month >= 1 && month <= 12)
            shown = m_locale.toString(QDate(2000, month, 1), piece.text);
        if (spans)
            spans->append({int(text.size()), int(shown.size())});
        text += shown;
        ++field;
    }
    return text;
}

QString TypedDate::text() const
{
    return render(m_typing ? reading().values : QList<Value>(fieldCount()), nullptr);
}

TypedDate::Selection TypedDate::selection() const
{
    QList<std::pair<int, int>> spans;
    if (!m_typing) {
        render(QList<Value>(fieldCount()), &spans);
        const auto [start, length] = spans.value(m_selected);
        return {start, length};
    }
    const Reading current = reading();
    render(current.values, &spans);
    if (current.field >= fieldCount()) {
        const auto [start, length] = spans.value(fieldCount() - 1);
        return {start + length, 0};
    }
    const auto [start, length] = spans.value(current.field);
    if (current.partial)
        return {start + length, 0};
    return {start, length};
}

int TypedDate::currentField() const
{
    if (!m_typing)
        return m_selected;
    return qMin(reading().field, fieldCount() - 1);
}

int TypedDate::fieldAt(int position) const
{
    QList<std::pair<int, int>> spans;
    render(m_typing ? reading().values : QList<Value>(fieldCount()), &spans);
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < spans.size(); ++i) {
        const auto [start, length] = spans.at(i);
        const int distance
                = position < start ? start - position : qMax(0, position - (start + length));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
