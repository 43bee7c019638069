// A stand-in for Windows' UI Automation core, loaded into the test's process in place of Wine's
// (whose client side cannot walk a provider tree): the entry points that Qt's UIA provider calls,
// which record the root providers returned and pass each raised event to the test's listener.
#include "UiaStandIn.h"

#include <uiautomationcore.h>

#include <map>

namespace {

// The object identifier of a WM_GETOBJECT that asks for the UIA root element.
constexpr LPARAM kRootObjectId = -25;

UiaListener listener = nullptr;
void *listenerContext = nullptr;
std::map<HWND, IRawElementProviderSimple *> roots;

void raise(const UiaRecord &record)
{
    if (listener)
        listener(record, listenerContext);
}

} // namespace

extern "C" {

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND hwnd, WPARAM, LPARAM lParam,
                                                                 IRawElementProviderSimple *element)
{
    if (lParam != kRootObjectId || !element)
        return 0;
    element->AddRef();
    IRawElementProviderSimple *&root = roots[hwnd];
    if (root)
        root->Release();
    root = element;
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
        UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple **element)
{
    if (!element)
        return E_INVALIDARG;
    *element = nullptr; // no host provider: the window's own provider stands for it
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID id)
{
    raise({UiaRaised::Event, element, id, nullptr, nullptr});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *element, PROPERTYID id,
                                               VARIANT, VARIANT newValue)
{
    raise({UiaRaised::PropertyChanged, element, id, &newValue, nullptr});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
        UiaRaiseStructureChangedEvent(IRawElementProviderSimple *element, int, int *, int)
{
    raise({UiaRaised::StructureChanged, element, 0, nullptr, nullptr});
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple *element,
                                                               int, int, BSTR displayString, BSTR)
{
    raise({UiaRaised::Notification, element, 0, nullptr, displayString});
    return S_OK;
}

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) void WINAPI UiaStandInListen(UiaListener newListener, void *context)
{
    listener = newListener;
    listenerContext = context;
}

__declspec(dllexport) IRawElementProviderSimple *WINAPI UiaStandInRoot(HWND hwnd)
{
    const auto found = roots.find(hwnd);
    if (found == roots.end())
        return nullptr;
    found->second->AddRef();
    return found->second;
}

} // extern "C"
