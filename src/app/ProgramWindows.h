#pragma once

#include "about/About_Pr.h"
#include "app/Main_Un.h"
#include "report/Report.h"

// The program's three windows in their fixed order: the main window is the first one created,
// About is given it as the window it blocks (no parent: About is a window of its own), and the
// report window comes last; the main window knows the other two. None is shown yet.
struct ProgramWindows
{
    ProgramWindows() { main.setCompanions(&about, &report); }
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TForm1 main;
    TForm2 about {&main};
    TForm3 report;
};
