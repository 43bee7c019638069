#include "ProgramIcon.h"

#include <QIcon>
#include <QPixmap>

QPixmap programPixmap()
{
    return QPixmap(QStringLiteral(":/icons/lesomer.xpm"));
}

QIcon programIcon()
{
    return QIcon(programPixmap());
}
