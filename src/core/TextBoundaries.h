#pragma once

#include <QString>

// The pieces of a text a screen reader asks for by offset: a character, a word, a sentence, a
// line, the whole text; the one at an offset, or the one before or after it. Every answer is
// found in a bounded number of steps, whatever the offset (before the start, at the length,
// past it).
enum class TextUnit { Character, Word, Sentence, Line, Whole };
enum class TextSide { Before, At, After };

struct TextPiece
{
    QString text;
    int start = -1; // -1 and -1 when there is no such piece
    int end = -1;
    bool operator==(const TextPiece &) const = default;
};

// At the end of the text, the word or sentence at it is the last one (as under a caret there);
// no character is at the end.
TextPiece textPiece(const QString &text, int offset, TextUnit unit, TextSide side);
