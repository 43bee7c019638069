#pragma once

// What a screen reader gets of the program beyond what Qt gives by itself. On Windows, where
// Qt's UI Automation provider maps some widgets badly, the program gives its own accessible
// interfaces for them and passes on only the events a listener should hear; elsewhere Qt's own
// bridge (AT-SPI) is left as it is. Called once, with the application object made.
void installScreenReaderSupport();
