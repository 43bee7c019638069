#include "report/SpoolerAnswer.h"

#include <QLibrary>

// Qt's print engine hands the document to CUPS when the painter ends and keeps CUPS's answer to
// itself. libcups, which Qt's CUPS plugin has loaded for the job, remembers that answer: any
// status beyond the successful ones (up to 0x0002, successful-ok-events-complete) means the job
// was not taken. Where there is no libcups the printer's own state is all there is to go by.
bool spoolerTookTheJob()
{
    using LastError = int (*)();
    static const auto lastError = reinterpret_cast<LastError>(
            QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastError"));
    constexpr int kLastSuccessfulStatus = 0x0002;
    return !lastError || lastError() <= kLastSuccessfulStatus;
}
