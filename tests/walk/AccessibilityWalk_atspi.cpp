// The walk through the accessibility bus, as an AT-SPI client (Orca) asks: from a thread of its
// own, on a connection of its own, while the program's event loop answers.
#include "walk/AccessibilityWalk.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

// Serves twice in ask: as the timeout of a question's first call and as the time beyond which an
// answer counts as slow. The repeated call waits ten times as long.
constexpr int kAnswerWithin = 1000; // milliseconds
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAtspi = QStringLiteral("org.a11y.atspi.");

// What an argument of a question stands for; each kind is asked at several values.
enum class Arg {
    Offset,   // a text offset: before the start, the first, a middle, the last, the length, past it
    Boundary, // every text boundary kind
    Granularity,    // every text granularity
    Coord,          // screen, window and parent coordinates
    ChildIndex,     // before the first child, the first, the last, past the last
    ActionIndex,    // the same for actions
    SelectionIndex, // before the first, the first, the second
    // Row and Column take -1, 0, the last index and the count, from what the element says of its
    // table's size.
    Row,
    Column,
    // A cell's running index, bounded by rows times columns.
    CellIndex,
    Point,         // the element's middle, its corner, a point off every screen
    Rect,          // the element's extents, an empty one
    Clip,          // every clip type
    AttributeName, // an attribute a reader asks for, an empty name, one nobody knows
    Bool,
};

// One row of the table of questions. The arguments stand in the order in which the method takes
// them, since combinations appends their values in that order; the interface's prefix is added
// when the question is asked.
struct Question
{
    const char *interface; // under org.a11y.atspi.
    const char *method;
    QList<Arg> arguments;
};

using enum Arg;
// The kinds also decide the D-Bus types sent, because QtDBus derives a call's signature from the
// types held in the variants. GetLocale has no kind of its own: it borrows Clip for its four
// unsigned values, 0 to 3. A method that changes something does not belong here, as each row is
// asked with in-range values too.
const Question kQuestions[] = {
        {"Accessible", "GetRole", {}},
        {"Accessible", "GetRoleName", {}},
        {"Accessible", "GetLocalizedRoleName", {}},
        {"Accessible", "GetState", {}},
        {"Accessible", "GetAttributes", {}},
        {"Accessible", "GetRelationSet", {}},
        {"Accessible", "GetApplication", {}},
        {"Accessible", "GetInterfaces", {}},
        {"Accessible", "GetIndexInParent", {}},
        {"Accessible", "GetChildren", {}},
        {"Accessible", "GetChildAtIndex", {ChildIndex}},
        {"Component", "Contains", {Point, Coord}},
        {"Component", "GetAccessibleAtPoint", {Point, Coord}},
        {"Component", "GetExtents", {Coord}},
        {"Component", "GetPosition", {Coord}},
        {"Component", "GetSize", {}},
        {"Component", "GetLayer", {}},
        {"Component", "GetMDIZOrder", {}},
        {"Component", "GetAlpha", {}},
        {"Action", "GetActions", {}},
        {"Action", "GetName", {ActionIndex}},
        {"Action", "GetDescription", {ActionIndex}},
        {"Action", "GetLocalizedName", {ActionIndex}},
        {"Action", "GetKeyBinding", {ActionIndex}},
        {"Text", "GetText", {Offset, Offset}},
        {"Text", "GetTextBeforeOffset", {Offset, Boundary}},
        {"Text", "GetTextAtOffset", {Offset, Boundary}},
        {"Text", "GetTextAfterOffset", {Offset, Boundary}},
        {"Text", "GetStringAtOffset", {Offset, Granularity}},
        {"Text", "GetCharacterAtOffset", {Offset}},
        {"Text", "GetAttributes", {Offset}},
        {"Text", "GetAttributeRun", {Offset, Bool}},
        {"Text", "GetAttributeValue", {Offset, AttributeName}},
        {"Text", "GetDefaultAttributes", {}},
        {"Text", "GetDefaultAttributeSet", {}},
        {"Text", "GetCharacterExtents", {Offset, Coord}},
        {"Text", "GetRangeExtents", {Offset, Offset, Coord}},
        {"Text", "GetOffsetAtPoint", {Point, Coord}},
        {"Text", "GetNSelections", {}},
        {"Text", "GetSelection", {SelectionIndex}},
        {"Text", "GetBoundedRanges", {Rect, Coord, Clip, Clip}},
        {"Table", "GetAccessibleAt", {Row, Column}},
        {"Table", "GetIndexAt", {Row, Column}},
        {"Table", "GetRowAtIndex", {CellIndex}},
        {"Table", "GetColumnAtIndex", {CellIndex}},
        {"Table", "GetRowDescription", {Row}},
        {"Table", "GetColumnDescription", {Column}},
        {"Table", "GetRowExtentAt", {Row, Column}},
        {"Table", "GetColumnExtentAt", {Row, Column}},
        {"Table", "GetRowHeader", {Row}},
        {"Table", "GetColumnHeader", {Column}},
        {"Table", "GetSelectedRows", {}},
        {"Table", "GetSelectedColumns", {}},
        {"Table", "IsRowSelected", {Row}},
        {"Table", "IsColumnSelected", {Column}},
        {"Table", "IsSelected", {Row, Column}},
        {"Table", "GetRowColumnExtentsAtIndex", {CellIndex}},
        {"Application", "GetLocale", {Clip}},
};

