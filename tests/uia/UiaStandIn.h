#pragma once

// What the stand-in UI Automation core (uiautomationcore.dll of this folder) offers the test
// that runs in the program's process. Qt's Windows platform loads the DLL from the system folder
// and hands it its providers and events as it would hand them to Windows' own UIA core; the
// test, on Qt's GUI thread, listens to the events as they are raised and reads the providers.

#include <oaidl.h>

struct IRawElementProviderSimple;

enum class UiaRaised { Event, PropertyChanged, StructureChanged, Notification };

// One event as Qt raised it; what it points to is valid during the listener's call only.
struct UiaRecord
{
    UiaRaised kind;
    IRawElementProviderSimple *element;
    int id;               // the event's or the property's identifier (none for a structure change)
    const VARIANT *value; // a property's new value
    const wchar_t *text;  // a notification's display string
};

using UiaListener = void (*)(const UiaRecord &record, void *context);

// The DLL's own entry points, resolved by name from the loaded module.
// UiaStandInListen: calls listener for each event raised from now on (nullptr: no more).
using UiaStandInListenFunction = void(WINAPI *)(UiaListener listener, void *context);
// UiaStandInRoot: the root provider Qt last returned for the window (a reference of the
// caller's), after a WM_GETOBJECT for the UIA root object; nullptr when none was returned.
using UiaStandInRootFunction = IRawElementProviderSimple *(WINAPI *)(HWND window);
