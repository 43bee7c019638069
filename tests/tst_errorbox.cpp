// The application's default error box: its message and caption rules, and a failing handler.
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
    void messageRule_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain") << "There is no default printer currently selected"
                               << "There is no default printer currently selected.";
        QTest::addRow("full stop") << "Done."
                                   << "Done.";
        QTest::addRow("ends in a blank") << "Trailing "
                                         << "Trailing ";
        QTest::addRow("ends in !") << "Stop!"
                                   << "Stop!";
        QTest::addRow("ends in -") << "a -"
                                   << "a -";
        QTest::addRow("ends in /") << "C:/path/"
                                   << "C:/path/.";
        QTest::addRow("ends in a digit") << "Code 5"
                                         << "Code 5.";
        QTest::addRow("ends in Cyrillic") << "Нет файла"
                                          << "Нет файла.";
        QTest::addRow("ends in a quote") << "Cannot create file \"a\""
                                         << "Cannot create file \"a\"";
        QTest::addRow("empty") << ""
                               << "";
    }

    void messageRule()
    {
        QFETCH(QString, failure);
        QTEST(errorBoxMessage(failure), "shown");
    }

    void captionRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addRow("installed") << "/usr/bin/lesomer"
                                   << "lesomer";
        QTest::addRow("capitals") << "C:/Program Files/LESOMER.EXE"
                                  << "Lesomer";
        QTest::addRow("first dot cuts") << "/opt/Lesomer.Field.exe"
                                        << "Lesomer";
        QTest::addRow("mixed case") << "/tmp/tst_ErrorBox"
                                    << "tst_errorbox";
        QTest::addRow("no folder") << "Forest"
                                   << "Forest";
    }

    void captionRule()
    {
        QFETCH(QString, path);
        QTEST(errorBoxCaption(path), "caption");
    }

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
