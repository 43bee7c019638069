#pragma once

#include "core/PageFlow.h"
#include "core/PrintJob.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Makes a job on the system's default printer; throws a Failure when there is none. Tests may
// replace it.
using PrintJobFactory = std::function<std::unique_ptr<PrintJob>()>;
PrintJobFactory defaultPrintJobFactory();
void setPrintJobFactory(PrintJobFactory factory); // an empty factory restores the default

// Prints the lines on the default printer. Pending window events are processed between lines;
// a second call meanwhile throws "Printing in progress". An input/output error closes the job and
// shows the "Error Printing text." box.
void printLines(const PrintSource &source);

inline constexpr QStringView kPrintErrorCaption = u"Error";
inline constexpr QStringView kPrintErrorText = u"Error Printing text.";
