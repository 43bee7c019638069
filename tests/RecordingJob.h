#pragma once

#include "core/PrintJob.h"

#include <QList>
#include <QString>

#include <functional>

// A job on a small page: every character is 6 pixels wide and 10 high, a page 100 pixels high
// (unless a case sets another) and 60 wide (ten characters).
class RecordingJob final : public PrintJob
{
public:
    struct Drawn
    {
        int page;
        int top;
        QString text;
    };

    bool open() override
    {
        ++opened;
        return !failOpen;
    }
    int characterHeight() const override { return 10; }
    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    int textHeight(const QString &) const override { return 10; }
    int textWidth(const QString &text) const override { return 6 * int(text.size()); }
    bool drawLine(int top, const QString &text) override
    {
        drawn.append({page, top, text});
        if (onDraw)
            onDraw(int(drawn.size()));
        return drawn.size() != failDrawAt;
    }
    bool newPage() override
    {
        ++page;
        return !failNewPage;
    }
    bool close() override
    {
        ++closed;
        return !failClose;
    }

    int width = 60;
    int height = 100;
    int opened = 0, closed = 0, page = 0;
    bool failOpen = false, failNewPage = false, failClose = false;
    qsizetype failDrawAt = -1;
    std::function<void(int)> onDraw;
    QList<Drawn> drawn;
};
