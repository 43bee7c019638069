#include "about/NativeWindow.h"

#include <QWidget>

void setWindowEnabled(QWidget *window, bool enabled)
{
    window->setEnabled(enabled);
}
