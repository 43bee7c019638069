#pragma once

// Whether the system's print spooler took the job that Qt's print engine has just handed it,
// beyond what the engine itself reports. Each platform answers in a file of its own:
// SpoolerAnswer_cups.cpp (CUPS), SpoolerAnswer_win.cpp (Windows).
bool spoolerTookTheJob();
