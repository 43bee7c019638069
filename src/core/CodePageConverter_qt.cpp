#include "core/CodePageConverter.h"

#include "core/Failure.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char *kCodePage = "windows-1251";

} // namespace

// The converter does not always flag a character it cannot represent (it writes a substitute):
// a round trip tells.
QByteArray convertToWindows1251(QStringView text, bool *refused)
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        throw codePageUnavailable();
    const QByteArray bytes = encoder.encode(text);
    QStringDecoder decoder(kCodePage);
    *refused = encoder.hasError() || QString(decoder.decode(bytes)) != text;
    return bytes;
}
