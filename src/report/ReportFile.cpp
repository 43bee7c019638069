#include "ReportFile.h"

#include "ErrorBox.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>

namespace {

constexpr const char *kCodePage = "windows-1251";

QStringEncoder makeEncoder()
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        throw Failure(
                QStringLiteral("Кодировка Windows-1251 недоступна: отчет не может быть сохранен"));
    return encoder;
}

// The converter does not always flag a character it cannot represent (it writes a substitute),
// so every character is checked by a round trip.
bool survivesRoundTrip(QStringView text)
{
    QStringEncoder encoder = makeEncoder();
    const QByteArray bytes = encoder.encode(text);
    QStringDecoder decoder(kCodePage);
    const QString back = decoder.decode(bytes);
    return !encoder.hasError() && !decoder.hasError() && back == text;
}

QString firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!survivesRoundTrip(QStringView(text).mid(i, length)))
            return text.mid(i, length);
        i += length;
    }
    return {};
}

Failure createError(const QString &path, const QString &reason)
{
    return Failure(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

EncodedReport encodeReport(const QStringList &lines)
{
    QStringEncoder encoder = makeEncoder();
    const QString text = lines.isEmpty()
            ? QString()
            : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EncodedReport encoded;
    encoded.bytes = encoder.encode(text);
    QStringDecoder decoder(kCodePage);
    if (encoder.hasError() || QString(decoder.decode(encoded.bytes)) != text)
        encoded.unencodable = firstUnencodable(text);
    return encoded;
}

void saveReport(const QString &path, const QStringList &lines)
{
    const EncodedReport encoded = encodeReport(lines);
    if (!encoded.unencodable.isEmpty()) {
        const uint code = encoded.unencodable.toUcs4().value(0);
        throw Failure(QStringLiteral("Отчет не сохранен: символ «%1» (U+%2) нельзя записать в "
                                     "кодировке Windows-1251")
                              .arg(encoded.unencodable,
                                   QString::number(code, 16).toUpper().rightJustified(4, u'0')));
    }

    QSaveFile file(path);
    // Where no temporary file can be made beside the report (a folder the user may not write,
    // holding a file the user may), the file is replaced in place: the encoding is already
    // checked, so only a write error can spoil it then.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw createError(path, file.errorString());
    // A buffered write can fail only when flushed, and commit() does not always notice: check
    // the flush, and give up the temporary file on any error.
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the destructor then removes the temporary file
        throw createError(path, reason);
    }
    if (!file.commit())
        throw createError(path, file.errorString());
}
