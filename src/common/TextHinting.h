#pragma once

#include <QFont>

// How the program's text is hinted: crisp, pixel-fitted glyphs at these small sizes, as the
// designed bitmap font draws. Each platform in a file of its own: TextHinting_qt.cpp (full hinting;
// it also spares the start-up the auto-hinter's analysis of every face, the costliest part of
// the first page's text), TextHinting_win.cpp (vertical hinting: Qt draws fully hinted text
// through GDI, which draws the fallback family's bold (Liberation Sans Bold, where Microsoft
// Sans Serif is missing) as thin as its regular at these sizes; vertical hinting draws through
// DirectWrite, which fits the glyphs to the pixel rows and keeps every weight).
QFont::HintingPreference textHinting();
