#pragma once

class QWidget;
class QFont;

// The program's text styles; every text asks for "MS Sans Serif" at a pixel size and takes its
// colour from the palette, so it follows the desktop's colour scheme. The highlight colour is
// the desktop's where it reads on the page, else one near it that does (DesktopColours.h).
enum class TextStyle {
    Default,       // 11 px regular, window text
    Heading,       // 12 px bold, highlight colour: headings, prompts, result captions, hints
    ResultHeading, // 15 px bold, highlight colour
    Body,          // 12 px regular: methodology paragraphs, the About window's texts
    Title,         // 15 px regular: the About window's title
    Output,        // 12 px bold: conclusions and recommendations
    Exponent,      // 9 px bold, highlight colour: the raised "3" of the soil prompt
    List,          // 11 px bold: the two lists of the General page
    Info,          // 11 px regular, tooltip text colour
};

// "MS Sans Serif" where the system has it as an outline font, else a family with the same
// metrics ("Microsoft Sans Serif" on Windows), so that no fixed-size control clips its text.
QFont programFont(int pixelSize, bool bold = false);
// The same family at its own letter spacing, for texts that no fixed-size box holds: the standard
// dialogs and the printout.
QFont naturalProgramFont(int pixelSize);

void applyTextStyle(QWidget *widget, TextStyle style);
