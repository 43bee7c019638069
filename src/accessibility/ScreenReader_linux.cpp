#include "accessibility/ScreenReader.h"

#include "accessibility/AccessibleApplication.h"
#include "accessibility/AccessibleText.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QXmlStreamReader>

#include <algorithm>

// Qt's AT-SPI bridge presents the program's controls as a screen reader expects, but for the
// text of the one-line fields (see AccessibleText.h) and for questions it does not check: asked
// a method with fewer arguments than it takes, or the properties' GetAll, it reads arguments
// that are not there and the program goes down, and so it does asked for a table's cell that is
// not there (a row or column before the first or past the last); asked a text's bounded ranges,
// it cannot send its answer, and the reader waits for one that never comes; asked to place a
// text's caret or selection outside the text, it answers true. The bridge's objects are
// therefore reached through a guard that answers such a question with an error (or false) and
// passes every other on.

namespace {

const QString kAccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kTable = QStringLiteral("org.a11y.atspi.Table");
const QString kText = QStringLiteral("org.a11y.atspi.Text");

// What the arguments of a table's methods name, to be found in the table.
enum class TablePart { Row, Column, Child, Cell };

const QHash<QString, QList<TablePart>> &tableArguments()
{
    using enum TablePart;
    static const QHash<QString, QList<TablePart>> arguments = {
            {QStringLiteral("GetAccessibleAt"), {Row, Column}},
            {QStringLiteral("GetIndexAt"), {Row, Column}},
            {QStringLiteral("GetRowAtIndex"), {Child}},
            {QStringLiteral("GetColumnAtIndex"), {Child}},
            {QStringLiteral("GetRowDescription"), {Row}},
            {QStringLiteral("GetColumnDescription"), {Column}},
            {QStringLiteral("GetRowExtentAt"), {Row, Column}},
            {QStringLiteral("GetColumnExtentAt"), {Row, Column}},
            {QStringLiteral("GetRowHeader"), {Row}},
            {QStringLiteral("GetColumnHeader"), {Column}},
            {QStringLiteral("IsRowSelected"), {Row}},
            {QStringLiteral("IsColumnSelected"), {Column}},
            {QStringLiteral("IsSelected"), {Row, Column}},
            {QStringLiteral("GetRowColumnExtentsAtIndex"), {Cell}},
            {QStringLiteral("AddRowSelection"), {Row}},
            {QStringLiteral("AddColumnSelection"), {Column}},
            {QStringLiteral("RemoveRowSelection"), {Row}},
            {QStringLiteral("RemoveColumnSelection"), {Column}},
    };
    return arguments;
}

// The control an object path of the bridge names.
QAccessibleInterface *accessibleAt(const QString &path)
{
    const QString id = path.section(u'/', -1);
    if (id == QLatin1String("root"))
        return QAccessible::queryAccessibleInterface(qApp);
    bool number = false;
    const uint value = id.toUInt(&number);
    return number ? QAccessible::accessibleInterface(value) : nullptr;
}

// Whether each row, column, child or cell a table's method is asked for is in the table.
bool inTable(const QDBusMessage &message)
{
    QAccessibleInterface *accessible = accessibleAt(message.path());
    QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr;
    if (!table)
        return false;
    const QList<TablePart> parts = tableArguments().value(message.member());
    const QVariantList arguments = message.arguments();
    for (qsizetype i = 0; i < parts.size() && i < arguments.size(); ++i) {
        const int value = arguments.at(i).toInt();
        const int count = parts.at(i) == TablePart::Row ? table->rowCount()
                : parts.at(i) == TablePart::Column      ? table->columnCount()
                : parts.at(i) == TablePart::Child       ? accessible->childCount()
                                                        : table->rowCount() * table->columnCount();
        if (value < 0 || value >= count)
            return false;
    }
    return true;
}

// Whether a caret or a selection that a text's method would place lies outside the text: the
// bridge would place it anyway, clamped or not, and answer true.
bool placesOutsideText(const QDBusMessage &message)
{
    if (message.interface() != kText)
        return false;
    // Which arguments are offsets of the text.
    static const QHash<QString, QList<int>> offsets = {
            {QStringLiteral("SetCaretOffset"), {0}},
            {QStringLiteral("AddSelection"), {0, 1}},
            {QStringLiteral("SetSelection"), {1, 2}},
    };
    const auto found = offsets.constFind(message.member());
    if (found == offsets.cend())
        return false;
    QAccessibleInterface *accessible = accessibleAt(message.path());
    const QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        return false;
    const int length = text->characterCount();
    const QVariantList arguments = message.arguments();
    return std::any_of(found->begin(), found->end(), [&](int index) {
        const int offset = arguments.value(index).toInt();
        return offset < 0 || offset > length;
    });
}

class BridgeGuard final : public QDBusVirtualObject
{
public:
    BridgeGuard(QDBusVirtualObject *bridge, QObject *parent)
        : QDBusVirtualObject(parent), m_bridge(bridge)
    { }

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!m_bridge)
            return false;
        const QString refusal = refused(message);
        if (!refusal.isEmpty()) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, refusal));
            return true;
        }
        if (placesOutsideText(message)) {
            connection.send(message.createReply(false));
            return true;
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    QString refused(const QDBusMessage &message)
    {
        const qsizetype given = message.arguments().size();
        if (message.interface() == kProperties) {
            if (message.member() == QLatin1String("GetAll"))
                return QStringLiteral("GetAll is not offered; ask for each property with Get");
            const qsizetype wanted = message.member() == QLatin1String("Set") ? 3 : 2;
            return given < wanted
                    ? QStringLiteral("%1 takes %2 arguments").arg(message.member()).arg(wanted)
                    : QString();
        }
        const QString method = message.interface() + u'.' + message.member();
        if (method == QLatin1String("org.a11y.atspi.Text.GetBoundedRanges"))
            return QStringLiteral("GetBoundedRanges is not offered");
        if (!m_arguments.contains(method))
            learn(message.path());
        const qsizetype wanted = m_arguments.value(method, 0);
        if (given < wanted)
            return QStringLiteral("%1 takes %2 arguments").arg(method).arg(wanted);
        if (message.interface() == kTable && !inTable(message))
            return QStringLiteral("no such row, column or cell in the table");
        return {};
    }

    // How many arguments each method of the object's interfaces takes, from the bridge's own
    // description of them.
    void learn(const QString &path)
    {
        // The bridge describes the interfaces one after another, as the inside of a node.
        QXmlStreamReader xml(QLatin1String("<node>") + m_bridge->introspect(path)
                             + QLatin1String("</node>"));
        QString interface;
        QString method;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            const auto attributes = xml.attributes();
            if (name == QLatin1String("interface")) {
                interface = attributes.value(QLatin1String("name")).toString();
            } else if (name == QLatin1String("method")) {
                method = interface + u'.' + attributes.value(QLatin1String("name")).toString();
                m_arguments.insert(method, 0);
            } else if (name == QLatin1String("arg") && !method.isEmpty()
                       && attributes.value(QLatin1String("direction")) != QLatin1String("out")) {
                ++m_arguments[method];
            } else if (name == QLatin1String("signal") || name == QLatin1String("property")) {
                method.clear();
            }
        }
    }

    QPointer<QDBusVirtualObject> m_bridge;
    QHash<QString, qsizetype> m_arguments;
};

// Puts the guard in front of the bridge once the bridge has made its objects, which it does as
// accessibility becomes active.
class GuardInstaller final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &GuardInstaller::install, Qt::QueuedConnection);
    }

    static void install()
    {
        QDBusConnection bus(QStringLiteral("a11y")); // the bridge's connection
        auto *bridge = dynamic_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(kAccessiblePath));
        if (!bridge || dynamic_cast<BridgeGuard *>(bridge))
            return;
        bus.unregisterObject(kAccessiblePath, QDBusConnection::UnregisterTree);
        bus.registerVirtualObject(kAccessiblePath, new BridgeGuard(bridge, qApp),
                                  QDBusConnection::SubPath);
    }
};

} // namespace

void installScreenReaderSupport()
{
    QAccessible::installFactory(&applicationAccessible);
    QAccessible::installFactory(&textControlAccessible);
    static GuardInstaller installer;
    QAccessible::installActivationObserver(&installer);
    if (QAccessible::isActive())
        installer.accessibilityActiveChanged(true);
}
