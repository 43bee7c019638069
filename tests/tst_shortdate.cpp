// The short date the results and reports carry, as the C library writes it for the user's
// locale, and as Qt's table writes it, the year in full, where the C library has no such locale.
// No widget, no application.
#include "core/ShortDate.h"

#include <QLocale>
#include <QTest>

class ShortDateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");   // in the C library's locales the tests make
        QTest::addColumn<QString>("expected"); // 31 December 2026
        for (const bool installed : {true, false}) {
            const char *where = installed ? "the C library's" : "Qt's, the year in full";
            QTest::addRow("de_DE, %s", where) << "de_DE" << installed << "31.12.2026";
            QTest::addRow("en_US, %s", where) << "en_US" << installed << "12/31/2026";
            QTest::addRow("ru_RU, %s", where) << "ru_RU" << installed << "31.12.2026";
        }
    }

    void shortDate()
    {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        const QByteArray folder = qgetenv("LOCPATH");
        const QByteArray variable = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale.toLatin1() + ".UTF-8");
        if (!installed)
            qputenv("LOCPATH", "/nonexistent/locales");
        QLocale::setDefault(QLocale(locale));
        const QString shown = ::shortDate(QDate(2026, 12, 31));
        qputenv("LOCPATH", folder);
        qputenv("LC_ALL", variable);
        QLocale::setDefault(QLocale::c());
        QTEST(shown, "expected");
    }
};

QTEST_APPLESS_MAIN(ShortDateTest)
#include "tst_shortdate.moc"