// Properties, read one by one and all together.
const std::pair<const char *, const char *> kProperties[] = {
        {"Accessible", "Name"},
        {"Accessible", "Description"},
        {"Accessible", "Parent"},
        {"Accessible", "ChildCount"},
        {"Accessible", "Locale"},
        {"Accessible", "AccessibleId"},
        {"Text", "CharacterCount"},
        {"Text", "CaretOffset"},
        {"Value", "MinimumValue"},
        {"Value", "MaximumValue"},
        {"Value", "MinimumIncrement"},
        {"Value", "CurrentValue"},
        {"Value", "Text"},
        {"Action", "NActions"},
        {"Table", "NRows"},
        {"Table", "NColumns"},
        {"Table", "Caption"},
        {"Table", "Summary"},
        {"Table", "NSelectedRows"},
        {"Table", "NSelectedColumns"},
        {"Application", "ToolkitName"},
        {"Application", "Version"},
        {"Application", "AtspiVersion"},
        {"Application", "Id"},
};

// What an element says of itself that the questions' values depend on.
struct Facts
{
    // Each count stays 0 when the element does not offer the interface or the property is not
    // answered, so the questions are then asked around an empty text, table or list.
    int length = 0;
    int children = 0;
    int actions = 0;
    int rows = 0;
    int columns = 0;
    // Screen coordinates from extentsOf; left empty when the element offers no Component
    // interface.
    QRect extents;
};

// The offsets at which an off-by-one error shows. A count of 10 gives -1, 0, 5, 9, 10, 11; a count
// of 0 gives -1, 0, 1, because values already in the list are left out, which spares the repeated
// questions.
QList<int> around(int count)
{
    QList<int> values {-1, 0};
    for (int value : {count / 2, count - 1, count, count + 1})
        if (!values.contains(value))
            values.append(value);
    return values;
}

