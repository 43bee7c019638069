/*
 * Lays lines out on pages: each source line is cut into pieces that fit the width, each piece is
 * drawn at the current top, and its height then moves the top down and decides whether the page is
 * full. The job must already be open, and closing it is left to the caller.
 */
#include "core/PageFlow.h"

PageFlow::PageFlow(int characterHeight, int pageHeight)
    : m_characterHeight(characterHeight), m_pageHeight(pageHeight)
{ }

void PageFlow::advance(int textHeight, bool emptyLine)
{
    const int lineHeight = emptyLine ? m_characterHeight : textHeight + 2;
    m_top += lineHeight;
    const int countedHeight = emptyLine ? 0 : lineHeight;
    // With a page of 100 and a text height of 18, a line takes 20 and the limit is 60: lines go at
    // 0, 20, 40 and 60, and the fourth brings the top to 80, so the page is full.
    m_pageIsFull = m_top > m_pageHeight - 2 * countedHeight;
}

void PageFlow::startPage()
{
    m_top = 0;
    m_pageIsFull = false;
}

QStringList breakToWidth(const QString &line, int width,
                         const std::function<int(const QString &)> &widthOf)
{
    if (line.isEmpty() || widthOf(line) <= width)
        return {line};
    QStringList pieces;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        qsizetype fits = start;
        while (end < line.size()) {
            // Steps over a surrogate pair as a whole, so no piece ends in the middle of a
            // character.
            end += line.at(end).isHighSurrogate() && end + 1 < line.size() ? 2 : 1;
            if (widthOf(line.mid(start, end - start)) > width)
                break;
            fits = end;
        }
        if (fits == start) // not even one character fits: print it alone
            fits = start + (line.at(start).isHighSurrogate() && start + 1 < line.size() ? 2 : 1);
        pieces.append(line.mid(start, fits - start));
        start = fits;
    }
    return pieces;
}

bool sendLines(PrintJob &job, const PrintSource &source, const std::function<void()> &betweenLines)
{
    PageFlow flow(job.characterHeight(), job.pageHeight());
    const auto widthOf = [&job](const QString &text) { return job.textWidth(text); };
    const int count = source.lineCount();
    for (int i = 0; i < count; ++i) {
        for (const QString &piece : breakToWidth(source.line(i), job.pageWidth(), widthOf)) {
            // Checked before drawing rather than after, so a page filled by the very last line is
            // not followed by a blank one.
            if (flow.pageIsFull()) {
                if (!job.newPage())
                    return false;
                flow.startPage();
            }
            if (!job.drawLine(flow.top(), piece))
                return false;
            // An empty piece comes only from an empty line, and advances by the character height.
            flow.advance(piece.isEmpty() ? 0 : job.textHeight(piece), piece.isEmpty());
        }
        if (betweenLines)
            betweenLines();
    }
    return true;
}
