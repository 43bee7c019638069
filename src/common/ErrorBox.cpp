/*
 * Shows failures one box at a time from a shared queue, which runGuarded() feeds with the
 * exceptions it catches.
 */
#include "common/ErrorBox.h"

#include "common/UserDialogs.h"
#include "core/Failure.h"

#include <QCoreApplication>
#include <QStringList>

void showDefaultErrorBox(const QString &failure)
{
    static bool showing = false;
    static QStringList waiting;
    waiting.append(failure);
    // A call made while a box is open only queues its text; the outer call's loop picks it up.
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
