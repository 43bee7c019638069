#include "ProgramIcon.h"

#include <QIcon>
#include <QPixmap>

QPixmap programPixmap()
{
    return QPixmap(QStringLiteral(":/icons/lesomer.xpm"));
}

QIcon programIcon()
{
    // The larger drawing keeps the icon sharp on high-DPI screens.
    QIcon icon(programPixmap());
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/lesomer64.xpm")));
    return icon;
}
