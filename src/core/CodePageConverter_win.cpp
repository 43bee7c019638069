#include "core/CodePageConverter.h"

#include "core/Failure.h"

#include <qt_windows.h>

namespace {

constexpr UINT kCodePage = 1251;

} // namespace

// No "best fit" look-alikes: a character is either held exactly or refused, and the system says
// when it had to put its default character.
QByteArray convertToWindows1251(QStringView text, bool *refused)
{
    *refused = false;
    if (text.isEmpty())
        return {};
    const auto wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0)
        throw codePageUnavailable();
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, nullptr,
                        &usedDefault);
    *refused = usedDefault;
    return bytes;
}