// Each value is itself a list, because one kind can fill several of a method's arguments: a Point
// gives two integers and a Rect four, while the others give one.
QList<QVariantList> valuesOf(Arg arg, const Facts &facts)
{
    QList<QVariantList> values;
    // A variant holding an int travels as a signed D-Bus integer and one holding a uint as an
    // unsigned one. The two helpers must not be swapped: a call with the wrong signature would not
    // reach the method that is meant.
    const auto ints = [&values](const QList<int> &list) {
        for (int value : list)
            values.append(QVariantList {value});
    };
    // The values from 0 up to but not including count, for the kinds that are enumerations on the
    // bus.
    const auto uints = [&values](uint count) {
        for (uint value = 0; value < count; ++value)
            values.append(QVariantList {value});
    };
    const QRect e = facts.extents;
    switch (arg) {
    case Offset:
        ints(around(facts.length));
        break;
    case Boundary:
        uints(7);
        break;
    case Granularity:
        uints(5);
        break;
    case Coord:
        uints(3);
        break;
    case ChildIndex:
        // Without children this gives -1, 0, -1, 0: repeats are harmless here, they just ask the
        // same again.
        ints({-1, 0, facts.children - 1, facts.children});
        break;
    case ActionIndex:
        ints({-1, 0, facts.actions - 1, facts.actions});
        break;
    case SelectionIndex:
        ints({-1, 0, 1});
        break;
    case Row:
        ints({-1, 0, facts.rows - 1, facts.rows});
        break;
    case Column:
        ints({-1, 0, facts.columns - 1, facts.columns});
        break;
    case CellIndex:
        // A table of 3 rows and 4 columns is asked at -1, 0, 11 and 12.
        ints({-1, 0, facts.rows * facts.columns - 1, facts.rows * facts.columns});
        break;
    case Point:
        // An element at (10, 20) sized 100 by 40 gives (59, 39), its corner (10, 20), and the far
        // point, which no element should claim.
        values = {{e.center().x(), e.center().y()}, {e.x(), e.y()}, {-100000, -100000}};
        break;
    case Rect:
        values = {{e.x(), e.y(), e.width(), e.height()}, {0, 0, 0, 0}};
        break;
    case Clip:
        uints(4);
        break;
    case AttributeName:
        values = {{QStringLiteral("font-family")}, {QString()}, {QStringLiteral("no-such-one")}};
        break;
    case Bool:
        values = {{true}, {false}};
        break;
    }
    return values;
}

// Every combination of the arguments' values.
QList<QVariantList> combinations(const QList<Arg> &arguments, const Facts &facts)
{
    // Starts with one empty list, not with none: a method without arguments is thereby asked once,
    // and the loop has a head to extend.
    QList<QVariantList> all {{}};
    for (Arg arg : arguments) {
        QList<QVariantList> next;
        // The number of askings multiplies with each argument. Offset and Boundary on a text of 10
        // characters make 6 times 7, or 42; a new argument or value in the tables lengthens the
        // walk accordingly.
        for (const QVariantList &head : all)
            for (const QVariantList &value : valuesOf(arg, facts))
                next.append(head + value);
        all = next;
    }
    return all;
}

// An accessible object as AT-SPI refers to it. The path alone does not identify it, since each
// program on the bus has a root under the same path.
struct Element
{
    QString service;
    QString path;
    bool operator==(const Element &) const = default;
};
// Lets QSet hold elements. It must hash the same fields that the comparison above compares, or
// equal elements could be taken for different ones.
size_t qHash(const Element &e, size_t seed = 0)
{
    return qHashMulti(seed, e.service, e.path);
}

// Reads one reference, a structure of service name and object path, and moves the argument past
// it, so that calling it repeatedly walks an array. The argument must stand at such a structure,
// and the order of the two reads is that of the signature.
Element readElement(const QDBusArgument &argument)
{
    Element element;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> element.service >> path;
    argument.endStructure();
    element.path = path.path();
    return element;
}

// Walks the program's elements breadth first and blocks on each question, so it must run on a
// thread other than the one whose event loop answers. The methods below all send through ask,
// which counts, times and reports in m_result.
class Walker
{
public:
    // From the application's root, and from each of the paths (the windows shown, the focus: a
    // popup is no child of the root, and a reader meets it through the focus).
    Walker(QDBusConnection bus, QString program, QStringList paths)
        : m_bus(std::move(bus)), m_program(program), m_paths(std::move(paths))
    { }

