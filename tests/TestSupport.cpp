/*
 * Drives the program's windows with simulated mouse clicks, builds rows for data-driven tests,
 * runs outside tools and bounds the time spent on waiting. Two pieces of state outlive a call: the
 * running total of long window manager waits, which shortens later ones, and the one timer that
 * polls for a save dialog. That timer must be set going before the program opens the dialog, since
 * its ticks run inside the dialog's own event loop. What depends on the platform's dialogs is
 * reached through TestPlatform.h.
 */
#include "TestSupport.h"

#include "TestPlatform.h"

#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"

#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <memory>

void click(QWidget *widget)
{
    // A failed check returns from this helper only: the test is marked failed, but its caller goes
    // on.
    QVERIFY(widget);
    // A radio button answers on its indicator and caption only: aim at the indicator.
    const QPoint where = qobject_cast<QRadioButton *>(widget)
            ? QPoint(qMin(7, widget->width() / 2), widget->height() / 2)
            : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
}

void showPage(const Program &program, int index)
{
    auto *tabs = program.control<QTabWidget>("PageControl1");
    QVERIFY(tabs);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

QDateEdit *pickerOf(Program &program, int page)
{
    // The lambda is generic because the General page and the assessment pages reach it as
    // different types.
    return onPage(program, page, [](auto *sheet) { return sheet->datePicker(); });
}

void pickOnGeneralPage(Program &program, const Picks &picks)
{
    for (IndicatorKey key : kIndicatorKeys) {
        // Needs an entry for every indicator, 0 included: {0, 2, 0, 0, 0} clicks just option 2 of
        // the indicator at index 1.
        if (const int position = picks.at(indexOf(key)))
            click(program.main.generalPage()->option(key, position));
    }
}

QToolButton *saveButton(const Program &program)
{
    return program.report.findChild<QToolButton *>("SpeedButton2");
}

QString shortToday()
{
    return systemShortDate(Clock::today());
}

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, and its UTF-8 matches the decoding of the
    // output below.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the tool could not be started at all.
    if (!process.waitForFinished(60000))
        return {QStringLiteral("<%1 did not finish>").arg(program), false};
    // The exit code means nothing after a crash, so the exit status is checked first.
    return {QString::fromUtf8(process.readAllStandardOutput()),
            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0};
}

CommandRow pageCommands(Program &program, int page)
{
    return onPage(program, page, [](SurveyPage *sheet) {
        return CommandRow {sheet->processButton(), sheet->reportButton(), sheet->resetButton()};
    });
}

CommandFlags flagsOf(SurveyPage *page)
{
    return {page->processButton()->isEnabled(), page->reportButton()->isEnabled(),
            page->resetButton()->isEnabled()};
}

void addPageRows()
{
    QTest::addColumn<int>("page");
    // Row names count from 1 and the column from 0: "page 6" is page 5, the General page.
    for (int page = 0; page <= 5; ++page)
        QTest::addRow("page %d", page + 1) << page;
}

void addCategoryRows()
{
    QTest::addColumn<IndicatorKey>("key");
    QTest::addColumn<int>("position");
    for (IndicatorKey key : kIndicatorKeys) {
        for (int i = 1; i <= Catalogue::indicator(key).categoryCount(); ++i)
            QTest::addRow("page%d category %d", indexOf(key) + 1, i) << key << i;
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool activateMainWindow(Program &program)
{
    program.main.activateWindow();
    return QTest::qWaitForWindowActive(&program.main, windowManagerWait());
}

namespace {

constexpr qint64 kWindowManagerWaitsTogether = 150000;
qint64 g_waitedLong = 0; // what the program's waits took beyond a moment, together

} // namespace

int windowManagerWait()
{
    // With 120 s already used, the next wait gets 30 s; an overrun total gives 0, not a negative
    // timeout.
    return int(qBound(qint64(0), kWindowManagerWaitsTogether - g_waitedLong,
                      qint64(kWindowManagerWait)));
}

bool waitForWindowManager(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before any waiting, so one that already holds passes even with no
    // time left.
    const bool held = QTest::qWaitFor(done, windowManagerWait());
    // A wait met within a second is the window manager at work, not a wait for what never comes.
    if (waited.elapsed() > 1000)
        g_waitedLong += waited.elapsed();
    // A wait of 900 ms costs nothing, one of 1200 ms costs all 1200, whether or not it was met.
    return held;
}

QString cupsFolder()
{
    const QString folder = qEnvironmentVariable("LESOMER_TEST_CUPS");
    // The "unavailable" marker wins even where a socket file exists.
    if (folder.isEmpty() || QFile::exists(folder + QLatin1String("/unavailable"))
        || !QFile::exists(folder + QLatin1String("/cups.sock")))
        return {};
    return folder;
}

UnexpectedBoxes::UnexpectedBoxes()
{
    qApp->installEventFilter(this);
}

UnexpectedBoxes::~UnexpectedBoxes()
{
    qApp->removeEventFilter(this);
}

bool UnexpectedBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            texts.append(box->text());
            // Queued, because the show event comes before exec() starts the loop that reject() has
            // to end.
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void answerNextSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    // The dialog comes up once its own event loop runs: look for it until it is there, then
    // until it has gone, answering any question it asks over itself; never wait forever for a
    // dialog that does not come or does not go. A poll whose dialog went with no tick after it
    // ends with the next one.
    static QPointer<QTimer> previous;
    // Two polls would compete for the same dialog. The QPointer is null once the earlier timer has
    // deleted itself, so this delete then does nothing.
    delete previous;
    auto *poll = new QTimer(qApp);
    previous = poll;
    // Shared with the handler, which outlives this call and keeps its state from tick to tick. The
    // caller's *seen must live as long as the poll.
    auto elapsed = std::make_shared<QElapsedTimer>();
    auto answered = std::make_shared<bool>(false);
    elapsed->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, elapsed, answered, typed, seen] {
        const auto stop = [poll] {
            // The handler belongs to the timer and is still running, so deletion is deferred.
            poll->stop();
            poll->deleteLater();
        };
        // Whatever is up is closed, so that the test goes on and fails saying why.
        const auto giveUp = [&stop](const char *why) {
            qWarning("%s", why);
            // Reaches Qt's own dialogs; the call after it is for a native one, which Qt does not
            // list among its widgets.
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            closeShownSaveDialog();
            stop();
        };
        if (!*answered) {
            *answered = answerShownSaveDialog(typed, seen);
            if (*answered) {
                // Closing gets its own 10 s, since an answer may only have been posted to the
                // dialog, leaving it up for now.
                elapsed->restart();
                if (!saveDialogShown())
                    stop();
            } else if (elapsed->elapsed() >= 10000) {
                giveUp("no save dialog came up within 10 s");
            }
            return;
        }
        if (const QString question = answerSaveDialogQuestion(); !question.isEmpty()) {
            qWarning("the save dialog asked: %s", qPrintable(question));
            if (seen)
                seen->question = question;
        }
        if (!saveDialogShown()) {
            stop();
        } else if (elapsed->elapsed() >= 10000) {
            giveUp("the save dialog was still up 10 s after it was answered");
        }
    });
    poll->start();
}
