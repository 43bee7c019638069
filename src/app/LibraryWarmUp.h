#pragma once

// Libraries the start-up would otherwise wait for, made ready on threads of their own while Qt
// starts: on Linux fontconfig's configuration and font cache (read before the first font is
// found) and the session bus's connection (which the menu bar's global-menu check and the
// accessibility bridge ask for, and which takes a while where no bus runs). Each thread does
// nothing but warm its library up, and is joined before the program first uses that library.
// Elsewhere there is nothing to warm up (LibraryWarmUp_win.cpp).

// Touches nothing of Qt: may start before the application object exists. On Linux it first has
// the program's threads share one heap.
void startFontWarmUp();
void awaitFontWarmUp();
// Once the application object exists (Qt's D-Bus threads belong to it).
void startBusWarmUp();
void awaitBusWarmUp();