    // The queue starts with the root and the given paths and grows by the elements that the
    // answers name, until no answer names a new one.
    WalkResult run()
    {
        QElapsedTimer clock;
        clock.start();
        QList<Element> pending {{m_program, kRootPath}};
        for (const QString &path : std::as_const(m_paths))
            pending.append({m_program, path});
        // An element is marked when it is queued, not when it is asked, so that several answers
        // naming it in the meantime do not queue it again.
        QSet<Element> seen(pending.begin(), pending.end());
        // Keeps the walk inside this program: a reference can name an object of another service,
        // and AT-SPI writes "no object" as a reference with the null path. Neither is to be asked.
        const auto visit = [&](const Element &element) {
            if (element.service == m_program && !element.path.isEmpty()
                && element.path != QLatin1String("/org/a11y/atspi/null")
                && !seen.contains(element)) {
                seen.insert(element);
                pending.append(element);
            }
        };
        while (!pending.isEmpty()) {
            // Taken out by value, because visit appends to the same list while the element's
            // answers are gone through.
            const Element element = pending.takeFirst();
            ++m_result.elements;
            // The root flag adds the grid of points, which starts from the root's children, the
            // windows.
            for (const Element &found : askEverything(element, element.path == kRootPath))
                visit(found);
        }
        // Asked last: the program answers still.
        if (ask({m_program, kRootPath}, QStringLiteral("org.a11y.atspi.Accessible"),
                QStringLiteral("GetRole"), {})
                    .type()
            != QDBusMessage::ReplyMessage)
            m_result.problems.append(
                    QStringLiteral("the program no longer answers after the walk"));
        m_result.milliseconds = clock.elapsed();
        return m_result;
    }

private:
    // Sends one question and returns its reply. An error reply from the program is an answer like
    // another; callers must check the reply's type before reading its arguments.
    QDBusMessage ask(const Element &element, const QString &interface, const QString &method,
                     const QVariantList &arguments)
    {
        QDBusMessage message
                = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
        // The types inside the variants make up the call's signature, which is why callers write
        // 0u where the method takes an unsigned number.
        message.setArguments(arguments);
        // Each question as it is asked, to find the one a crash follows.
        if (m_trace)
            std::fprintf(stderr, "asking %s %s.%s(%s)\n", qPrintable(element.path),
                         qPrintable(interface), qPrintable(method),
                         qPrintable(describe(arguments)));
        QElapsedTimer timer;
        timer.start();
        // Blocks this thread without running an event loop on it; the program's own loop, on the
        // GUI thread, must be running meanwhile.
        QDBusMessage reply = m_bus.call(message, QDBus::Block, kAnswerWithin);
        // Counted once per question, even when it is asked a second time below.
        ++m_result.questions;
        const QString question = QStringLiteral("%1 %2.%3(%4)")
                                         .arg(element.path, interface, method, describe(arguments));
        if (unanswered(reply) || timer.elapsed() > kAnswerWithin) {
            // Asked again: a machine busy with other work can hold one answer back, but a
            // question the program cannot answer stays unanswered.
            timer.restart();
            // The longer timeout tells slow from stuck. If the first call gets no reply within
            // 1000 ms and the second is answered in 3 ms, nothing is reported; if the second takes
            // 1200 ms, it is noted as slow; after 10 seconds without a reply the process ends.
            reply = m_bus.call(message, QDBus::Block, kAnswerWithin * 10);
            if (unanswered(reply)) {
                // The program's event loop no longer runs: nothing more can be asked, nor can
                // the test go on in that process.
                std::fprintf(stderr, "FAIL: no answer within a second to %s (%s)\n",
                             qPrintable(question), qPrintable(reply.errorMessage()));
                std::fflush(stderr);
                // Leaves at once, without destructors or exit handlers, which would run here while
                // the GUI thread is still stuck. The nonzero status makes the test fail.
                std::_Exit(1);
            }
            if (timer.elapsed() > kAnswerWithin)
                m_result.problems.append(
                        QStringLiteral("%1 took %2 ms").arg(question).arg(timer.elapsed()));
        }
        return reply;
    }

