// The walk through UI Automation, as a Windows screen reader asks: Qt's providers read in the
// program's own process, on its GUI thread, through the stand-in UIA core (uia/UiaStandIn.cpp),
// as Windows' own core calls them for a client.
#include "walk/AccessibilityWalk.h"

#include "uia/UiaStandIn.h"

#include <QtGui/private/qwindowsuiawrapper_p.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QWidget>

#include <wrl/client.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

using Microsoft::WRL::ComPtr;

namespace {

// A call that takes longer is repeated; the watchdog allows ten times as much before it ends the
// process.
constexpr qint64 kAnswerWithin = 1000; // milliseconds
// The ranges below are swept number by number, both ends included: 201 properties, 41 patterns and
// 46 text attributes. Identifiers that a provider does not know are asked too, since those must be
// answered as well.
constexpr int kFirstProperty = 30000;
constexpr int kLastProperty = 30200;
constexpr int kFirstPattern = 10000;
constexpr int kLastPattern = 10040;
constexpr int kFirstTextAttribute = 40000;
constexpr int kLastTextAttribute = 40045;

UiaStandInRootFunction standInRoot()
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    const std::wstring path = std::wstring(folder, length) + L"\\uiautomationcore.dll";
    // The full path names the same file that Qt loads, so this yields the module already in the
    // process, with the roots recorded in it. It is not freed, which keeps the returned function
    // pointer valid.
    HMODULE core = LoadLibraryW(path.c_str());
    return core ? reinterpret_cast<UiaStandInRootFunction>(
                   reinterpret_cast<void *>(GetProcAddress(core, "UiaStandInRoot")))
                : nullptr;
}

// Ends the process, saying which question it was, when a question is not answered at all: the
// GUI thread that would answer the next one is the one that does not return.
class Watchdog
{
public:
    // The thread holds the mutex while it looks at the question and gives it up while it waits,
    // which is when begin and end get their turn.
    Watchdog()
        : m_thread([this] {
            std::unique_lock lock(m_mutex);
            while (!m_stop) {
                // The clock starts at begin and is not restarted for a repeated call, so both
                // tries share the ten seconds: 4 seconds for the first and 7 for the second are
                // too much.
                if (m_asking && m_since.elapsed() > 10 * kAnswerWithin) {
                    std::fprintf(stderr, "FAIL: no answer within a second to %s\n",
                                 qPrintable(m_question));
                    std::fflush(stderr);
                    // Ends the process from this thread without running destructors; the GUI
                    // thread, which is stuck in a provider's call, could not be unwound.
                    std::_Exit(1);
                }
                // Looks again every 100 ms, or at once when the destructor wakes it. An early wake
                // does no harm, since both conditions are checked anew.
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
            }
        })
    { }
    // Stops and joins the thread. The lock is released before join, because the thread needs the
    // mutex to see m_stop and leave its loop.
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Marks the start of a question. The text is stored beforehand because the thread that is
    // asking cannot report anything while it is stuck. Each begin needs its end, or the time
    // between questions would count.
    void begin(const QString &question)
    {
        std::lock_guard lock(m_mutex);
        m_question = question;
        m_asking = true;
        m_since.start();
    }
    void end()
    {
        std::lock_guard lock(m_mutex);
        m_asking = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QString m_question;
    QElapsedTimer m_since;
    bool m_asking = false;
    bool m_stop = false;
    // Declared last so that it starts last: the thread uses the members above at once, and they
    // are initialised in the order of declaration.
    std::thread m_thread;
};

// Takes over the array and destroys it, so the caller must not use it again; the returned pointers
// hold references of their own. A null array gives an empty list, and items without the wanted
// interface are left out.
template<typename T>
QList<ComPtr<T>> takeArray(SAFEARRAY *array)
{
    QList<ComPtr<T>> items;
    if (!array)
        return items;
    // With these starting values the loop runs zero times if the bounds cannot be read.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        IUnknown *item = nullptr;
        // SafeArrayGetElement adds a reference to the interface it copies out, which the Release
        // below gives back.
        if (SUCCEEDED(SafeArrayGetElement(array, &i, &item)) && item) {
            ComPtr<T> typed;
            item->QueryInterface(__uuidof(T), reinterpret_cast<void **>(typed.GetAddressOf()));
            if (typed)
                items.append(typed);
            item->Release();
        }
    }
    // Releases the array's own references. The items stay alive through those that QueryInterface
    // added.
    SafeArrayDestroy(array);
    return items;
}

