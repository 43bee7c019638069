#pragma once

// Milliseconds since the system made this process, where the system tells (Windows: under Wine
// the start of the Wine loader is not the program's); below zero elsewhere, where the bench
// measures from outside. Each platform has its own file (ProcessStart_linux.cpp,
// ProcessStart_win.cpp).
double millisecondsSinceProcessStart();
