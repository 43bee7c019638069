// What a Windows screen reader gets from the program through UI Automation: Qt's provider tree
// and the events it raises, read in the program's own process through the stand-in UIA core
// (uia/UiaStandIn.cpp), while a whole survey is made by keyboard.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/DatePicker.h"
#include "uia/UiaStandIn.h"

#include <QtGui/private/qwindowsuiawrapper_p.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

QString fromBstr(BSTR text)
{
    return text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QString();
}

struct Variant
{
    Variant() { VariantInit(&value); }
    ~Variant() { VariantClear(&value); }
    Q_DISABLE_COPY_MOVE(Variant)
    VARIANT value;
};

QString variantText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_BSTR:
        return fromBstr(value.bstrVal);
    case VT_I4:
        return QString::number(value.lVal);
    case VT_R8:
        return QString::number(value.dblVal);
    case VT_BOOL:
        return value.boolVal == VARIANT_TRUE ? QStringLiteral("true") : QStringLiteral("false");
    case VT_EMPTY:
        return {};
    default:
        return QStringLiteral("<variant %1>").arg(value.vt);
    }
}

QString property(IRawElementProviderSimple *element, PROPERTYID id)
{
    Variant value;
    if (FAILED(element->GetPropertyValue(id, &value.value)))
        return QStringLiteral("<gone>");
    return variantText(value.value);
}

template<typename Pattern>
ComPtr<Pattern> pattern(IRawElementProviderSimple *element, PATTERNID id)
{
    ComPtr<IUnknown> provider;
    ComPtr<Pattern> result;
    if (SUCCEEDED(element->GetPatternProvider(id, &provider)) && provider)
        provider.As(&result);
    return result;
}

// The control types the program's windows are made of, by the names UIA gives them.
QString controlTypeName(int id)
{
    static const QHash<int, QString> names = {
            {UIA_ButtonControlTypeId, QStringLiteral("Button")},
            {UIA_CheckBoxControlTypeId, QStringLiteral("CheckBox")},
            {UIA_EditControlTypeId, QStringLiteral("Edit")},
            {UIA_ImageControlTypeId, QStringLiteral("Image")},
            {UIA_MenuBarControlTypeId, QStringLiteral("MenuBar")},
            {UIA_MenuItemControlTypeId, QStringLiteral("MenuItem")},
            {UIA_MenuControlTypeId, QStringLiteral("Menu")},
            {UIA_RadioButtonControlTypeId, QStringLiteral("RadioButton")},
            {UIA_ScrollBarControlTypeId, QStringLiteral("ScrollBar")},
            {UIA_SpinnerControlTypeId, QStringLiteral("Spinner")},
            {UIA_TabControlTypeId, QStringLiteral("Tab")},
            {UIA_TabItemControlTypeId, QStringLiteral("TabItem")},
            {UIA_TextControlTypeId, QStringLiteral("Text")},
            {UIA_ToolBarControlTypeId, QStringLiteral("ToolBar")},
            {UIA_CustomControlTypeId, QStringLiteral("Custom")},
            {UIA_GroupControlTypeId, QStringLiteral("Group")},
            {UIA_WindowControlTypeId, QStringLiteral("Window")},
            {UIA_PaneControlTypeId, QStringLiteral("Pane")},
            {UIA_SeparatorControlTypeId, QStringLiteral("Separator")},
            {UIA_DocumentControlTypeId, QStringLiteral("Document")},
            {UIA_CalendarControlTypeId, QStringLiteral("Calendar")},
    };
    return names.value(id, QStringLiteral("type %1").arg(id));
}

// An element as a screen reader reads it.
struct Element
{
    QString type, name, value, description, accessKey, acceleratorKey;
    QString parentName; // the name of the element it stands in
    bool sized = true;  // has a bounding rectangle with an area
    bool enabled = true;
    bool offscreen = false;
    bool selected = false;   // SelectionItem's IsSelected
    bool rangeValue = false; // offers the RangeValue pattern
    bool toggle = false;     // offers the Toggle pattern