struct Result
{
    HRESULT code = S_OK;
};

// Walks the providers on the calling thread, in direct COM calls. The roots of the shown windows
// start the queue, each answer that names a provider goes through add, and run works the queue
// off. As a direct call cannot be given a timeout, ask times it afterwards and leaves a call that
// never returns to the watchdog.
class Walker
{
public:
    explicit Walker(UiaStandInRootFunction root) : m_root(root) { }

    WalkResult run()
    {
        QElapsedTimer clock;
        clock.start();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            const auto hwnd = reinterpret_cast<HWND>(window->winId());
            SendMessageW(hwnd, WM_GETOBJECT, 0, LPARAM(UiaRootObjectId));
            ComPtr<IRawElementProviderSimple> root;
            root.Attach(m_root(hwnd));
            if (!root) {
                m_result.problems.append(
                        QStringLiteral("no provider for the window %1").arg(window->windowTitle()));
                continue;
            }
            askRoot(root.Get());
            add(root);
        }
        while (!m_pending.isEmpty()) {
            // Holds a reference of its own, so the provider lives on while it is asked, although
            // it has left the queue.
            const ComPtr<IRawElementProviderSimple> element = m_pending.takeFirst();
            ++m_result.elements;
            askEverything(element.Get());
        }
        m_result.milliseconds = clock.elapsed();
        return m_result;
    }

