#include "common/ErrorBox.h"

#include "core/Failure.h"

#include "common/UserDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

QString errorBoxMessage(const QString &failure)
{
    if (failure.isEmpty() || failure.back() <= QLatin1Char('.'))
        return failure;
    return failure + QLatin1Char('.');
}

QString errorBoxCaption(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString title = name.left(name.indexOf(QLatin1Char('.')));
    if (title.isEmpty())
        return title;
    return title.left(1) + title.mid(1).toLower();
}

void showDefaultErrorBox(const QString &failure)
{
    static bool showing = false;
    static QStringList waiting;
    waiting.append(failure);
    if (showing)
        return;
    showing = true;
    const QString caption = errorBoxCaption(QCoreApplication::applicationFilePath());
    while (!waiting.isEmpty())
        userDialogs().stopBox(caption, errorBoxMessage(waiting.takeFirst()));
    showing = false;
}

void runGuarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const Failure &failure) {
        showDefaultErrorBox(failure.message());
    } catch (const std::exception &failure) {
        showDefaultErrorBox(QString::fromLocal8Bit(failure.what()));
    }
}
