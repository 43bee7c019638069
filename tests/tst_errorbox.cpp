// The application's default error box: a failing handler, and one box at a time (its message
// and caption rules are tst_errormessage's).
#include "TestSupport.h"
#include "common/ErrorBox.h"
#include "core/Failure.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// A widget whose event handler fails, as a command of the program might.
class FailingWidget final : public QWidget
{
public:
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw Failure(QStringLiteral("Сбой обработчика"));
        if (event->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QWidget::event(event);
    }
};

} // namespace

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failingHandlerIsShownAndTheProgramGoesOn()
    {
        RecordingDialogs dialogs;
        FailingWidget widget;
        QEvent failing(QEvent::User);
        QCoreApplication::sendEvent(&widget, &failing);
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes.at(0).first,
                 errorBoxCaption(QCoreApplication::applicationFilePath()));
        QCOMPARE(dialogs.boxes.at(0).second, QStringLiteral("Сбой обработчика."));
        QEvent next(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(&widget, &next);
        QCOMPARE(widget.handled, 1);
    }

    void noSecondBoxWhileOneIsOpen()
    {
        RecordingDialogs dialogs;
        int depth = 0, deepest = 0;
        dialogs.onBox = [&] {
            ++depth;
            deepest = qMax(deepest, depth);
            if (dialogs.boxes.size() == 1) // a failure while the first box is open
                showDefaultErrorBox(QStringLiteral("second"));
            --depth;
        };
        showDefaultErrorBox(QStringLiteral("first"));
        QCOMPARE(deepest, 1);
        QCOMPARE(dialogs.boxes.size(), 2);
        QCOMPARE(dialogs.boxes.at(0).second, QStringLiteral("first."));
        QCOMPARE(dialogs.boxes.at(1).second, QStringLiteral("second."));
    }
};

LESOMER_TEST_MAIN(ErrorBoxTest)
#include "tst_errorbox.moc"
