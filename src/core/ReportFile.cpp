#include "core/ReportFile.h"

#include "core/AccessDenied.h"
#include "core/CodePage.h"
#include "core/Failure.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

Failure createError(const QString &path, const QString &reason)
{
    return Failure(QStringLiteral("Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), reason));
}

// Writes every byte (to a file opened unbuffered, so that no write waits in a buffer whose
// failure nobody sees). A write the disk holds only in part is written on until the system refuses,
// so that the error is the system's own ("No space left on device") rather than a short count
// without a reason.
bool writeAll(QFileDevice &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// Replaces the file's bytes without ever making it shorter than the old report before the new
// one is whole: the new bytes go over the old, the file is cut to their length only once all of
// them are written, and on any failure the old bytes go back over them (they fit: the file's
// blocks are still its own) and the file is cut back to its old length.
void replaceInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw createError(path, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        throw createError(path, file.errorString());
    if (file.seek(0) && writeAll(file, bytes) && file.resize(bytes.size()))
        return;
    const QString reason = file.errorString();
    file.unsetError();
    file.seek(0);
    writeAll(file, old);
    file.resize(old.size());
    throw createError(path, reason);
}

// Qt refuses to replace a read-only report itself, before the system is asked, with a sentence
// of its own that names the file a second time; the reason is the system's own words for it.
QString openFailure(const QString &path, const QSaveFile &file)
{
    if (file.error() == QFileDevice::WriteError && QFileInfo(path).isFile())
        return accessDeniedReason();
    return file.errorString();
}

} // namespace

EncodedText encodeReport(const QStringList &lines)
{
    const QString text = lines.isEmpty()
            ? QString()
            : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return toWindows1251(text);
}

void saveReport(const QString &path, const QStringList &lines)
{
    const EncodedText encoded = encodeReport(lines);
    if (!encoded.unencodable.isEmpty()) {
        const uint code = encoded.unencodable.toUcs4().value(0);
        throw Failure(QStringLiteral("Отчет не сохранен: символ «%1» (U+%2) нельзя записать в "
                                     "кодировке Windows-1251")
                              .arg(encoded.unencodable,
                                   QString::number(code, 16).toUpper().rightJustified(4, u'0')));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No temporary file beside the report (a folder the user may not write, holding a report
        // the user may): the report is replaced where it stands.
        if (file.error() == QFileDevice::OpenError && QFileInfo(path).isFile()) {
            replaceInPlace(path, encoded.bytes);
            return;
        }
        throw createError(path, openFailure(path, file));
    }
    if (!writeAll(file, encoded.bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the destructor then removes the temporary file
        throw createError(path, reason);
    }
    if (!file.commit())
        throw createError(path, file.errorString());
}
