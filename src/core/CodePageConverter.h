#pragma once

#include <QByteArray>
#include <QStringView>

// The system's converter to Windows-1251, each platform in a file of its own:
// CodePageConverter_win.cpp (Windows' own, WideCharToMultiByte), CodePageConverter_qt.cpp (Qt's,
// ICU). The bytes of the text, and whether a character had to be replaced; throws a Failure when
// there is no converter.
QByteArray convertToWindows1251(QStringView text, bool *refused);

// The failure that says so.
class Failure;
Failure codePageUnavailable();
