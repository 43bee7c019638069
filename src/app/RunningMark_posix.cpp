#include "app/RunningMark.h"

// dpkg puts a new file in the place of the old one, which a running program keeps open.
void markRunning() { }
