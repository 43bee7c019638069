#include "ProcessStart.h"

// On Linux the bench's runner measures from the moment it starts the process.
double millisecondsSinceProcessStart()
{
    return -1;
}
