// A screen reader asks every control everything, in every state a survey passes through: the
// program answers each question within a second and keeps running.
#include "TestPlatform.h"
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/DatePicker.h"
#include "walk/AccessibilityWalk.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

using Walk = std::function<void()>;

void processFirstPage(Program &program)
{
    click(program.control("RadioButton2"));
    program.control<QPushButton>("Button1")->click();
}

// The states of a survey, each entered from the program as it starts; each calls walk once, in
// the state.
struct State
{
    const char *name;
    std::function<void(Program &, const Walk &)> enter;
    bool inSaveDialog = false; // walked inside Qt's own save dialog
};

const State kStates[] = {
        {"page 1", [](Program &p, const Walk &walk) { showPage(p, 0), walk(); }},
        {"page 2", [](Program &p, const Walk &walk) { showPage(p, 1), walk(); }},
        {"page 3", [](Program &p, const Walk &walk) { showPage(p, 2), walk(); }},
        {"page 4", [](Program &p, const Walk &walk) { showPage(p, 3), walk(); }},
        {"page 5", [](Program &p, const Walk &walk) { showPage(p, 4), walk(); }},
        {"General page", [](Program &p, const Walk &walk) { showPage(p, 5), walk(); }},
        {"after Process",
         [](Program &p, const Walk &walk) {
             processFirstPage(p);
             walk();
         }},
        {"a date half typed",
         [](Program &p, const Walk &walk) {
             QVERIFY(activateMainWindow(p));
             QDateEdit *picker = pickerOf(p, 0);
             picker->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(picker, QStringLiteral("15.0"));
             walk();
         }},
        {"the calendar open",
         [](Program &p, const Walk &walk) {
             QVERIFY(activateMainWindow(p));
             auto *picker = static_cast<DatePicker *>(pickerOf(p, 0));
             picker->setFocus(Qt::TabFocusReason);
             picker->openCalendar();
             QVERIFY(QTest::qWaitForWindowExposed(picker->calendarWidget()->window()));
             walk();
         }},
        {"General page with its results",
         [](Program &p, const Walk &walk) {
             showPage(p, 5);
             pickOnGeneralPage(p, {1, 2, 3, 4, 5});
             pageCommands(p, 5).process->click();
             walk();
         }},
        {"the report window",
         [](Program &p, const Walk &walk) {
             processFirstPage(p);
             p.control<QPushButton>("Button5")->click();
             QVERIFY(QTest::qWaitForWindowExposed(&p.report));
             walk();
         }},
        {"About",
         [](Program &p, const Walk &walk) {
             p.control<QAction>("N6")->trigger();
             QVERIFY(QTest::qWaitForWindowExposed(&p.about));
             walk();
         }},
        {"the save dialog",
         [](Program &p, const Walk &walk) {
             // The dialog lists a folder of its own: one that other tests write in could lose a
             // row between the walk's finding it and asking it.
             QTemporaryDir folder;
             const auto back = qScopeGuard(
                     [previous = QDir::currentPath()] { QDir::setCurrent(previous); });
             QVERIFY(QDir::setCurrent(folder.path()));
             processFirstPage(p);
             p.control<QPushButton>("Button5")->click();
             QVERIFY(QTest::qWaitForWindowExposed(&p.report));
             bool walked = false;
             // The dialog runs a loop of its own: the walk is made inside it, then the dialog is
             // cancelled.
             std::function<void()> whenShown = [&] {
                 if (!saveDialogShown()) {
                     QTimer::singleShot(20, whenShown);
                     return;
                 }
                 walk();
                 walked = true;
                 answerShownSaveDialog(QString(), nullptr);
             };
             QTimer::singleShot(0, whenShown);
             saveButton(p)->click();
             QVERIFY(walked);
         },
         true},
};

} // namespace

class TestAccessibilityWalk final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!walkAvailable(&why))
            QSKIP(qPrintable(why));
    }

    void everyQuestionAnswered_data()
    {
        QTest::addColumn<int>("state");
        for (int i = 0; i < int(std::size(kStates)); ++i)
            QTest::newRow(kStates[i].name) << i;
    }
    void everyQuestionAnswered()
    {
        QFETCH(int, state);
        if (kStates[state].inSaveDialog && saveDialogIsWindowsOwn())
            QSKIP("the save dialog is Windows' own, not the program's");
        Program program;
        UnexpectedBoxes boxes;
        WalkResult result;
        kStates[state].enter(program, [&result] {
            result = walkShownWindows();
            if (result.problems.isEmpty())
                return;
            // Windows still filling themselves in (Qt's save dialog reads its folder and places
            // in threads of its own) can drop an element between its finding and its asking on a
            // busy machine: a fault of the program is met again by a second walk.
            // (A slow answer is the same problem however long it took.)
            const auto same = [](const QString &problem) {
                static const QRegularExpression took(QStringLiteral(" took \\d+ ms$"));
                return QString(problem).remove(took);
            };
            const WalkResult again = walkShownWindows();
            QStringList metAgain;
            for (const QString &problem : std::as_const(again.problems))
                metAgain.append(same(problem));
            QStringList kept;
            for (const QString &problem : std::as_const(result.problems)) {
                if (metAgain.contains(same(problem)))
                    kept.append(problem);
            }
            qInfo("asked again after %lld problems, %lld kept", qsizetype(result.problems.size()),
                  qsizetype(kept.size()));
            result.problems = kept;
        });
        if (QTest::currentTestFailed())
            return;
        qInfo("%d questions to %d elements in %lld ms", result.questions, result.elements,
              result.milliseconds);
        QVERIFY2(result.elements > 10, "the walk reached hardly anything");
        QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join(u'\n')));
        QVERIFY(boxes.texts.isEmpty());
    }
};

LESOMER_TEST_MAIN(TestAccessibilityWalk)
#include "tst_accessibilitywalk.moc"
