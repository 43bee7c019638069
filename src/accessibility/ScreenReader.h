#pragma once

// What a screen reader gets of the program beyond what Qt gives by itself: on every platform the
// program's own text interfaces for the one-line fields (AccessibleText.h) and the application's
// popup windows among its own (AccessibleApplication.h). On Windows, where Qt's UI Automation
// provider maps some widgets badly, the program gives its own accessible interfaces for them and
// passes on only the events a listener should hear; on Linux Qt's AT-SPI bridge is reached
// through a guard that answers the questions the bridge does not check. Called once, with the
// application object made.
void installScreenReaderSupport();
