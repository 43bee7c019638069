// The default error box's rules: the full stop its message is given, and its caption made of the
// program's file name. No widget, no application.
#include "core/ErrorMessage.h"

#include <QTest>

// Checks two pure text functions against tables of input and expected output. Qt Test runs each
// check once for every row of the data function that shares its name with _data added, so a new
// case needs only a new row. The column names must match those the checks fetch.
class TestErrorMessage final : public QObject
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
        // The last character decides: a slash gets a stop, as letters and digits do, while a
        // hyphen, blank or quote does not.
        QTest::addRow("ends in /") << "C:/path/"
                                   << "C:/path/.";
        QTest::addRow("ends in a digit") << "Code 5"
                                         << "Code 5.";
        QTest::addRow("ends in Cyrillic") << "Нет файла"
                                          << "Нет файла.";
        QTest::addRow("ends in a quote") << "Cannot create file \"a\""
                                         << "Cannot create file \"a\"";
        // With no last character to judge, the text stays empty and does not become a lone stop.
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
        // Folder and extension go, the first letter keeps its case and the rest turn small:
        // LESOMER.EXE, LESOMER, Lesomer.
        QTest::addRow("capitals") << "C:/Program Files/LESOMER.EXE"
                                  << "Lesomer";
        QTest::addRow("first dot cuts") << "/opt/Lesomer.Field.exe"
                                        << "Lesomer";
        // A small first letter is not raised; only E and B change.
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
};

QTEST_APPLESS_MAIN(TestErrorMessage)
#include "tst_errormessage.moc"
