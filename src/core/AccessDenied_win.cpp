/*
 * Has Windows format its message for ERROR_ACCESS_DENIED, in the default language, and returns it
 * trimmed; if that fails the result is empty.
 */
#include "core/AccessDenied.h"

#include <windows.h>

QString accessDeniedReason()
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                                | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_ACCESS_DENIED,
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                        reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = length ? QString::fromWCharArray(text, int(length)) : QString();
    // Windows allocated the buffer, so it is released here, after the QString has copied it.
    LocalFree(text);
    return reason.trimmed(); // the system's line ends with CR LF
}