    // Tells silence from refusal. These three errors mean that no reply came or that the
    // connection is gone; others, such as an unknown method or invalid arguments, are the
    // program's own answer and pass.
    static bool unanswered(const QDBusMessage &reply)
    {
        return reply.type() == QDBusMessage::ErrorMessage
                && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                    || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")
                    || reply.errorName()
                            == QLatin1String("org.freedesktop.DBus.Error.Disconnected"));
    }

    // Makes the arguments readable for the trace and the messages. It suits the plain numbers,
    // strings and booleans sent here; a value without a text form would appear empty.
    static QString describe(const QVariantList &arguments)
    {
        QStringList parts;
        for (const QVariant &argument : arguments)
            parts.append(argument.toString());
        return parts.join(QLatin1String(", "));
    }

    // Reads one property through ask. A failure gives an invalid variant, whose toInt is 0, so the
    // facts need no error handling of their own.
    QVariant property(const Element &element, const QString &interface, const QString &name)
    {
        const QDBusMessage reply = ask(element, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"), {interface, name});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // The Get method wraps its result in a D-Bus variant, which has to be unwrapped before the
        // value can be converted.
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // Asks the element everything; returns the elements its answers name.
    QList<Element> askEverything(const Element &element, bool root)
    {
        QList<Element> found;
        // Kept apart from the other elements found, because for the root these are the windows
        // over which the grid is laid.
        QList<Element> children;
        QStringList interfaces;
        // Asked first, since the answer decides which properties and questions follow.
        const QDBusMessage offered = ask(element, kAtspi + QLatin1String("Accessible"),
                                         QStringLiteral("GetInterfaces"), {});
        if (offered.type() == QDBusMessage::ReplyMessage && !offered.arguments().isEmpty())
            interfaces = offered.arguments().constFirst().toStringList();
        // Without this interface no further question is put to the element, and the empty result
        // leads the walk nowhere from here.
        if (!interfaces.contains(kAtspi + QLatin1String("Accessible"))) {
            m_result.problems.append(element.path
                                     + QLatin1String(" offers no Accessible interface"));
            return found;
        }
        const auto offers = [&interfaces](const char *name) {
            return interfaces.contains(kAtspi + QLatin1String(name));
        };

        // The facts must be complete before the table of questions is gone through: combinations
        // derives the offsets, indexes and points from them.
        Facts facts;
        for (const auto &[interface, name] : kProperties) {
            if (!offers(interface))
                continue;
            // Each listed property is read for the sake of the question; five of the answers are
            // kept as facts. They can be told apart by name alone because each of those five names
            // occurs once in the table.
            const QVariant value = property(element, kAtspi + QLatin1String(interface),
                                            QString::fromLatin1(name));
            const QString key = QString::fromLatin1(name);
            if (key == QLatin1String("CharacterCount"))
                facts.length = value.toInt();
            else if (key == QLatin1String("ChildCount"))
                facts.children = value.toInt();
            else if (key == QLatin1String("NActions"))
                facts.actions = value.toInt();
            else if (key == QLatin1String("NRows"))
                facts.rows = value.toInt();
            else if (key == QLatin1String("NColumns"))
                facts.columns = value.toInt();
        }
        // All of an interface's properties at once, and one asked without its name.
        for (const QString &interface : interfaces) {
            // GetAll takes just the interface, while Get with the same single argument lacks the
            // property's name. Whatever comes back is fine as long as something does. This runs
            // over the interfaces the element reports, including those that the tables do not
            // list.
            for (const char *method : {"GetAll", "Get"})
                ask(element, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QString::fromLatin1(method), {interface});
        }
        // Needed before the questions with a Point or a Rect, which are built from it.
        if (offers("Component"))
            facts.extents = extentsOf(element);

        for (const Question &question : kQuestions) {
            if (!offers(question.interface))
                continue;
            const QString interface = kAtspi + QLatin1String(question.interface);
            const QString method = QString::fromLatin1(question.method);
            // And once with none of its arguments, as a careless client asks.
            QList<QVariantList> askings = combinations(question.arguments, facts);
            // A method without arguments already has its empty asking from combinations, so it is
            // not asked twice.
            if (!question.arguments.isEmpty())
                askings.append(QVariantList());
            for (const QVariantList &arguments : std::as_const(askings)) {
                const QDBusMessage reply = ask(element, interface, method, arguments);
                // Refusals end here: an error is a valid answer but names no element.
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                    continue;
                const QVariant answer = reply.arguments().constFirst();
                // QtDBus hands structures and arrays over as an undecoded QDBusArgument. Plain
                // numbers and strings are not of that kind and cannot name an element.
                if (!answer.canConvert<QDBusArgument>())
                    continue;
                // Must be const: the const overloads of beginArray and beginStructure open a value
                // for reading, the others start writing one.
                const auto argument = answer.value<QDBusArgument>();
                // A single reference, as GetChildAtIndex or GetAccessibleAtPoint returns it. The
                // signature is checked because other answers, such as extents, are structures too.
                if (argument.currentSignature() == QLatin1String("(so)")) {
                    found.append(readElement(argument));
                } else if (method == QLatin1String("GetChildren")) {
                    // An array of references. Other compound answers, such as the relation set,
                    // are not searched for elements.
                    argument.beginArray();
                    while (!argument.atEnd())
                        children.append(readElement(argument));
                    argument.endArray();
                }
            }
        }
        if (offers("Text"))
            askPlacementsOutside(element, facts.length);
        found += children;
        // The element at a grid of points over each window (the root's children).
        if (root) {
            for (const Element &window : std::as_const(children))
                askGrid(window, found);
        }
        return found;
    }

    // A caret or a selection placed outside the text must be refused (false, or an error): the
    // bridge alone would place it anyway and answer true.
    void askPlacementsOutside(const Element &element, int length)
    {
        const QString text = kAtspi + QLatin1String("Text");
        // For a text of 10 characters, the caret is asked to go to -1 and 11, and a selection to
        // end at -1, to start at -1 and to end at 11. Offset 10 is not among them, because the end
        // of the text is a valid place.
        const std::pair<const char *, QVariantList> placements[] = {
                {"SetCaretOffset", {-1}},          {"SetCaretOffset", {length + 1}},
                {"SetSelection", {0, 0, -1}},      {"SetSelection", {0, -1, 0}},
                {"AddSelection", {0, length + 1}},
        };
        for (const auto &[method, arguments] : placements) {
            const QDBusMessage reply = ask(element, text, QString::fromLatin1(method), arguments);
            // A reply of true is the one failing outcome; a reply of false and an error both count
            // as a refusal.
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                && reply.arguments().constFirst().toBool())
                m_result.problems.append(
                        QStringLiteral("%1 %2(%3) placed outside its %4 characters: true")
                                .arg(element.path, QLatin1String(method), describe(arguments))
                                .arg(length));
        }
    }

    // Where the element stands on the screen; an empty rectangle when it does not say.
    QRect extentsOf(const Element &element)
    {
        // The unsigned 0 asks for screen coordinates, the same kind that the grid passes back with
        // its points.
        const QDBusMessage reply = ask(element, kAtspi + QLatin1String("Component"),
                                       QStringLiteral("GetExtents"), {0u});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Const for the same reason as in askEverything: the structure is read, not written.
        const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
        int x = 0, y = 0, w = 0, h = 0;
        argument.beginStructure();
        argument >> x >> y >> w >> h;
        argument.endStructure();
        return QRect(x, y, w, h);
    }

    // Asks 13 by 13, or 169, points of one window and appends what is found there. References to
    // no object may be among them; visit in run drops those.
    void askGrid(const Element &window, QList<Element> &found)
    {
        const QRect extents = extentsOf(window);
        // A window that gives no extents, or empty ones, has no area to lay a grid over.
        if (extents.isEmpty())
            return;
        const int x = extents.x(), y = extents.y(), w = extents.width(), h = extents.height();
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                // Multiplying before dividing keeps the integer steps spread over the whole width:
                // at 100 wide, step 7 falls at 700 / 12 = 58. Step 12 falls at x + w, just past
                // the last pixel, so the outer edge is asked as well.
                const QDBusMessage reply = ask(window, kAtspi + QLatin1String("Component"),
                                               QStringLiteral("GetAccessibleAtPoint"),
                                               {x + w * i / kSteps, y + h * j / kSteps, 0u});
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    found.append(
                            readElement(reply.arguments().constFirst().value<QDBusArgument>()));
            }
        }
    }

    QDBusConnection m_bus;
    QString m_program;
    QStringList m_paths;
    // Read once, when the walker is made. It is enough that the variable is set, whatever its
    // value.
    const bool m_trace = qEnvironmentVariableIsSet("LESOMER_WALK_TRACE");
    WalkResult m_result;
};

