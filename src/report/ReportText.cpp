/*
 * Keeps the report as the text blocks of the box's own document. lines() returns one string a
 * block; screenLines() splits blocks where the box wraps them, and lineCount() and line() read
 * that form. A cleared document still has one block, hence m_empty.
 */
#include "report/ReportText.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

ReportText::ReportText(QWidget *parent) : QPlainTextEdit(parent) { }

void ReportText::clearLines()
{
    clear();
    m_empty = true;
}

void ReportText::appendLine(const QString &line)
{
    appendLines({line});
}

void ReportText::appendLines(const QStringList &lines)
{
    // One edit block: the box lays itself out once for the lot, not once a line.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const QString &line : lines) {
        // The first line fills the block an empty document already has: "a" and "b" need one
        // insertBlock and make two blocks.
        if (!m_empty)
            cursor.insertBlock();
        cursor.insertText(line);
        m_empty = false;
    }
    cursor.endEditBlock();
}

QStringList ReportText::lines() const
{
    QStringList result;
    if (m_empty)
        return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}

QStringList ReportText::screenLines() const
{
    QStringList result;
    if (m_empty)
        return result;
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Layout can be put off for blocks not yet shown; without this their wraps could be
        // missed.
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout *textLayout = block.layout();
        const QString text = block.text();
        if (!textLayout || textLayout->lineCount() <= 1) {
            result.append(text);
            continue;
        }
        for (int i = 0; i < textLayout->lineCount(); ++i) {
            const QTextLine screenLine = textLayout->lineAt(i);
            result.append(text.mid(screenLine.textStart(), screenLine.textLength()));
        }
    }
    return result;
}

int ReportText::lineCount() const
{
    // Built afresh, so the count follows the current wrapping.
    return int(screenLines().size());
}

QString ReportText::line(int index) const
{
    // An index out of range gives an empty string.
    return screenLines().value(index);
}
