#include "report/CodePage.h"

#include "common/Failure.h"

#ifdef Q_OS_WIN
#    include <qt_windows.h>
#else
#    include <QStringDecoder>
#    include <QStringEncoder>
#endif

namespace {

Failure unavailable()
{
    return Failure(
            QStringLiteral("Кодировка Windows-1251 недоступна: отчет не может быть сохранен"));
}

#ifdef Q_OS_WIN

constexpr UINT kCodePage = 1251;

// The bytes of the text, and whether the system had to put its default character for one it
// cannot represent (no "best fit" look-alikes: a character is either held exactly or refused).
QByteArray convert(QStringView text, bool *refused)
{
    if (text.isEmpty())
        return {};
    const auto wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0)
        throw unavailable();
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, nullptr,
                        &usedDefault);
    *refused = usedDefault;
    return bytes;
}

#else

constexpr const char *kCodePage = "windows-1251";

QStringEncoder makeEncoder()
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        throw unavailable();
    return encoder;
}

// The converter does not always flag a character it cannot represent (it writes a substitute):
// a round trip tells.
QByteArray convert(QStringView text, bool *refused)
{
    QStringEncoder encoder = makeEncoder();
    const QByteArray bytes = encoder.encode(text);
    QStringDecoder decoder(kCodePage);
    *refused = encoder.hasError() || QString(decoder.decode(bytes)) != text;
    return bytes;
}

#endif

bool survives(QStringView text)
{
    bool refused = false;
    convert(text, &refused);
    return !refused;
}

QString firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!survives(QStringView(text).mid(i, length)))
            return text.mid(i, length);
        i += length;
    }
    return {};
}

} // namespace

CodePageText toWindows1251(const QString &text)
{
    CodePageText converted;
    bool refused = false;
    converted.bytes = convert(text, &refused);
    if (refused)
        converted.unencodable = firstUnencodable(text);
    return converted;
}
