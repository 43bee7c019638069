#include "app/LibraryWarmUp.h"

// Windows has neither fontconfig nor a session bus.
void startFontWarmUp() { }
void awaitFontWarmUp() { }
void startBusWarmUp() { }
void awaitBusWarmUp() { }
