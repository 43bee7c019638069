#pragma once

#include "core/CodePage.h"

#include <QStringList>

// The report as it is saved: every line followed by CR LF, in Windows-1251, no byte-order mark.
EncodedText encodeReport(const QStringList &lines);

// Writes the report atomically: on any failure the file that was there is left exactly as it
// was, nothing else is left behind, and a Failure gives the system's reason. In a folder where no
// temporary file can be made, a file the user may write is replaced in place instead, keeping its
// permissions, and on any failure its old bytes are put back.
void saveReport(const QString &path, const QStringList &lines);
