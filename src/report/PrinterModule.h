#pragma once

#include "core/PrintJob.h"

#include <QStringList>
#include <QtPlugin>

#include <memory>

class QFont;

// Qt's print support, in a module of its own that the program loads at its first print: a
// program that never prints never loads it (it is the biggest library the program would map at
// start and not use there).
class PrinterModule
{
public:
    virtual ~PrinterModule() = default;
    // A job on the system's default printer, printing in the font; none when there is no default
    // printer.
    virtual std::unique_ptr<PrintJob> defaultPrinterJob(const QFont &font) = 0;
};

#define LESOMER_PRINTER_MODULE_IID "org.lesomer.Lesomer.PrinterModule/1.0"
Q_DECLARE_INTERFACE(PrinterModule, LESOMER_PRINTER_MODULE_IID)

// The module from the first of the folders that holds one; throws a Failure, naming the module
// and why, when none of them does. The module stays loaded for the life of the program.
PrinterModule &loadPrinterModule(const QStringList &folders);

// Where the program's module is: in the program's private library folder where the program is
// installed on Linux, beside the program on Windows and in the build folder.
QStringList printerModuleFolders();
