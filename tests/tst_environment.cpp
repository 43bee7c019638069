// The program in the environment it is given: the system's locale as it stands (the C locale, one
// with digits of its own), a home folder that does not exist, no D-Bus session. The whole day's
// work must go through, and what cannot work must say so.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "core/ReportComposer.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

// The first character of the text that Windows-1251 cannot hold, or a null character.
QChar firstUnencodable(const QString &text)
{
    for (const QChar c : text) {
        QStringEncoder encoder("windows-1251");
        QStringDecoder decoder("windows-1251");
        if (decoder.decode(encoder.encode(QString(c))) != QString(c))
            return c;
    }
    return {};
}

// Reads and closes every message box the program shows, as a user would, so that no box can
// block the test.
class BoxWatcher
{
public:
    BoxWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->accept();
            }
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

class EnvironmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qInfo("system locale %s, home folder %s, D-Bus session \"%s\"",
              qPrintable(QLocale::system().name()), qPrintable(QDir::homePath()),
              qgetenv("DBUS_SESSION_BUS_ADDRESS").constData());
    }

    // Every page, the General page, the combined report, saving through the real dialog and
    // printing, with dates in the system's own format.
    void aWholeSurvey()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BoxWatcher boxes; // the program's real dialogs throughout
        Program program;
        const QDate today = Clock::today();
        const QLocale locale;
        QCOMPARE(locale, QLocale::system());

        // The windows keep their left-to-right layout, even when Qt's dialogs speak Arabic.
        QVERIFY(program.main.isLeftToRight());

        auto *picker = program.control<QDateEdit>("DateTimePicker1");
        QVERIFY(picker);
        QCOMPARE(picker->date(), today);
        // The locale's long date, without the weekday.
        QVERIFY2(picker->text().contains(
                         locale.toString(today.year()).remove(locale.groupSeparator()))
                         && picker->text().contains(locale.monthName(today.month()))
                         && !picker->text().contains(locale.dayName(today.dayOfWeek())),
                 qPrintable(picker->text()));

        showPage(program, 5);
        GeneralPage *general = program.main.generalPage();
        for (IndicatorKey key : kIndicatorKeys)
            click(general->option(key, 1));
        click(general->processButton());
        for (IndicatorKey key : kIndicatorKeys) {
            const Indicator &indicator = Catalogue::indicator(key);
            QCOMPARE(program.main.page(key)->result().conclusion,
                     indicator.categories[0].conclusion.toString());
        }
        click(general->reportButton());
        const QStringList lines = program.report.reportLines();
        QCOMPARE(lines.size(), 52);
        const QString date = systemShortDate(today);
        QVERIFY2(lines.join('\n').contains(date), qPrintable(date));

        // Saving goes through Qt's own dialog, whatever the home folder.
        program.report.setProposedFileName(folder.filePath(kCombinedReportFileName.toString()));
        answerNextSaveDialog(QStringLiteral("итог"));
        click(saveButton(program));
        const QString path = folder.filePath("итог.txt");
        const QChar unencodable = firstUnencodable(lines.join(QString()));
        qInfo("report date \"%s\": %s", qPrintable(date),
              unencodable.isNull() ? "saved" : "not encodable, so not saved");
        if (unencodable.isNull()) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.value(0)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.count("\r\n"), 52);
            QStringDecoder decoder("windows-1251");
            QVERIFY(QString(decoder.decode(bytes)).contains(date));
        } else {
            // A date the report's encoding cannot hold: the user is told which character, and
            // nothing is written.
            QTRY_COMPARE(boxes.texts.size(), 1);
            const QString message = boxes.texts.at(0);
            QVERIFY2(message.contains(QStringLiteral("«%1»").arg(unencodable))
                             && message.contains("Windows-1251"),
                     qPrintable(message));
            QVERIFY(!QFile::exists(path));
            boxes.texts.clear();
        }

        // No printer in this environment: the user is told so, and the report stays.
        click(program.report.findChild<QToolButton *>("SpeedButton1"));
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.at(0),
                 QStringLiteral("There is no default printer currently selected."));
        QCOMPARE(program.report.reportLines(), lines);

        // And the program goes on: a page's own report replaces the combined one.
        program.main.page(IndicatorKey::SoilDensity)->reportButton()->click();
        QCOMPARE(program.report.reportLines().size(), 13);
    }
};

// The program's own start, without the fixed locale of the other tests.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    application.loadQtTranslation(QLocale::system());
    Clock::setToday(kTestDay);
    EnvironmentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_environment.moc"