private:
    // Asks one question, timed.
    HRESULT ask(const QString &question, const std::function<HRESULT()> &call)
    {
        // Covers both tries below.
        m_watchdog.begin(question);
        QElapsedTimer timer;
        timer.start();
        // Runs on this very thread, so slowness can be seen only once the call has returned.
        HRESULT code = call();
        if (timer.elapsed() > kAnswerWithin) {
            // Asked again: a machine busy with other work can hold one answer back.
            timer.restart();
            // The second result replaces the first, and only the second time is judged: 1500 ms
            // followed by 20 ms is no problem. The call must therefore bear being made twice.
            code = call();
            if (timer.elapsed() > kAnswerWithin)
                m_result.problems.append(
                        QStringLiteral("%1 took %2 ms").arg(question).arg(timer.elapsed()));
        }
        m_watchdog.end();
        ++m_result.questions;
        // A failure code is an answer and is not recorded as a problem; callers look at what the
        // call filled in instead.
        return code;
    }

    // Gives the name by which an element is recognised and reported. The parts of its runtime id
    // are joined with dots, so that 42 and 7 become 42.7, and two provider objects with the same
    // id count as one element. Without an id the object's address serves. These calls are not made
    // through ask and are not counted as questions.
    static QString keyOf(IRawElementProviderSimple *element)
    {
        ComPtr<IRawElementProviderFragment> fragment;
        SAFEARRAY *id = nullptr;
        if (SUCCEEDED(element->QueryInterface(IID_PPV_ARGS(&fragment))) && fragment
            && SUCCEEDED(fragment->GetRuntimeId(&id)) && id) {
            QStringList parts;
            LONG lower = 0, upper = -1;
            SafeArrayGetLBound(id, 1, &lower);
            SafeArrayGetUBound(id, 1, &upper);
            for (LONG i = lower; i <= upper; ++i) {
                int value = 0;
                SafeArrayGetElement(id, &i, &value);
                parts.append(QString::number(value));
            }
            SafeArrayDestroy(id);
            return parts.join(u'.');
        }
        return QString::number(quintptr(element), 16);
    }

    // Queues an element not met before. Null is accepted, so callers can pass on whatever an
    // answer left in their pointer. Marking it here, before it is asked, ends the cycles that
    // parents, siblings and children form.
    void add(const ComPtr<IRawElementProviderSimple> &element)
    {
        if (!element)
            return;
        const QString key = keyOf(element.Get());
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        m_pending.append(element);
    }
    // For answers that come as another interface, such as a fragment; those without the simple
    // provider interface are passed over.
    template<typename T>
    void addAs(const ComPtr<T> &provider)
    {
        ComPtr<IRawElementProviderSimple> element;
        if (provider && SUCCEEDED(provider.As(&element)))
            add(element);
    }
    // Consumes the array, as takeArray does. A caller that uses its pointer again must clear it,
    // hence the std::exchange around the argument.
    void addAll(SAFEARRAY *array)
    {
        for (const auto &element : takeArray<IRawElementProviderSimple>(array))
            add(element);
    }

    // Leaves at once when the element is not the root of a fragment, which is why askEverything
    // can call it for any element.
    void askRoot(IRawElementProviderSimple *element)
    {
        ComPtr<IRawElementProviderFragmentRoot> root;
        if (FAILED(element->QueryInterface(IID_PPV_ARGS(&root))) || !root)
            return;
        ComPtr<IRawElementProviderFragment> focus;
        ask(QStringLiteral("root GetFocus"), [&] { return root->GetFocus(&focus); });
        // The focus may lie in an element that navigation from the windows does not reach.
        addAs(focus);
        ComPtr<IRawElementProviderFragment> fragment;
        // Zeroed, so that the points below are defined even when the rectangle is not answered.
        UiaRect bounds {};
        if (SUCCEEDED(root.As(&fragment)))
            ask(QStringLiteral("root BoundingRectangle"),
                [&] { return fragment->get_BoundingRectangle(&bounds); });
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                // Both edges are included: 13 by 13 points. With a left edge of 100 and a width of
                // 240, step 3 falls at 160 and step 12 at 340.
                const double x = bounds.left + bounds.width * i / kSteps;
                const double y = bounds.top + bounds.height * j / kSteps;
                ComPtr<IRawElementProviderFragment> found;
                ask(QStringLiteral("ElementProviderFromPoint(%1, %2)").arg(x).arg(y),
                    [&] { return root->ElementProviderFromPoint(x, y, &found); });
                addAs(found);
            }
        }
    }

    // Puts each kind of question to one element. askFragment has to come before the patterns,
    // because askText builds its points from the rectangle stored there.
    void askEverything(IRawElementProviderSimple *element)
    {
        const QString name = keyOf(element);
        ProviderOptions options {};
        ask(name + QLatin1String(" ProviderOptions"),
            [&] { return element->get_ProviderOptions(&options); });
        ComPtr<IRawElementProviderSimple> host;
        ask(name + QLatin1String(" HostRawElementProvider"),
            [&] { return element->get_HostRawElementProvider(&host); });
        for (int id = kFirstProperty; id <= kLastProperty; ++id) {
            // A fresh variant for each property, cleared afterwards: it may hold a string, an
            // array or an interface that would otherwise leak.
            VARIANT value;
            VariantInit(&value);
            ask(QStringLiteral("%1 property %2").arg(name).arg(id),
                [&] { return element->GetPropertyValue(id, &value); });
            VariantClear(&value);
        }
        askFragment(name, element);
        askRoot(element);
        for (int id = kFirstPattern; id <= kLastPattern; ++id) {
            ComPtr<IUnknown> pattern;
            ask(QStringLiteral("%1 pattern %2").arg(name).arg(id),
                [&] { return element->GetPatternProvider(id, &pattern); });
            // A null pattern means that the element does not offer it, which is a valid answer.
            if (pattern)
                askPattern(QStringLiteral("%1 pattern %2").arg(name).arg(id), id, pattern.Get(),
                           element);
        }
    }

    void askFragment(const QString &name, IRawElementProviderSimple *element)
    {
        ComPtr<IRawElementProviderFragment> fragment;
        if (FAILED(element->QueryInterface(IID_PPV_ARGS(&fragment))) || !fragment)
            return;
        // Upwards and sideways as well as down: each provider found is queued, so the whole tree
        // is reached from whichever element comes first.
        for (auto direction : {NavigateDirection_Parent, NavigateDirection_NextSibling,
                               NavigateDirection_PreviousSibling, NavigateDirection_FirstChild,
                               NavigateDirection_LastChild}) {
            ComPtr<IRawElementProviderFragment> found;
            ask(QStringLiteral("%1 Navigate(%2)").arg(name).arg(int(direction)),
                [&] { return fragment->Navigate(direction, &found); });
            addAs(found);
        }
        // Asked here as a timed question and then thrown away; keyOf reads the id for its own use.
        SAFEARRAY *array = nullptr;
        ask(name + QLatin1String(" GetRuntimeId"), [&] { return fragment->GetRuntimeId(&array); });
        if (array)
            SafeArrayDestroy(array);
        UiaRect bounds {};
        ask(name + QLatin1String(" BoundingRectangle"),
            [&] { return fragment->get_BoundingRectangle(&bounds); });
        // Cleared because the array it pointed to has just been destroyed. Were the next call to
        // leave the pointer alone, addAll would destroy it a second time.
        array = nullptr;
        ask(name + QLatin1String(" GetEmbeddedFragmentRoots"),
            [&] { return fragment->GetEmbeddedFragmentRoots(&array); });
        addAll(array);
        ComPtr<IRawElementProviderFragmentRoot> root;
        ask(name + QLatin1String(" FragmentRoot"),
            [&] { return fragment->get_FragmentRoot(&root); });
        addAs(root);
        // Kept for askText, which runs later for the same element.
        m_bounds = bounds;
    }

    // Asks the reading methods of one pattern. Each case obtains the pattern's typed interface and
    // asks nothing if that fails. Methods that act, such as Invoke, Toggle or SetValue, must stay
    // out of it, since the walk leaves the program unchanged.
    void askPattern(const QString &name, int id, IUnknown *pattern,
                    IRawElementProviderSimple *element)
    {
        const auto q = [&](const char *what, const std::function<HRESULT()> &call) {
            ask(name + u' ' + QLatin1String(what), call);
        };
        // Shared receivers for the answers. Most values are not looked at; those that own
        // something, the string, the array and the provider, must be given up before the next
        // question uses them.
        BOOL flag = FALSE;
        int number = 0;
        double real = 0;
        BSTR text = nullptr;
        SAFEARRAY *array = nullptr;
        ComPtr<IRawElementProviderSimple> found;
        switch (id) {
        case UIA_InvokePatternId: // asked about, not invoked
            break;
        case UIA_SelectionPatternId: {
            ComPtr<ISelectionProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("GetSelection", [&] { return p->GetSelection(&array); });
            // Hands the array over and leaves null behind, so that a later question which fills in
            // nothing cannot pass the old array on again.
            addAll(std::exchange(array, nullptr));
            q("CanSelectMultiple", [&] { return p->get_CanSelectMultiple(&flag); });
            q("IsSelectionRequired", [&] { return p->get_IsSelectionRequired(&flag); });
            break;
        }
        case UIA_ValuePatternId: {
            ComPtr<IValueProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("Value", [&] { return p->get_Value(&text); });
            // SysFreeString accepts null, so a question without an answer needs no check.
            SysFreeString(std::exchange(text, nullptr));
            q("IsReadOnly", [&] { return p->get_IsReadOnly(&flag); });
            break;
        }
        case UIA_RangeValuePatternId: {
            ComPtr<IRangeValueProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("Value", [&] { return p->get_Value(&real); });
            q("IsReadOnly", [&] { return p->get_IsReadOnly(&flag); });
            q("Maximum", [&] { return p->get_Maximum(&real); });
            q("Minimum", [&] { return p->get_Minimum(&real); });
            q("LargeChange", [&] { return p->get_LargeChange(&real); });
            q("SmallChange", [&] { return p->get_SmallChange(&real); });
            break;
        }
        case UIA_ExpandCollapsePatternId: {
            ComPtr<IExpandCollapseProvider> p;
            ExpandCollapseState state {};
            if (SUCCEEDED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                q("ExpandCollapseState", [&] { return p->get_ExpandCollapseState(&state); });
            break;
        }
        case UIA_GridPatternId: {
            ComPtr<IGridProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            int rows = 0, columns = 0;
            q("RowCount", [&] { return p->get_RowCount(&rows); });
            q("ColumnCount", [&] { return p->get_ColumnCount(&columns); });
            // Three rows give -1, 0, 2 and 3: one before, the first, the last and one past. With
            // four columns chosen in the same way, a grid is asked for 16 cells, and those outside
            // must be refused without harm.
            for (int row : {-1, 0, rows - 1, rows}) {
                for (int column : {-1, 0, columns - 1, columns}) {
                    ask(QStringLiteral("%1 GetItem(%2, %3)").arg(name).arg(row).arg(column),
                        [&] { return p->GetItem(row, column, &found); });
                    // Emptied after each cell, so that a refused cell does not offer the previous
                    // one again.
                    add(std::exchange(found, nullptr));
                }
            }
            break;
        }
        case UIA_GridItemPatternId: {
            ComPtr<IGridItemProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("Row", [&] { return p->get_Row(&number); });
            q("Column", [&] { return p->get_Column(&number); });
            q("RowSpan", [&] { return p->get_RowSpan(&number); });
            q("ColumnSpan", [&] { return p->get_ColumnSpan(&number); });
            // Leads from a cell back to its table, in case the cell was met first, for instance
            // through a point.
            q("ContainingGrid", [&] { return p->get_ContainingGrid(&found); });
            add(std::exchange(found, nullptr));
            break;
        }
        case UIA_SelectionItemPatternId: {
            ComPtr<ISelectionItemProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("IsSelected", [&] { return p->get_IsSelected(&flag); });
            q("SelectionContainer", [&] { return p->get_SelectionContainer(&found); });
            add(std::exchange(found, nullptr));
            break;
        }
        case UIA_TablePatternId: {
            ComPtr<ITableProvider> p;
            RowOrColumnMajor major {};
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("GetRowHeaders", [&] { return p->GetRowHeaders(&array); });
            addAll(std::exchange(array, nullptr));
            q("GetColumnHeaders", [&] { return p->GetColumnHeaders(&array); });
            addAll(std::exchange(array, nullptr));
            q("RowOrColumnMajor", [&] { return p->get_RowOrColumnMajor(&major); });
            break;
        }
        case UIA_TableItemPatternId: {
            ComPtr<ITableItemProvider> p;
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("GetRowHeaderItems", [&] { return p->GetRowHeaderItems(&array); });
            addAll(std::exchange(array, nullptr));
            q("GetColumnHeaderItems", [&] { return p->GetColumnHeaderItems(&array); });
            addAll(std::exchange(array, nullptr));
            break;
        }
        case UIA_TogglePatternId: {
            ComPtr<IToggleProvider> p;
            ToggleState state {};
            // The state is read, not toggled.
            if (SUCCEEDED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                q("ToggleState", [&] { return p->get_ToggleState(&state); });
            break;
        }
        case UIA_WindowPatternId: {
            ComPtr<IWindowProvider> p;
            WindowVisualState visual {};
            WindowInteractionState interaction {};
            if (FAILED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                break;
            q("CanMaximize", [&] { return p->get_CanMaximize(&flag); });
            q("CanMinimize", [&] { return p->get_CanMinimize(&flag); });
            q("IsModal", [&] { return p->get_IsModal(&flag); });
            q("IsTopmost", [&] { return p->get_IsTopmost(&flag); });
            q("WindowVisualState", [&] { return p->get_WindowVisualState(&visual); });
            q("WindowInteractionState",
              [&] { return p->get_WindowInteractionState(&interaction); });
            break;
        }
        case UIA_TextPatternId: {
            ComPtr<ITextProvider> p;
            // The element goes along because askText asks for the range of the element itself.
            if (SUCCEEDED(pattern->QueryInterface(IID_PPV_ARGS(&p))))
                askText(name, p.Get(), element);
            break;
        }
        // Patterns without a case have been asked for by identifier, and that is all.
        default:
            break;
        }
    }

    // Gathers ranges in the ways a reader can obtain them, from the selection, the visible part, a
    // child, a point and an offset, and then puts the questions of askRange to each. Every range
    // is labelled, so a message tells where it came from.
    void askText(const QString &name, ITextProvider *text, IRawElementProviderSimple *element)
    {
        QList<std::pair<QString, ComPtr<ITextRangeProvider>>> ranges;
        ComPtr<ITextRangeProvider> document;
        ask(name + QLatin1String(" DocumentRange"),
            [&] { return text->get_DocumentRange(&document); });
        SupportedTextSelection supported {};
        ask(name + QLatin1String(" SupportedTextSelection"),
            [&] { return text->get_SupportedTextSelection(&supported); });
        SAFEARRAY *array = nullptr;
        ask(name + QLatin1String(" GetSelection"), [&] { return text->GetSelection(&array); });
        for (const auto &range : takeArray<ITextRangeProvider>(array))
            ranges.append({QStringLiteral("selection"), range});
        array = nullptr;
        ask(name + QLatin1String(" GetVisibleRanges"),
            [&] { return text->GetVisibleRanges(&array); });
        for (const auto &range : takeArray<ITextRangeProvider>(array))
            ranges.append({QStringLiteral("visible"), range});
        ComPtr<ITextRangeProvider> fromChild;
        // The element is not its own child, which makes this an edge case that the provider has to
        // answer; a range is used if one comes back.
        ask(name + QLatin1String(" RangeFromChild(itself)"),
            [&] { return text->RangeFromChild(element, &fromChild); });
        if (fromChild)
            ranges.append({QStringLiteral("from the element itself"), fromChild});
        // The middle, the top left corner and a point off every screen, from the rectangle that
        // askFragment stored.
        const UiaPoint points[]
                = {{m_bounds.left + m_bounds.width / 2, m_bounds.top + m_bounds.height / 2},
                   {m_bounds.left, m_bounds.top},
                   {-100000, -100000}};
        for (const UiaPoint &point : points) {
            ComPtr<ITextRangeProvider> fromPoint;
            ask(QStringLiteral("%1 RangeFromPoint(%2, %3)").arg(name).arg(point.x).arg(point.y),
                [&] { return text->RangeFromPoint(point, &fromPoint); });
            if (fromPoint)
                ranges.append({QStringLiteral("from a point"), fromPoint});
        }
        // Every range is compared with the document's, so without one none of them is asked
        // further.
        if (!document)
            return;
        ranges.prepend({QStringLiteral("document"), document});
        // An empty range at the first, a middle, the last offset and the length.
        BSTR whole = nullptr;
        // A limit of -1 asks for the whole text.
        ask(name + QLatin1String(" document GetText"),
            [&] { return document->GetText(-1, &whole); });
        const int length = whole ? int(SysStringLen(whole)) : 0;
        SysFreeString(whole);
        // A text of 10 characters is asked at 0, 5, 9 and 10. An empty one gives 0, 0, -1 and 0,
        // so a move before the start is tried as well.
        for (int offset : {0, length / 2, length - 1, length}) {
            ComPtr<ITextRangeProvider> at;
            int moved = 0;
            const QString what = QStringLiteral("at %1").arg(offset);
            // Moving changes the range it is called on, so a copy is moved and the document's
            // range stays whole for the comparisons.
            ask(name + QLatin1String(" Clone"), [&] { return document->Clone(&at); });
            if (!at)
                continue;
            // Pulls the end back to the start, which leaves an empty range at offset 0. The Move
            // that follows then carries it to the wanted offset, counted in characters.
            ask(name + QLatin1String(" MoveEndpointByRange"), [&] {
                return at->MoveEndpointByRange(TextPatternRangeEndpoint_End, at.Get(),
                                               TextPatternRangeEndpoint_Start);
            });
            ask(QStringLiteral("%1 %2 Move").arg(name, what),
                [&] { return at->Move(TextUnit_Character, offset, &moved); });
            ranges.append({what, at});
        }
        for (const auto &[what, range] : std::as_const(ranges))
            askRange(QStringLiteral("%1 %2 range").arg(name, what), range.Get(), document.Get());
    }

    // Asks one range everything. The range itself is left as it is: whatever would move or expand
    // it is done to a copy, so each question starts from the same place.
    void askRange(const QString &name, ITextRangeProvider *range, ITextRangeProvider *document)
    {
        const auto q = [&](const QString &what, const std::function<HRESULT()> &call) {
            ask(name + u' ' + what, call);
        };
        BOOL flag = FALSE;
        int number = 0;
        BSTR text = nullptr;
        SAFEARRAY *array = nullptr;
        q(QStringLiteral("Compare"), [&] { return range->Compare(document, &flag); });
        for (auto mine : {TextPatternRangeEndpoint_Start, TextPatternRangeEndpoint_End})
            for (auto theirs : {TextPatternRangeEndpoint_Start, TextPatternRangeEndpoint_End})
                q(QStringLiteral("CompareEndpoints(%1, %2)").arg(int(mine)).arg(int(theirs)),
                  [&] { return range->CompareEndpoints(mine, document, theirs, &number); });
        // No limit, nothing, one character and a few.
        for (int most : {-1, 0, 1, 5}) {
            q(QStringLiteral("GetText(%1)").arg(most), [&] { return range->GetText(most, &text); });
            SysFreeString(std::exchange(text, nullptr));
        }
        q(QStringLiteral("GetBoundingRectangles"),
          [&] { return range->GetBoundingRectangles(&array); });
        if (array)
            SafeArrayDestroy(std::exchange(array, nullptr));
        ComPtr<IRawElementProviderSimple> enclosing;
        q(QStringLiteral("GetEnclosingElement"),
          [&] { return range->GetEnclosingElement(&enclosing); });
        // The ranges can name elements too; they join the queue like the others.
        add(enclosing);
        q(QStringLiteral("GetChildren"), [&] { return range->GetChildren(&array); });
        addAll(std::exchange(array, nullptr));
        for (int id = kFirstTextAttribute; id <= kLastTextAttribute; ++id) {
            VARIANT value;
            VariantInit(&value);
            q(QStringLiteral("GetAttributeValue(%1)").arg(id),
              [&] { return range->GetAttributeValue(id, &value); });
            VariantClear(&value);
        }
        for (BOOL backward : {FALSE, TRUE}) {
            ComPtr<ITextRangeProvider> found;
            VARIANT value;
            VariantInit(&value);
            // Searches for an empty variant, a value that does not fit the attribute; the provider
            // must still answer.
            q(QStringLiteral("FindAttribute"), [&] {
                return range->FindAttribute(UIA_IsReadOnlyAttributeId, value, backward, &found);
            });
            // A BSTR carries its length in front of its characters, so a plain wide literal will
            // not do. It remains the caller's and is freed after the call.
            BSTR wanted = SysAllocString(L"2");
            q(QStringLiteral("FindText"),
              [&] { return range->FindText(wanted, backward, TRUE, &found); });
            SysFreeString(wanted);
        }
        // Each unit: the range expanded to it, moved by it, and its ends moved by it.
        for (int unit = TextUnit_Character; unit <= TextUnit_Document; ++unit) {
            const auto textUnit = TextUnit(unit);
            // Clones the range, applies one operation to the clone and then reads its text. A move
            // can succeed and yet leave the ends in a bad place, which shows when the text is
            // fetched.
            const auto onCopy = [&](const QString &what,
                                    const std::function<HRESULT(ITextRangeProvider *)> &call) {
                ComPtr<ITextRangeProvider> copy;
                if (FAILED(range->Clone(&copy)) || !copy)
                    return;
                q(QStringLiteral("%1 by unit %2").arg(what).arg(unit),
                  [&] { return call(copy.Get()); });
                q(QStringLiteral("GetText after %1 by unit %2").arg(what).arg(unit),
                  [&] { return copy->GetText(-1, &text); });
                SysFreeString(std::exchange(text, nullptr));
            };
            onCopy(QStringLiteral("ExpandToEnclosingUnit"),
                   [&](ITextRangeProvider *copy) { return copy->ExpandToEnclosingUnit(textUnit); });
            // Small and larger steps both ways, and none at all; in a short text five units reach
            // past either end.
            for (int count : {-5, -1, 0, 1, 5}) {
                onCopy(QStringLiteral("Move(%1)").arg(count), [&](ITextRangeProvider *copy) {
                    return copy->Move(textUnit, count, &number);
                });
                // Moving a single end can carry it past the other, a case that moving the whole
                // range does not bring about.
                for (auto end : {TextPatternRangeEndpoint_Start, TextPatternRangeEndpoint_End})
                    onCopy(QStringLiteral("MoveEndpointByUnit(%1, %2)").arg(int(end)).arg(count),
                           [&](ITextRangeProvider *copy) {
                               return copy->MoveEndpointByUnit(end, textUnit, count, &number);
                           });
            }
        }
    }

    UiaStandInRootFunction m_root;
    Watchdog m_watchdog;
    WalkResult m_result;
    // Keys from keyOf, not pointers, as one element may be met through different provider objects.
    QSet<QString> m_seen;
    // Owns a reference to each provider that waits.
    QList<ComPtr<IRawElementProviderSimple>> m_pending;
    UiaRect m_bounds {};
};

} // namespace

bool walkAvailable(QString *why)
{
    if (!standInRoot()) {
        *why = QStringLiteral("the stand-in UI Automation core is not in the system folder");
        return false;
    }
    return true;
}

// Call it on the GUI thread and after walkAvailable has returned true, because the walker calls
// the root function without checking it.
WalkResult walkShownWindows()
{
    // Lets events that are already waiting, such as those of a window just shown, be handled
    // before the first question.
    QApplication::processEvents();
    // Returns when the walk is over. The providers are called directly on this thread, so no
    // second thread is needed to do the asking.
    return Walker(standInRoot()).run();
}
