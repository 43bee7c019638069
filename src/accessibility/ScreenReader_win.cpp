#include "accessibility/ScreenReader.h"

#include "accessibility/AccessibleApplication.h"
#include "accessibility/AccessibleText.h"
#include "common/DatePicker.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

// What UI Automation clients (NVDA, JAWS, Narrator) read through Qt's provider, mended where it
// reads the program's controls wrongly:
// - a date picker offers a range value, always 0, which a reader may say instead of the date,
//   and no text (see AccessibleText.h);
// - a radio button offers a toggle state beside its selection, turns into a check box while it
//   is unchecked from code, and raises nothing when it is checked;
// - a shortcut of a tool button is not given as its key;
// - windows are announced as they lose or gain the focus, the one losing it as "opened";
// - controls of pages not shown raise events, and dividers, pictures, empty labels and the
//   inner parts of scroll areas stand unnamed in the tree.

namespace {

// A radio button: a radio button at all times, selected when checked, and its checking raised
// as the selection of the item.
class RadioButtonAccessible final : public QAccessibleWidget
{
public:
    explicit RadioButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
            if (!checked)
                return;
            QAccessibleEvent event(button, QAccessible::SelectionAdd);
            QAccessible::updateAccessibility(&event);
        });
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// A tool button: a button whose key is its shortcut, if it has one (UIA's access key, which a
// reader says with the button).
class ShortcutButtonAccessible final : public QAccessibleWidget
{
public:
    explicit ShortcutButtonAccessible(QToolButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (widget()->accessibleName().isEmpty())
                return button()->text();
            break;
        case QAccessible::Accelerator:
            return button()->shortcut().toString(QKeySequence::NativeText);
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

// A label: its text, and out of the tree while it has none (a result not yet given) or when it
// is a picture, which says nothing the window's texts do not.
class LabelAccessible final : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (text(QAccessible::Name).isEmpty())
            state.invisible = true;
        return state;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// A part that only draws (a divider, a bevel, a scroll area's viewport and the frame of its
// scroll bar): out of the tree.
class DecorationAccessible final : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

bool isDecoration(const QString &className, QWidget *widget)
{
    // A frame of Qt's own class with nothing in it draws a line or a bevel.
    if (className == QLatin1String("QFrame"))
        return widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
    // A scroll area's viewport and the holders of its scroll bars are plain widgets.
    if (className == QLatin1String("QWidget"))
        return qobject_cast<QAbstractScrollArea *>(widget->parentWidget()) != nullptr;
    return false;
}

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (QAccessibleInterface *text = textControlAccessible(className, object)) {
        // A change of the date is heard as a change of the picker's value, its text; so is the
        // date kept when one typed is refused.
        if (auto *picker = qobject_cast<DatePicker *>(widget)) {
            const auto announce = [picker] {
                QAccessibleValueChangeEvent event(picker, picker->text());
                QAccessible::updateAccessibility(&event);
            };
            QObject::connect(picker, &QDateEdit::dateChanged, picker, announce);
            QObject::connect(picker, &DatePicker::dateRefused, picker, announce);
        }
        return text;
    }
    if (className == QLatin1String("QRadioButton"))
        return new RadioButtonAccessible(static_cast<QRadioButton *>(widget));
    if (className == QLatin1String("QToolButton"))
        return new ShortcutButtonAccessible(static_cast<QToolButton *>(widget));
    if (className == QLatin1String("QLabel")) {
        auto *label = static_cast<QLabel *>(widget);
        if (!label->pixmap().isNull())
            return new DecorationAccessible(label, QAccessible::Graphic);
        return new LabelAccessible(label);
    }
    // The report window and About are windows to UIA, announced as they open.
    if ((className == QLatin1String("QWidget") || className == QLatin1String("QDialog"))
        && widget->isWindow()
        && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (isDecoration(className, widget))
        return new DecorationAccessible(widget);
    return nullptr;
}

// Passes the events a listener should hear on to Qt's provider, and announces a window as it
// first becomes active after it was shown.
class EventGate final : public QObject
{
public:
    // The gate lives as long as the application object; Qt's events go straight to its provider
    // without it, as the application object goes.
    static void open() { new EventGate(qApp); }

    static void filter(QAccessibleEvent *event)
    {
        if (s_gate && !s_gate->admits(event))
            return;
        // Qt's provider raises no text-selection event for a caret moved in a read-only text (the
        // report), where a reader follows the caret line by line: the caret is an empty
        // selection, and raised as one.
        if (event->type() == QAccessible::TextCaretMoved) {
            QAccessibleInterface *text = event->accessibleInterface();
            if (text && text->textInterface() && text->state().readOnly) {
                const int caret
                        = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
                QAccessibleTextSelectionEvent moved(event->object(), caret, caret);
                moved.setChild(event->child());
                passOn(&moved);
                return;
            }
        }
        passOn(event);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            m_shown.append(widget);
        } else if (event->type() == QEvent::Hide) {
            m_shown.removeAll(widget);
        } else if (event->type() == QEvent::WindowActivate && m_shown.removeAll(widget) > 0
                   && widget->isVisible() && QAccessible::isActive()) {
            // Qt's provider raises "window opened" for an active window that changes its active
            // state, and the focus on the control that has it in the window.
            QAccessible::State active;
            active.active = true;
            QAccessibleStateChangeEvent opened(widget, active);
            QWidget *focus = QApplication::focusWidget();
            if (focus && widget->isAncestorOf(focus)) {
                m_lastFocus = focus;
                m_lastFocusChild = -1;
            }
            passOn(&opened);
        }
        return false;
    }

private:
    explicit EventGate(QObject *parent) : QObject(parent)
    {
        s_gate = this;
        QAccessible::installUpdateHandler(&EventGate::filter);
        qApp->installEventFilter(this);
        // With the focus gone from the program's windows (to a dialog of Windows' own, or to
        // another program), its return is a change to be heard.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (!now)
                m_lastFocus = nullptr;
        });
    }

    ~EventGate() override
    {
        s_gate = nullptr;
        QAccessible::installUpdateHandler(nullptr);
    }

    static void passOn(QAccessibleEvent *event)
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        if (s_gate)
            QAccessible::installUpdateHandler(&EventGate::filter);
    }

    static inline EventGate *s_gate = nullptr;

    bool admits(QAccessibleEvent *event)
    {
        auto *widget = qobject_cast<QWidget *>(event->object());
        switch (event->type()) {
        case QAccessible::Focus: {
            // Once per change: not again on the control that has it (a window's opening
            // announced it, or Windows gave the window its focus twice), and never on a control
            // nobody can reach (a menu bar left as a modal window opens).
            if (!widget)
                return true;
            if ((widget == m_lastFocus && event->child() == m_lastFocusChild)
                || !widget->isVisible() || !widget->isEnabled() || opensOver(widget->window()))
                return false;
            if (qobject_cast<QMenuBar *>(m_lastFocus.data()) && widget != m_lastFocus) {
                // Back from the menu bar: heard once the command chosen there has run, unless it
                // opened a window, which is heard instead.
                hearLater(widget, event->child());
                return false;
            }
            m_lastFocus = widget;
            m_lastFocusChild = event->child();
            return true;
        }
        case QAccessible::StateChanged:
            // Windows are announced as they open, not as the focus leaves or enters them.
            if (static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active)
                return false;
            Q_FALLTHROUGH();
        case QAccessible::ValueChanged:
        case QAccessible::NameChanged:
        case QAccessible::SelectionAdd:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextCaretMoved:
            // Nothing from a control not showing: a page not shown, a control being built.
            return !(widget && !widget->isVisible());
        default:
            return true;
        }
    }

    void hearLater(QWidget *widget, int child)
    {
        m_lastFocus = widget;
        m_lastFocusChild = child;
        QTimer::singleShot(0, this, [this, focus = QPointer<QWidget>(widget), child] {
            if (!focus || !focus->hasFocus() || opensOver(focus->window()) || m_lastFocus != focus)
                return;
            QAccessibleEvent heard(focus, QAccessible::Focus);
            heard.setChild(child);
            passOn(&heard);
        });
    }

    // Whether a window just shown over this one (transient for it) is yet to become active: the
    // focus that comes back to this one meanwhile (a menu bar left as it opens About) is gone
    // again at once.
    bool opensOver(const QWidget *window) const
    {
        const QWindow *under = window->windowHandle();
        return under && std::any_of(m_shown.begin(), m_shown.end(), [under](const auto &shown) {
                   return shown && shown->isVisible() && shown->windowHandle()
                           && shown->windowHandle()->transientParent() == under;
               });
    }

    QList<QPointer<QWidget>> m_shown;
    // The control the last focus event was heard on, and its item (a menu's, a tab row's).
    QPointer<QWidget> m_lastFocus;
    int m_lastFocusChild = -1;
};

} // namespace

void installScreenReaderSupport()
{
    QAccessible::installFactory(&applicationAccessible);
    QAccessible::installFactory(&programAccessible);
    EventGate::open();
}
