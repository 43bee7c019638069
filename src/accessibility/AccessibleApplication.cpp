#include "accessibility/AccessibleApplication.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

// The application: its windows as Qt's own has them, and the popup windows open now (the date
// picker's calendar), which Qt's leaves out, so that a reader finds what is open from the root.
class ApplicationAccessible final : public QAccessibleApplication
{
public:
    int childCount() const override { return int(windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(windows().value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(windows().indexOf(child->object())) : -1;
    }

private:
    QObjectList windows() const
    {
        QObjectList objects;
        for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
            if (QAccessibleInterface *window = QAccessibleApplication::child(i))
                objects.append(window->object());
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowType() == Qt::Popup && widget->isVisible()
                && !objects.contains(widget))
                objects.append(widget);
        }
        return objects;
    }
};

} // namespace

QAccessibleInterface *applicationAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QApplication") && object == qApp)
        return new ApplicationAccessible;
    return nullptr;
}