    QString toString() const
    {
        QString text = QStringLiteral("%1 «%2»").arg(type, name);
        if (!value.isEmpty())
            text += QStringLiteral(" value «%1»").arg(value);
        if (!description.isEmpty())
            text += QStringLiteral(" description «%1»").arg(description);
        if (!accessKey.isEmpty())
            text += QStringLiteral(" access key «%1»").arg(accessKey);
        if (!acceleratorKey.isEmpty())
            text += QStringLiteral(" accelerator key «%1»").arg(acceleratorKey);
        if (!sized)
            text += QStringLiteral(" no area");
        if (!enabled)
            text += QStringLiteral(" disabled");
        if (offscreen)
            text += QStringLiteral(" offscreen");
        if (selected)
            text += QStringLiteral(" selected");
        if (rangeValue)
            text += QStringLiteral(" range");
        if (toggle)
            text += QStringLiteral(" toggle");
        return text;
    }
};

Element describe(IRawElementProviderSimple *element)
{
    Element e;
    e.type = controlTypeName(property(element, UIA_ControlTypePropertyId).toInt());
    e.name = property(element, UIA_NamePropertyId);
    e.description = property(element, UIA_FullDescriptionPropertyId);
    e.accessKey = property(element, UIA_AccessKeyPropertyId);
    e.acceleratorKey = property(element, UIA_AcceleratorKeyPropertyId);
    ComPtr<IRawElementProviderFragment> fragment;
    if (SUCCEEDED(element->QueryInterface(IID_PPV_ARGS(&fragment)))) {
        UiaRect rect = {};
        e.sized = SUCCEEDED(fragment->get_BoundingRectangle(&rect)) && rect.width > 0
                && rect.height > 0;
        ComPtr<IRawElementProviderFragment> parent;
        ComPtr<IRawElementProviderSimple> parentElement;
        if (SUCCEEDED(fragment->Navigate(NavigateDirection_Parent, &parent)) && parent
            && SUCCEEDED(parent.As(&parentElement)))
            e.parentName = property(parentElement.Get(), UIA_NamePropertyId);
    }
    e.enabled = property(element, UIA_IsEnabledPropertyId) == QLatin1String("true");
    e.offscreen = property(element, UIA_IsOffscreenPropertyId) == QLatin1String("true");
    if (ComPtr<IValueProvider> value = pattern<IValueProvider>(element, UIA_ValuePatternId)) {
        BSTR text = nullptr;
        if (SUCCEEDED(value->get_Value(&text)))
            e.value = fromBstr(text);
        SysFreeString(text);
    }
    if (ComPtr<ISelectionItemProvider> item
        = pattern<ISelectionItemProvider>(element, UIA_SelectionItemPatternId)) {
        BOOL selected = FALSE;
        e.selected = SUCCEEDED(item->get_IsSelected(&selected)) && selected;
    }
    e.rangeValue = pattern<IRangeValueProvider>(element, UIA_RangeValuePatternId) != nullptr;
    e.toggle = pattern<IToggleProvider>(element, UIA_TogglePatternId) != nullptr;
    return e;
}

QString eventName(int id)
{
    static const QHash<int, QString> names = {
            {UIA_AutomationFocusChangedEventId, QStringLiteral("focus")},
            {UIA_Window_WindowOpenedEventId, QStringLiteral("window opened")},
            {UIA_Window_WindowClosedEventId, QStringLiteral("window closed")},
            {UIA_SelectionItem_ElementSelectedEventId, QStringLiteral("selected")},
            {UIA_Text_TextChangedEventId, QStringLiteral("text changed")},
            {UIA_Text_TextSelectionChangedEventId, QStringLiteral("caret")},
            {UIA_MenuOpenedEventId, QStringLiteral("menu opened")},
            {UIA_MenuClosedEventId, QStringLiteral("menu closed")},
    };
    return names.value(id, QStringLiteral("event %1").arg(id));
}

QString propertyName(int id)
{
    static const QHash<int, QString> names = {
            {UIA_ValueValuePropertyId, QStringLiteral("Value")},
            {UIA_RangeValueValuePropertyId, QStringLiteral("RangeValue")},
            {UIA_ToggleToggleStatePropertyId, QStringLiteral("ToggleState")},
            {UIA_SelectionItemIsSelectedPropertyId, QStringLiteral("IsSelected")},
            {UIA_NamePropertyId, QStringLiteral("Name")},
    };
    return names.value(id, QStringLiteral("property %1").arg(id));
}

// An event as a listener receives it, with the element it came from as it was then.
struct Raised
{
    QString what; // "focus", "selected", "Value = …", …
    Element element;
    QString toString() const { return QStringLiteral("%1: %2").arg(what, element.toString()); }
};

