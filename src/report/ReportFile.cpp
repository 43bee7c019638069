#include "ReportFile.h"

#include "CodePage.h"
#include "ErrorBox.h"

#include <QDir>
#include <QSaveFile>

namespace {

Failure createError(const QString &path, const QString &reason)
{
    return Failure(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

EncodedReport encodeReport(const QStringList &lines)
{
    const QString text = lines.isEmpty()
            ? QString()
            : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    CodePageText converted = toWindows1251(text);
    return {std::move(converted.bytes), std::move(converted.unencodable)};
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
