/*
 * Shapes the text and the caption of an error box from a failure message and the program's path.
 */
#include "core/ErrorMessage.h"

#include <QFileInfo>

QString errorBoxMessage(const QString &failure)
{
    if (failure.isEmpty() || failure.back() <= QLatin1Char('.'))
        return failure;
    return failure + QLatin1Char('.');
}

QString errorBoxCaption(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    // "FOREST.EXE" gives "FOREST", then "Forest"; without a full stop indexOf gives -1 and
    // left(-1) keeps the whole name.
    const QString title = name.left(name.indexOf(QLatin1Char('.')));
    if (title.isEmpty())
        return title;
    return title.left(1) + title.mid(1).toLower();
}