// Every element under one, as object navigation reaches them, a line each, indented by depth.
void walk(IRawElementProviderSimple *element, int depth, QStringList &lines,
          QList<Element> *elements = nullptr)
{
    if (elements)
        elements->append(describe(element));
    lines.append(QString(depth * 2, QLatin1Char(' ')) + describe(element).toString());
    ComPtr<IRawElementProviderFragment> fragment;
    if (FAILED(element->QueryInterface(IID_PPV_ARGS(&fragment))))
        return;
    ComPtr<IRawElementProviderFragment> child;
    fragment->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        ComPtr<IRawElementProviderSimple> simple;
        child.As(&simple);
        walk(simple.Get(), depth + 1, lines, elements);
        ComPtr<IRawElementProviderFragment> next;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child = next;
    }
}

class Listener
{
public:
    Listener()
    {
        // The UIA core of the system folder, as Qt loads it when the first client asks.
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        const std::wstring path = std::wstring(folder, length) + L"\\uiautomationcore.dll";
        HMODULE core = LoadLibraryW(path.c_str());
        m_listen = reinterpret_cast<UiaStandInListenFunction>(
                reinterpret_cast<void *>(GetProcAddress(core, "UiaStandInListen")));
        m_root = reinterpret_cast<UiaStandInRootFunction>(
                reinterpret_cast<void *>(GetProcAddress(core, "UiaStandInRoot")));
        if (m_listen)
            m_listen(&Listener::record, this);
    }
    ~Listener()
    {
        if (m_listen)
            m_listen(nullptr, nullptr);
    }
    Q_DISABLE_COPY_MOVE(Listener)

    bool standIn() const { return m_listen && m_root; }

    // The window's root element, asked for as the UIA core asks for it.
    ComPtr<IRawElementProviderSimple> root(QWidget *window) const
    {
        const auto hwnd = reinterpret_cast<HWND>(window->winId());
        SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(UiaRootObjectId));
        ComPtr<IRawElementProviderSimple> root;
        root.Attach(m_root(hwnd));
        return root;
    }

    // The element with the focus in the active window, as the UIA core finds it.
    std::optional<Element> focus() const
    {
        ComPtr<IRawElementProviderSimple> focused = focusElement();
        if (!focused)
            return std::nullopt;
        return describe(focused.Get());
    }

    // The whole text of the focused control, through its text pattern, as a reader reads an
    // editable control.
    QString documentText() const
    {
        ComPtr<IRawElementProviderSimple> focused = focusElement();
        ComPtr<ITextProvider> text;
        if (!focused || !(text = pattern<ITextProvider>(focused.Get(), UIA_TextPatternId)))
            return QStringLiteral("<no text>");
        ComPtr<ITextRangeProvider> document;
        BSTR got = nullptr;
        if (FAILED(text->get_DocumentRange(&document)) || !document
            || FAILED(document->GetText(-1, &got)))
            return QStringLiteral("<no document>");
        const QString whole = fromBstr(got);
        SysFreeString(got);
        return whole;
    }

    // The line at the caret of the focused text, through its text pattern.
    QString caretLine() const
    {
        ComPtr<IRawElementProviderSimple> focused = focusElement();
        ComPtr<ITextProvider> text;
        if (!focused || !(text = pattern<ITextProvider>(focused.Get(), UIA_TextPatternId)))
            return QStringLiteral("<no text>");
        SAFEARRAY *ranges = nullptr;
        if (FAILED(text->GetSelection(&ranges)) || !ranges)
            return QStringLiteral("<no caret>");
        QString line = QStringLiteral("<no caret>");
        LONG first = 0;
        ITextRangeProvider *range = nullptr;
        if (SUCCEEDED(SafeArrayGetElement(ranges, &first, &range)) && range) {
            BSTR got = nullptr;
            if (SUCCEEDED(range->ExpandToEnclosingUnit(TextUnit_Line))
                && SUCCEEDED(range->GetText(-1, &got)))
                line = fromBstr(got).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            SysFreeString(got);
            range->Release();
        }
        SafeArrayDestroy(ranges);
        return line;
    }

    // The names of every element of the window's tree that object navigation reaches.
    QList<Element> tree(QWidget *window) const
    {
        QStringList lines;
        QList<Element> elements;
        walk(root(window).Get(), 0, lines, &elements);
        return elements;
    }

    QList<Raised> raised;

