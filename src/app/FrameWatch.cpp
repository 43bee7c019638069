#include "app/FrameWatch.h"

// Windows knows a window's frame from the moment the window exists.
bool watchFrameExtents(QWidget *, std::function<void()>)
{
    return false;
}
