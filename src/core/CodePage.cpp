/*
 * Converts a text in one go and, only if the converter refused something, goes through it again
 * character by character to find the first culprit for the caller to name.
 */
#include "core/CodePage.h"

#include "core/CodePageConverter.h"
#include "core/Failure.h"

Failure codePageUnavailable()
{
    return Failure(
            QStringLiteral("Кодировка Windows-1251 недоступна: отчет не может быть сохранен"));
}

namespace {

bool survives(QStringView text)
{
    bool refused = false;
    convertToWindows1251(text, &refused);
    return !refused;
}

QString firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character, since half of it could never be converted.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!survives(QStringView(text).mid(i, length)))
            return text.mid(i, length);
        i += length;
    }
    return {};
}

} // namespace

EncodedText toWindows1251(const QString &text)
{
    EncodedText converted;
    bool refused = false;
    converted.bytes = convertToWindows1251(text, &refused);
    if (refused)
        converted.unencodable = firstUnencodable(text);
    return converted;
}