private:
    ComPtr<IRawElementProviderSimple> focusElement() const
    {
        QWidget *window = QApplication::activeWindow();
        if (!window)
            return {};
        ComPtr<IRawElementProviderFragmentRoot> root;
        if (FAILED(this->root(window).As(&root)))
            return {};
        ComPtr<IRawElementProviderFragment> focused;
        if (FAILED(root->GetFocus(&focused)) || !focused)
            return {};
        ComPtr<IRawElementProviderSimple> simple;
        focused.As(&simple);
        return simple;
    }

    static void record(const UiaRecord &record, void *context)
    {
        auto *self = static_cast<Listener *>(context);
        QString what;
        switch (record.kind) {
        case UiaRaised::Event:
            what = eventName(record.id);
            break;
        case UiaRaised::PropertyChanged:
            what = QStringLiteral("%1 = %2").arg(propertyName(record.id),
                                                 variantText(*record.value));
            break;
        case UiaRaised::StructureChanged:
            what = QStringLiteral("structure");
            break;
        case UiaRaised::Notification:
            what = QStringLiteral("notification «%1»").arg(QString::fromWCharArray(record.text));
            break;
        }
        self->raised.append({what, describe(record.element)});
    }

    UiaStandInListenFunction m_listen = nullptr;
    UiaStandInRootFunction m_root = nullptr;
};

// A step of the survey that the Orca test makes as well (survey.txt).
struct Step
{
    QString keys, heard, text;
};

QList<Step> surveySteps()
{
    QFile file(QStringLiteral(":/survey.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Step> steps;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral(" ?\\| ?")));
        steps.append({fields.value(0), fields.value(1), fields.value(2)});
    }
    return steps;
}

// A key by xdotool's name ("shift+Tab", "ctrl+s", "space") as Qt names it.
QKeyCombination keyOf(const QString &xdotoolName)
{
    static const QHash<QString, QString> names = {
            {QStringLiteral("shift"), QStringLiteral("Shift")},
            {QStringLiteral("ctrl"), QStringLiteral("Ctrl")},
            {QStringLiteral("alt"), QStringLiteral("Alt")},
            {QStringLiteral("space"), QStringLiteral("Space")},
            {QStringLiteral("Escape"), QStringLiteral("Esc")},
    };
    QStringList parts = xdotoolName.split(QLatin1Char('+'));
    for (QString &part : parts)
        part = names.value(part,
                           part.toUpper() == part.toLower() ? part
                                                            : part.left(1).toUpper() + part.mid(1));
    return QKeySequence(parts.join(QLatin1Char('+')))[0];
}

// Presses a key as the keyboard gives it to the window that has the focus.
bool press(const QString &xdotoolName)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    const QKeyCombination key = keyOf(xdotoolName);
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (key.key() == Qt::Key_Alt) // held while it is pressed, as a keyboard reports it
        modifiers |= Qt::AltModifier;
    QTest::keyClick(window, key.key(), modifiers);
    return true;
}

bool typeText(const QString &text)
{
    for (QChar c : text) {
        QWindow *window = QGuiApplication::focusWindow();
        if (!window)
            return false;
        QTest::keyClick(window, c.toLatin1());
    }
    return true;
}

// The control types a kind of control in the survey table has.
QString controlTypeFor(const QString &heard)
{
    static const QHash<QString, QString> types = {
            {QStringLiteral("tabs"), QStringLiteral("TabItem")},
            {QStringLiteral("date"), QStringLiteral("Spinner")},
            {QStringLiteral("option"), QStringLiteral("RadioButton")},
            {QStringLiteral("checked"), QStringLiteral("RadioButton")},
            {QStringLiteral("group"), QStringLiteral("RadioButton")},
            {QStringLiteral("button"), QStringLiteral("Button")},
            {QStringLiteral("report"), QStringLiteral("Edit")},
            {QStringLiteral("text"), QStringLiteral("Edit")},
    };
    return types.value(heard);
}

} // namespace

