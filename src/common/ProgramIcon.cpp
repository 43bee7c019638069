#include "common/ProgramIcon.h"

#include <QIcon>
#include <QPixmap>

// The drawings are XPM, which is C source: compiled in, they need no file, resource or image
// plug-in to be read.
#include "lesomer.xpm"
#include "lesomer64.xpm"

QPixmap programPixmap(int size)
{
    return QPixmap(size >= 64 ? lesomer64_xpm : lesomer_xpm);
}

QIcon programIcon()
{
    QIcon icon(programPixmap(32));
    icon.addPixmap(programPixmap(64));
    return icon;
}