// The accessibility bus is separate from the session bus, and a service on the session bus tells
// its address. An empty string means that there is no such service or that it did not answer.
QString accessibilityBusAddress()
{
    QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // Allows ten seconds, because the call may first have to start the service.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toString();
}

// The program's own connection to the accessibility bus, which Qt's bridge makes by that name.
QDBusConnection programBus()
{
    // Looks up an existing connection by name rather than opening one. Before the bridge has made
    // it, the result is simply not connected, and walkAvailable can keep polling.
    return QDBusConnection(QStringLiteral("a11y"));
}

} // namespace

// Writes to why just before returning false, so the pointer must be valid. It can take a while: up
// to 10 seconds for the address and 30 for the bridge.
bool walkAvailable(QString *why)
{
    if (accessibilityBusAddress().isEmpty()) {
        *why = QStringLiteral("no accessibility bus on the session bus (at-spi2-core)");
        return false;
    }
    // The bridge connects as the event loop runs.
    const QDeadlineTimer deadline(30000);
    // Waiting without an event loop would never succeed, so each round runs one for 20 ms and then
    // looks again.
    while (!(QAccessible::isActive() && programBus().isConnected()) && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Judged by the state and not by the deadline, so a connection made in the last round still
    // counts.
    if (!QAccessible::isActive() || !programBus().isConnected()) {
        *why = QStringLiteral("Qt's accessibility bridge did not connect to the bus");
        return false;
    }
    return true;
}

// Belongs on the GUI thread: it reads widgets and then runs the event loop that answers the walk.
// Call it after walkAvailable has returned true, since it needs the bridge's connection for the
// program's name.
WalkResult walkShownWindows()
{
    // The unique name of the bridge's connection, by which the walk addresses the program and
    // recognises its elements.
    const QString program = programBus().baseService();
    QStringList paths;
    QWidgetList starts = QApplication::topLevelWidgets();
    // May be null when nothing has the focus; the loop below checks for that.
    starts.append(QApplication::focusWidget());
    for (QWidget *widget : std::as_const(starts)) {
        if (widget && widget->isVisible())
            if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget))
                paths.append(QStringLiteral("/org/a11y/atspi/accessible/%1")
                                     .arg(QAccessible::uniqueId(accessible)));
    }
    // Written by the client thread and read here after join, which makes a lock unnecessary.
    WalkResult result;
    QEventLoop loop;
    // Captures this function's locals by reference; they outlive the thread because join comes
    // before the return.
    std::thread client([&] {
        {
            // A connection of its own, so that the questions pass through the bus as another
            // program's would. The inner scope ends the connection object and the walker's copy of
            // it before the name is disconnected below.
            QDBusConnection bus = QDBusConnection::connectToBus(accessibilityBusAddress(),
                                                                QStringLiteral("walk"));
            if (!bus.isConnected())
                result.problems.append(QStringLiteral("the walk could not connect to the bus"));
            else
                result = Walker(bus, program, paths).run();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("walk"));
        // Queued, so that the loop is quit on its own thread and not too early: should the client
        // finish before exec has begun, a direct quit would be lost, whereas the queued one waits
        // until the loop runs.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Must come before join: this loop is what answers the client, and joining first would leave
    // both threads waiting for each other.
    loop.exec();
    client.join();
    return result;
}
