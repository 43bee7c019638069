#pragma once

#include <QByteArray>
#include <QString>

// The text in Windows-1251, the code page of the saved reports: on Linux through Qt's converter
// (ICU), on Windows through the system's own. The one seam for the code page.
struct EncodedText
{
    QByteArray bytes;
    QString unencodable; // the first character Windows-1251 cannot represent; empty if none
};

// Throws a Failure when the system has no converter for the code page.
EncodedText toWindows1251(const QString &text);
