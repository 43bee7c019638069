#include "core/TextBoundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Where the pieces of the text begin and end, from 0 to its length.
QList<int> boundsOf(const QString &text, TextUnit unit)
{
    const int length = int(text.size());
    QList<int> bounds {0};
    const auto finderBounds = [&](QTextBoundaryFinder::BoundaryType type, bool itemsOnly) {
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary()) {
            const auto reasons = finder.boundaryReasons();
            if (!itemsOnly
                || (reasons & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
                bounds.append(int(at));
        }
    };
    switch (unit) {
    case TextUnit::Character:
        finderBounds(QTextBoundaryFinder::Grapheme, false);
        break;
    case TextUnit::Word:
        // A word, or what stands between two words.
        finderBounds(QTextBoundaryFinder::Word, true);
        break;
    case TextUnit::Sentence:
        finderBounds(QTextBoundaryFinder::Sentence, false);
        break;
    case TextUnit::Line:
        for (int at = int(text.indexOf(u'\n')); at >= 0 && at + 1 < length;
             at = int(text.indexOf(u'\n', at + 1)))
            bounds.append(at + 1);
        break;
    case TextUnit::Whole:
        break;
    }
    bounds.append(length);
    return bounds;
}

} // namespace

TextPiece textPiece(const QString &text, int offset, TextUnit unit, TextSide side)
{
    const int length = int(text.size());
    if (length == 0 || offset < 0 || offset > length)
        return {};
    const QList<int> bounds = boundsOf(text, unit);
    const int pieces = int(bounds.size()) - 1;
    // The piece the offset stands in; at the end, the last one, but for characters, of which
    // there is none after the last.
    int at = int(std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin()) - 1;
    if (offset == length)
        at = unit == TextUnit::Character ? pieces : pieces - 1;
    const int wanted = at + (side == TextSide::Before ? -1 : side == TextSide::After ? 1 : 0);
    if (wanted < 0 || wanted >= pieces)
        return {};
    const int start = bounds.at(wanted);
    const int end = bounds.at(wanted + 1);
    return {text.mid(start, end - start), start, end};
}