class WindowsScreenReaderTest : public QObject
{
    Q_OBJECT

private:
    // Whether the step's check holds; what was heard goes to *heard when it does not.
    bool holds(const Step &step, const SaveDialogSeen &dialog, QString *heard) const
    {
        const std::optional<Element> focus = m_listener->focus();
        *heard = QStringLiteral("focus: %1")
                         .arg(focus ? focus->toString() : QStringLiteral("none"));
        for (const Raised &raised : m_listener->raised)
            *heard += QStringLiteral("\n    ") + raised.toString();
        if (step.heard == QLatin1String("-"))
            return true;
        if (step.heard == QLatin1String("window")) {
            QWidget *window = QApplication::activeWindow();
            return window && describe(m_listener->root(window).Get()).name == step.text;
        }
        if (step.heard == QLatin1String("dialog"))
            return dialog.name == step.text;
        if (step.heard == QLatin1String("box")) {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return false;
            const QList<Element> elements = m_listener->tree(box);
            return std::any_of(elements.begin(), elements.end(),
                               [&](const Element &e) { return e.name == step.text; });
        }
        if (step.heard == QLatin1String("line")) {
            // Read as the caret reaches it: the caret's move is raised, as a reader follows it.
            const bool moved
                    = std::any_of(m_listener->raised.begin(), m_listener->raised.end(),
                                  [](const Raised &r) { return r.what == QLatin1String("caret"); });
            const QString line = m_listener->caretLine();
            *heard += QStringLiteral("\n    line at the caret: «%1»").arg(line);
            return moved && line.trimmed() == step.text;
        }
        if (!focus)
            return false;
        if (step.heard == QLatin1String("description"))
            return focus->description.contains(step.text);
        if (focus->type != controlTypeFor(step.heard))
            return false;
        if (step.heard == QLatin1String("date")) {
            // Its text, read through the text pattern, is the date it shows.
            const QString text = m_listener->documentText();
            *heard += QStringLiteral("\n    the picker's text: «%1»").arg(text);
            if (text != focus->value)
                return false;
        }
        if (step.heard == QLatin1String("group"))
            return focus->parentName.startsWith(step.text);
        if (step.heard == QLatin1String("checked")) {
            // Heard as it is checked: the selection of the item, raised on the category.
            const bool raised = std::any_of(
                    m_listener->raised.begin(), m_listener->raised.end(), [&](const Raised &r) {
                        return r.what == QLatin1String("selected") && r.element.name == step.text;
                    });
            return raised && focus->selected && focus->name == step.text;
        }
        return focus->name.contains(step.text) || focus->value.contains(step.text);
    }

    // What a listener must never hear, whatever the step: an event from a control nobody sees,
    // from a check box (the program has none: a radio button turned into one), a focus on a
    // disabled or unnamed control, two focus events for one change, a window announced as
    // opened that is not the one the focus went to; and a date picker or a category read as a
    // number or a toggle.
    // focusChanges: how many times the step moved the focus.
    void checkWhatIsHeard(const QString &after, int focusChanges = 1) const
    {
        int focusEvents = 0;
        QString heard;
        for (const Raised &raised : m_listener->raised)
            heard += QStringLiteral("\n    ") + raised.toString();
        for (const Raised &raised : m_listener->raised) {
            const QString what = QStringLiteral("after %1: %2").arg(after, raised.toString());
            QVERIFY2(raised.element.sized && !raised.element.offscreen, qPrintable(what));
            QVERIFY2(raised.element.type != QLatin1String("CheckBox"), qPrintable(what));
            if (raised.what == QLatin1String("focus")) {
                ++focusEvents;
                QVERIFY2(raised.element.enabled && !raised.element.name.isEmpty(),
                         qPrintable(what));
            }
            if (raised.what == QLatin1String("window opened")) {
                QWidget *window = QApplication::activeWindow();
                QVERIFY2(window
                                 && describe(m_listener->root(window).Get()).name
                                         == raised.element.name,
                         qPrintable(what));
            }
            QVERIFY2(!raised.what.startsWith(QLatin1String("RangeValue")), qPrintable(what));
        }
        QVERIFY2(focusEvents <= focusChanges,
                 qPrintable(QStringLiteral("after %1: %2 focus events:%3")
                                    .arg(after)
                                    .arg(focusEvents)
                                    .arg(heard)));
        if (const std::optional<Element> focus = m_listener->focus()) {
            const QString what = QStringLiteral("after %1: %2").arg(after, focus->toString());
            QVERIFY2(!focus->rangeValue, qPrintable(what));
            if (focus->type == QLatin1String("RadioButton"))
                QVERIFY2(!focus->toggle, qPrintable(what));
        }
    }

