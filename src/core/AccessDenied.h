#pragma once

#include <QString>

// The system's own words for a file that may not be written, as it gives them when a program
// opens a read-only file for writing. Each platform in a file of its own: AccessDenied_posix.cpp,
// AccessDenied_win.cpp.
QString accessDeniedReason();
