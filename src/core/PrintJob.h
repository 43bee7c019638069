#pragma once

#include <QString>

// One print job on a printer. Every operation reports an input/output error by returning false.
class PrintJob
{
public:
    virtual ~PrintJob() = default;
    virtual bool open() = 0;
    virtual int characterHeight() const = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int textHeight(const QString &text) const = 0;
    virtual int textWidth(const QString &text) const = 0;
    virtual bool drawLine(int top, const QString &text) = 0;
    virtual bool newPage() = 0;
    virtual bool close() = 0;
};

// The lines to print, read one at a time while the job runs.
class PrintSource
{
public:
    virtual ~PrintSource() = default;
    virtual int lineCount() const = 0;
    virtual QString line(int index) const = 0; // empty when the index no longer exists
};