    // Every element object navigation reaches in the window is named.
    void checkEveryElementNamed(QWidget *window) const
    {
        QStringList lines;
        walk(m_listener->root(window).Get(), 0, lines);
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(QLatin1String("«»")),
                     qPrintable(QStringLiteral("unnamed in:\n") + lines.join(QLatin1Char('\n'))));
    }

    std::unique_ptr<Listener> m_listener;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("this is what the Windows platform gives UI Automation");
    }

    void init()
    {
        m_listener = std::make_unique<Listener>();
        QVERIFY2(m_listener->standIn(),
                 "the stand-in UIA core is not loaded (run through windows-screenreader.sh)");
    }
    void cleanup() { m_listener.reset(); }

    // The survey of the Orca test, key by key: after each, what a listener hears through UIA.
    void survey()
    {
        const QList<Step> steps = surveySteps();
        QVERIFY(steps.size() > 20);
        std::unique_ptr<Program> program;
        SaveDialogSeen dialog;
        bool dialogCancelled = false;
        bool boxAnswered = false;
        QString boxHeard;
        bool boxHeld = false;
        for (const Step &step : steps) {
            m_listener->raised.clear();
            QString keys = step.keys;
            const bool until = keys.endsWith(QLatin1String(" until"));
            keys.remove(QLatin1String(" until"));
            if (keys == QLatin1String("start")) {
                program = std::make_unique<Program>();
                QVERIFY(activateMainWindow(*program));
                // A client asks for the window's root, as the UIA core does when a reader starts.
                QVERIFY(m_listener->root(&program->main));
            } else if (keys.startsWith(QLatin1String("type "))) {
                QVERIFY(typeText(keys.mid(5)));
            } else if (keys == QLatin1String("Escape") && dialogCancelled) {
                // The save dialog is Windows' own, outside Qt's tree: the test's answer cancels it.
                dialogCancelled = false;
            } else if (keys == QLatin1String("Return") && boxAnswered) {
                // Pressed while the box was up (its key waits in the box's own event loop).
                boxAnswered = false;
            } else if (step.heard == QLatin1String("box")) {
                // The box runs its own event loop until it is answered: it is heard, and answered
                // with Return, from within.
                QTimer poll;
                poll.setInterval(20);
                QElapsedTimer waited;
                waited.start();
                connect(&poll, &QTimer::timeout, [&] {
                    QWidget *box = QApplication::activeModalWidget();
                    if (!box) {
                        if (waited.elapsed() >= 5000)
                            poll.stop(); // none came
                        return;
                    }
                    boxHeld = holds(step, dialog, &boxHeard);
                    if (!boxHeld && waited.elapsed() < 5000)
                        return;
                    poll.stop();
                    QTest::keyClick(box, Qt::Key_Return);
                    if (QApplication::activeModalWidget() == box)
                        box->close(); // never left up for nothing to answer
                });
                poll.start();
                QVERIFY(press(keys));
                QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 10000); // the box may come later
                boxAnswered = true;
            } else if (keys != QLatin1String("-")) {
                if (step.heard == QLatin1String("dialog")) {
                    answerNextSaveDialog(QString(), &dialog);
                    dialogCancelled = true;
                }
                QVERIFY2(press(keys),
                         qPrintable(QStringLiteral("no window has the focus for ") + keys));
            }
            QString heard = boxHeard;
            bool held = boxAnswered
                    ? boxHeld
                    : QTest::qWaitFor([&] { return holds(step, dialog, &heard); }, 5000);
            for (int more = 0; until && !held && more < 12; ++more) {
                m_listener->raised.clear();
                QVERIFY(press(keys));
                held = QTest::qWaitFor([&] { return holds(step, dialog, &heard); }, 1000);
            }
            if (step.heard == QLatin1String("dialog"))
                QTRY_VERIFY(QApplication::activeWindow()); // cancelled, back in the report
            if (step.heard == QLatin1String("line") && step.text.isEmpty())
                QEXPECT_FAIL("", "Qt's UIA text range takes an empty line for the line before it",
                             Continue);
            QVERIFY2(held,
                     qPrintable(QStringLiteral("after %1 a listener must hear %2 «%3»; it heard %4")
                                        .arg(step.keys, step.heard, step.text, heard)));
            // Windows' own save dialog takes the focus out of the program and gives it back, and
            // under Wine the report window is activated twice as the dialog closes.
            checkWhatIsHeard(step.keys, step.heard == QLatin1String("dialog") ? 2 : 1);
            if (keys.startsWith(QLatin1String("type "))) {
                // The date typed whole is heard as the picker's new value, as it shows it.
                const QString shown = pickerOf(*program, 0)->text();
                QVERIFY2(
                        std::any_of(
                                m_listener->raised.begin(), m_listener->raised.end(),
                                [&](const Raised &r) {
                                    return r.element.type == QLatin1String("Spinner")
                                            && (r.what
                                                        == QStringLiteral("notification «%1»")
                                                                   .arg(shown)
                                                || r.what
                                                        == QStringLiteral("Value = %1").arg(shown));
                                }),
                        qPrintable(QStringLiteral("no change of value to «%1»").arg(shown)));
            }
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The report's commands carry their keys; the windows of a survey have nothing unnamed where
    // object navigation can land; a Reset raises nothing from a control not showing.
    // The open calendar is a top-level element of its own, as its window is one of Windows', with
    // every element in it named.
    void calendarIsATopLevelElement()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        auto *picker = qobject_cast<DatePicker *>(pickerOf(program, 0));
        QVERIFY(picker);
        picker->openCalendar();
        QWidget *popup = picker->calendarWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const auto hwnd = reinterpret_cast<HWND>(popup->winId());
        QCOMPARE(GetAncestor(hwnd, GA_ROOT), hwnd);
        ComPtr<IRawElementProviderSimple> root = m_listener->root(popup);
        QVERIFY(root);
        QCOMPARE(describe(root.Get()).name, QStringLiteral("Календарь"));
        checkEveryElementNamed(popup);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
    }

    void windowsAsObjectNavigationReadsThem()
    {
        Program program;
        QVERIFY(activateMainWindow(program));
        QVERIFY(m_listener->root(&program.main));
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        click(page->categoryButton(1));
        click(page->processButton());
        checkEveryElementNamed(&program.main);

        click(page->reportButton());
        QTRY_VERIFY(program.report.isActiveWindow());
        checkEveryElementNamed(&program.report);
        QStringList keys;
        for (const Element &e : m_listener->tree(&program.report)) {
            if (e.type == QLatin1String("Button"))
                keys.append(QStringLiteral("%1 %2").arg(e.name, e.accessKey + e.acceleratorKey));
        }
        QCOMPARE(keys,
                 (QStringList {QStringLiteral("Печать Ctrl+P"),
                               QStringLiteral("Сохранить Ctrl+S")}));
        program.report.close();
        QTRY_VERIFY(program.main.isActiveWindow());

        m_listener->raised.clear();
        click(page->resetButton()); // the click focuses Reset, Reset gives the focus on
        QVERIFY(!page->categoryButton(1)->isChecked());
        checkWhatIsHeard(QStringLiteral("Reset"), 2);

        showPage(program, 5);
        pickOnGeneralPage(program, {1, 1, 1, 1, 1});
        click(program.main.generalPage()->processButton());
        checkEveryElementNamed(&program.main);

        // About from the menu by keyboard (from the last frame's category): announced as the
        // window that opened, with the focus on its button (not on the menu bar it disables).
        for (const char *key : {"shift+Tab", "shift+Tab", "alt", "Right"}) {
            m_listener->raised.clear();
            QVERIFY(press(QString::fromLatin1(key)));
            checkWhatIsHeard(QString::fromLatin1(key));
        }
        m_listener->raised.clear();
        QVERIFY(press(QStringLiteral("Return")));
        QTRY_VERIFY(program.about.isActiveWindow());
        QTRY_VERIFY(std::any_of(m_listener->raised.begin(), m_listener->raised.end(),
                                [](const Raised &r) { return r.what == QLatin1String("focus"); }));
        checkWhatIsHeard(QStringLiteral("Return in the menu"));
        QStringList opened;
        for (const Raised &raised : std::as_const(m_listener->raised)) {
            if (raised.what != QLatin1String("caret")
                && raised.what != QLatin1String("text changed"))
                opened.append(raised.toString());
        }
        QCOMPARE(opened,
                 (QStringList {QStringLiteral("window opened: Window «О программе»"),
                               QStringLiteral("focus: Button «ОК» access key «Enter»")}));
        checkEveryElementNamed(&program.about);
    }
};

LESOMER_TEST_MAIN(WindowsScreenReaderTest)
#include "tst_windowsscreenreader.moc"
