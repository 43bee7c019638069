// Report composition, the report window and saving.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "core/Failure.h"
#include "core/ReportComposer.h"
#include "core/ReportFile.h"
#include "report/Printing.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>

namespace {

// Report lines that hold a value are indented by these six blanks. A value that is empty still
// gives a line of exactly six blanks, so the number of lines doesn't depend on what was filled in.
const QString kSixBlanks(6, QLatin1Char(' '));

// Brings a page to the processed state by calling it directly, without showing it or clicking its
// controls. The report isn't touched here; that takes a press of the page's report button. As an
// example of position, 2 on the soil page is the category "Два и более " that savedBytes looks
// for.
void processPage(Program &program, IndicatorKey key, int position)
{
    AssessmentPage *page = program.main.page(key);
    page->chooseCategory(position);
    page->process();
}

} // namespace

// Qt Test runs the private slots as separate tests, and a slot ending in _data supplies the rows
// for the slot it is named after. Tests that look at windows build their own Program, so no report
// text or proposed file name passes from one to the next. Where a test has both, RecordingDialogs
// and the temporary folder are declared before Program: locals are destroyed in reverse order, so
// they outlive the windows that use them.
class ReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soilReportAsTheUserMakesIt()
    {
        Program program;
        showPage(program, 1);
        click(program.control<QRadioButton>("RadioButton6"));
        click(program.control<QPushButton>("Button3"));
        click(program.control<QPushButton>("Button2"));
        QVERIFY(program.report.isVisible());
        QCOMPARE(program.report.windowTitle(), QStringLiteral("Лесомер: Отчет"));
        // Thirteen lines: a heading of three (blank, title, blank) and a block of ten (page title,
        // four pairs of label and value, closing blank line). The comparison is exact, so the
        // blank that ends "Вывод: " and "Рекомендации: " counts too.
        const QStringList expected = {
                "",
                "                    ЛЕСОМЕР: ОТЧЕТ",
                "",
                "ПЛОТНОСТЬ ПОЧВЫ",
                "Указанная дата проведения исследования:",
                "      " + shortToday(),
                "Указанная плотность почвы:",
                "      Менее двух",
                "Вывод: ",
                "      Плотность почвы нормальная",
                "Рекомендации: ",
                "      Поддерживать параметр на данном уровне",
                "",
        };
        QCOMPARE(program.report.reportLines(), expected);
        QCOMPARE(program.report.proposedFileName(), QStringLiteral("Плотность почвы-отчет"));
    }

    void pageReports_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        QTest::addColumn<QString>("button");
        // Lines the page adds below the three-line heading. Ten is the usual block; the herb layer
        // has nine because it lacks the "Рекомендации: " label, though its recommendation is still
        // printed.
        QTest::addColumn<int>("blockLines");
        QTest::addColumn<QString>("fileName");
        QTest::addRow("camp sites")
                << IndicatorKey::CampDensity << "Button5" << 10 << "Плотность стоянок-отчет";
        QTest::addRow("soil") << IndicatorKey::SoilDensity << "Button2" << 10
                              << "Плотность почвы-отчет";
        QTest::addRow("herb layer") << IndicatorKey::HerbCover << "Button7" << 9
                                    << "Плотность травянистого покрова-отчет";
        QTest::addRow("undergrowth")
                << IndicatorKey::Undergrowth << "Button9" << 10 << "Изменение подлеска-отчет";
        QTest::addRow("tree stand")
                << IndicatorKey::TreeStand << "Button18" << 10 << "Изменение древостоя-отчет";
    }

    void pageReports()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(QString, button);
        QFETCH(int, blockLines);
        Program program;
        // Another report first: the page's own report replaces it completely.
        processPage(program, IndicatorKey::CampDensity, 2);
        // Fills the report window before the page under test writes to it. If the second report
        // were appended instead of replacing this one, the line count checked below would be too
        // large.
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        processPage(program, key, 2);
        showPage(program, indexOf(key));
        click(program.main.findChild<QPushButton *>(button));

        const QStringList lines = program.report.reportLines();
        // For the soil row this is 3 + 10 = 13 lines, for the herb layer 3 + 9 = 12.
        QCOMPARE(lines.size(), 3 + blockLines);
        const AssessmentPage *page = program.main.page(key);
        // The expected values are taken from the page itself, so this test checks where each value
        // lands in the report and not the wording of the results.
        const PageResult shown = page->result();
        QCOMPARE(lines.at(3), page->indicator().reportTitle.toString());
        QCOMPARE(lines.at(5), kSixBlanks + shown.date);
        QCOMPARE(lines.at(7), kSixBlanks + shown.value);
        QCOMPARE(lines.at(9), kSixBlanks + shown.conclusion);
        QCOMPARE(lines.contains(QStringLiteral("Рекомендации: ")), key != IndicatorKey::HerbCover);
        QCOMPARE(lines.at(lines.size() - 2), kSixBlanks + shown.recommendation);
        QCOMPARE(lines.last(), QString());
        QTEST(program.report.proposedFileName(), "fileName");
    }

    void blockIsReadFromTheScreen()
    {
        // A block holds what the page displays, even after the category changed unprocessed.
        Program program;
        processPage(program, IndicatorKey::CampDensity, 2);
        // The choice moves to category 3 but process() isn't called again, so the results of
        // category 2 must still be what the block gives.
        program.main.page(IndicatorKey::CampDensity)->chooseCategory(3);
        const QStringList block = program.main.R1();
        // A block has no heading, so its positions are three lower than in a whole report: the
        // value is at 7 - 3 = 4 and the conclusion at 9 - 3 = 6.
        QCOMPARE(block.at(4), QStringLiteral("      Более одной и не более двух "));
        QCOMPARE(block.at(6),
                 QStringLiteral("      Плотность стоянок средняя (допустимая нагрузка)"));
    }

    void unprocessedPageGivesBlankValues()
    {
        Program program;
        const QStringList block = program.main.R3();
        // Nine lines is the form without the "Рекомендации: " label. The blanks checked next are
        // date (2), value (4), conclusion (6) and recommendation (7), the last two adjacent
        // because no label separates them.
        QCOMPARE(block.size(), 9);
        for (int line : {2, 4, 6, 7})
            QCOMPARE(block.at(line), kSixBlanks);
    }

    // The bar: a raised outer bevel round a lowered inner one, and two buttons that look like
    // buttons at rest (with the mouse elsewhere) and never take the focus.
    void barLooksAsDesigned()
    {
        Program program;
        program.report.showReport();
        QVERIFY(QTest::qWaitForWindowExposed(&program.report));
        auto *bar = program.report.findChild<QWidget *>("Panel1");
        QVERIFY(bar);
        // grab() renders the widget itself, so another window lying over the bar doesn't change
        // the picture.
        const QImage image = bar->grab().toImage();
        const QPalette palette = bar->palette();
        const int x = 300; // right of the buttons
        const int bottom = image.height() - 1;
        // Two nested one-pixel bevels are checked in a single column of pixels: rows 0 and 1 from
        // the top, and the last two rows. With an image 40 pixels high these are rows 0, 1, 38 and
        // 39.
        const std::pair<QPoint, QColor> edges[] = {
                {{x, 0}, palette.color(QPalette::Light)},          // outer, raised: light above
                {{x, bottom}, palette.color(QPalette::Dark)},      // and dark below
                {{x, 1}, palette.color(QPalette::Dark)},           // inner, lowered: dark above
                {{x, bottom - 1}, palette.color(QPalette::Light)}, // and light below
        };
        for (const auto &[point, colour] : edges) {
            // Compared through rgb() because QColor's own comparison also looks at the colour
            // model and at 16-bit components, which may differ for colours that look the same on
            // screen.
            QVERIFY2(image.pixelColor(point).rgb() == colour.rgb(),
                     qPrintable(QStringLiteral("at %1, %2: %3, not %4")
                                        .arg(point.x())
                                        .arg(point.y())
                                        .arg(image.pixelColor(point).name(), colour.name())));
        }

        // A pointer that happened to rest on the bar could get a button drawn in its hover state,
        // and the check of the look at rest would then prove nothing.
        QCursor::setPos(program.report.mapToGlobal(QPoint(400, 300)));
        for (const char *name : {"SpeedButton1", "SpeedButton2"}) {
            auto *button = program.report.findChild<QToolButton *>(name);
            // An auto-raise tool button shows its frame only while the mouse is over it, which is
            // the look the bar must not have.
            QVERIFY(!button->autoRaise());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            // At rest its edge is drawn: the button's left column is not the bar's background.
            const QImage drawn = button->grab().toImage();
            const QColor background = palette.color(QPalette::Window);
            int edgeDots = 0;
            for (int y = 0; y < drawn.height(); ++y)
                edgeDots += drawn.pixelColor(0, y).rgb() != background.rgb();
            // More than half the column is enough, since a style may round the corners or leave
            // them in the background colour. A button 25 pixels high needs at least 13 differing
            // dots.
            QVERIFY2(edgeDots > drawn.height() / 2, name);
        }
    }

    // A keyboard user reads the report line by line with a caret, prints with Ctrl+P, saves with
    // Ctrl+S and hides the window with Escape; the buttons name their keys and take no focus.
    void keyboardUse()
    {
        RecordingDialogs dialogs;
        Program program;
        processPage(program, IndicatorKey::CampDensity, 1);
        click(program.main.page(IndicatorKey::CampDensity)->reportButton());
        // Focus and shortcuts depend on the window being active; before that focusWidget() may
        // still be null or belong to the main window.
        QVERIFY(QTest::qWaitForWindowActive(&program.report));
        auto *text = program.report.findChild<QPlainTextEdit *>("Memo1");
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->textCursor().blockNumber(), 0); // reading starts at the top
        for (int line = 1; line <= 3; ++line)
            QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 3);
        QCOMPARE(text->textCursor().block().text(), QStringLiteral("ПЛОТНОСТЬ СТОЯНОК ТУРИСТОВ"));

        const std::pair<const char *, QKeySequence::StandardKey> buttons[]
                = {{"SpeedButton1", QKeySequence::Print}, {"SpeedButton2", QKeySequence::Save}};
        for (auto [name, key] : buttons) {
            auto *button = program.report.findChild<QToolButton *>(name);
            const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
            // Any text contains the empty string, so without this check the tooltip test below
            // would pass for a key that has no name on this platform.
            QVERIFY(!keyName.isEmpty());
            QVERIFY2(button->toolTip().contains(keyName), qPrintable(button->toolTip()));
            // The key, as a screen reader gives it with the button (AT-SPI's key binding, UIA's
            // access key).
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            // The whole list is compared, so the button must announce exactly one key, spelled as
            // in its tooltip.
            QCOMPARE(accessible->actionInterface()->keyBindingsForAction(
                             QAccessibleActionInterface::pressAction()),
                     QStringList {keyName});
#ifdef Q_OS_WIN
            QCOMPARE(accessible->text(QAccessible::Accelerator), keyName);
#endif
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }

        // Ctrl+S opens the save dialog (cancelled here); Ctrl+P prints (the recording printer).
        QTest::keySequence(text, QKeySequence::Save);
        // Nothing was put into saveAnswers, which makes the recorded dialog count as cancelled:
        // one request, and no box about it.
        QTRY_COMPARE(dialogs.saveRequests.size(), 1);
        int printJobs = 0;
        // The factory stands in for the printer. It counts the attempt and then throws, so nothing
        // is printed and the failure must surface as the single message box checked below.
        setPrintJobFactory([&]() -> std::unique_ptr<PrintJob> {
            ++printJobs;
            throw Failure(QStringLiteral("no printer here"));
        });
        // The factory is global and holds a reference to printJobs. The guard is declared after
        // that counter, so the factory is reset before the counter goes, even when a check below
        // leaves the test early.
        const auto restore = qScopeGuard([] { setPrintJobFactory({}); });
        QTest::keySequence(text, QKeySequence::Print);
        QTRY_COMPARE(printJobs, 1);
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(QApplication::focusWidget(), text);

        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!program.report.isVisible());
        // The full 3 + 10 lines are still there: Escape hides the window and doesn't clear its
        // text.
        QCOMPARE(program.report.reportLines().size(), 13); // hidden, the report stays
    }

    void closingKeepsTheReport()
    {
        Program program;
        processPage(program, IndicatorKey::TreeStand, 1);
        program.main.page(IndicatorKey::TreeStand)->reportButton()->click();
        const QStringList lines = program.report.reportLines();
        program.report.close();
        QVERIFY(!program.report.isVisible());
        QVERIFY(program.main.isVisible());
        QCOMPARE(program.report.reportLines(), lines);
        program.main.page(IndicatorKey::TreeStand)->reportButton()->click();
        QVERIFY(program.report.isVisible());
        // The report must not block the main window, so that the user can go on working with the
        // pages while it is open.
        QVERIFY(!program.report.isModal() && program.main.isEnabled());
    }

    void savedBytes()
    {
        QTemporaryDir folder;
        RecordingDialogs dialogs;
        Program program;
        processPage(program, IndicatorKey::SoilDensity, 2);
        program.main.page(IndicatorKey::SoilDensity)->reportButton()->click();
        const QString path = folder.filePath("soil.txt");
        dialogs.saveAnswers = {path};
        click(saveButton(program));

        QCOMPARE(dialogs.saveRequests.size(), 1);
        const SaveFileRequest &request = dialogs.saveRequests.at(0);
        QCOMPARE(request.proposedName, QStringLiteral("Плотность почвы-отчет"));
        QCOMPARE(request.filter, QStringLiteral("Текстовые файлы (*.txt)"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));

        // The expected start is spelled out in bytes instead of being made with encodeReport, so
        // an error in the encoder can't hide in both sides of the comparison. Each line ends with
        // 0d0a.
        QByteArray expected = QByteArray::fromHex(
                "0d0a"
                "2020202020202020202020202020202020202020cbc5d1ceccc5d03a20ced2d7c5d20d0a"
                "0d0a"
                "cfcbced2cdced1d2dc20cfced7c2db0d0a");
        const QByteArray saved = readAll(path);
        QVERIFY2(saved.startsWith(expected), saved.left(80).toHex().constData());
        // The value line keeps its six blanks and the trailing blank of "Два и более ".
        QVERIFY(saved.contains(QByteArray::fromHex("202020202020c4e2e020e820e1eeebe5e5200d0a")));
        // One line end for each of the 13 lines, the last included. As that last line is empty,
        // the file closes with two line ends in a row.
        QCOMPARE(saved.count("\r\n"), 13);
        QVERIFY(saved.endsWith("\r\n\r\n"));
        // Blank lines must keep their carriage return: two of them in a row give \r\n\r\n, in
        // which \n\n doesn't occur, whereas bare line feeds would show up here.
        QVERIFY(!saved.contains("\n\n"));
        // These three bytes are the UTF-8 byte order mark, which has no place in a Windows-1251
        // file.
        QVERIFY(!saved.startsWith("\xef\xbb\xbf"));
        QVERIFY(dialogs.boxes.isEmpty());
        // The dialog proposes the chosen path the next time.
        click(saveButton(program));
        // The first request carried a bare name; after a successful save the proposal is the full
        // path.
        QCOMPARE(dialogs.saveRequests.at(1).proposedName, path);
    }

    void combinedReportSavesItsLines()
    {
        QTemporaryDir folder;
        RecordingDialogs dialogs;
        Program program;
        showPage(program, 5);
        pickOnGeneralPage(program, {1, 2, 3, 4, 5});
        click(program.main.generalPage()->processButton());
        click(program.main.generalPage()->reportButton());
        // The five blocks share one heading: four blocks of ten lines and one of nine give 3 + 40
        // + 9 = 52.
        QCOMPARE(program.report.reportLines().size(), 52);
        QCOMPARE(program.report.proposedFileName(), QStringLiteral("Общий мониторинг-отчет"));
        const QString path = folder.filePath("all.txt");
        dialogs.saveAnswers = {path};
        click(saveButton(program));
        const QByteArray saved = readAll(path);
        QCOMPARE(saved.count("\r\n"), 52);
        // join() puts line ends only between lines, 51 of them here; the one added at the end
        // makes the 52 counted above.
        QCOMPARE(fromWindows1251(saved), program.report.reportLines().join("\r\n") + "\r\n");
    }

    void cancelWritesNothing()
    {
        QTemporaryDir folder;
        RecordingDialogs dialogs;
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        click(saveButton(program));
        QCOMPARE(dialogs.saveRequests.size(), 1);
        QVERIFY(filesIn(folder.path()).isEmpty());
        QVERIFY(dialogs.boxes.isEmpty());
    }

    void replacesAnExistingFileWithoutAsking()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("old.txt");
        {
            // The inner scope closes the file, so its contents are written out before the program
            // saves over it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'x'));
        }
        RecordingDialogs dialogs;
        Program program;
        program.main.page(IndicatorKey::HerbCover)->process();
        program.main.page(IndicatorKey::HerbCover)->reportButton()->click();
        dialogs.saveAnswers = {path};
        click(saveButton(program));
        QVERIFY(dialogs.boxes.isEmpty());
        // A herb layer report has 3 + 9 = 12 lines.
        QCOMPARE(readAll(path).count("\r\n"), 12);
        // The folder must hold the report alone, with no temporary file or backup copy beside it.
        QCOMPARE(filesIn(folder.path()), QStringList {"old.txt"});
    }

    // A read-only report is kept, and the box gives the system's reason after the name, naming
    // the file once (on Linux the test without privileges, savefailures, sees this too).
    void readOnlyReportIsKept()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Участок 5.1.txt"));
        const QByteArray old = "the old report\r\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        // Write permission has to come back before the folder is removed, because Windows refuses
        // to delete a read-only file. The guard is declared after folder and therefore runs before
        // its destructor, also when the test is skipped or fails.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(path,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                          | QFile::WriteUser);
        });
        // Permissions don't bind root on Linux, so the save would succeed there and the checks
        // below would have nothing to look at.
        if (QFileInfo(path).isWritable())
            QSKIP("this user may write a read-only file (root on Linux)");
        RecordingDialogs dialogs;
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        dialogs.saveAnswers = {path};
        click(saveButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        const QString message = dialogs.boxes.at(0).second;
        // The box shows the path with the platform's separators, backslashes on Windows, while
        // filePath() returns forward slashes.
        const QString opening
                = QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path));
        // The opening alone isn't enough: at least two more characters must follow it, which is
        // the system's reason.
        QVERIFY2(message.startsWith(opening) && message.size() > opening.size() + 1,
                 qPrintable(message));
        // System messages may repeat the path themselves; a count of one shows that the name isn't
        // given a second time in the reason.
        QVERIFY2(message.count(QStringLiteral("Участок 5.1")) == 1, qPrintable(message));
        QCOMPARE(readAll(path), old);
    }

    void failedSavesKeepEverything_data()
    {
        QTest::addColumn<QString>("target"); // relative to a fresh folder
        QTest::addColumn<QString>("removedAfterTheDialog");
        QTest::addRow("missing folder") << "gone/report.txt"
                                        << "";
        QTest::addRow("a folder in the file's place") << "folder"
                                                      << "";
        QTest::addRow("the folder disappears after the dialog") << "vanishing/report.txt"
                                                                << "vanishing";
    }

    void failedSavesKeepEverything()
    {
        QFETCH(QString, target);
        QFETCH(QString, removedAfterTheDialog);
        QTemporaryDir folder;
        // Made for every row, though only the second one saves to it; the other rows then show
        // that a failed save leaves a neighbouring folder alone.
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        RecordingDialogs dialogs;
        if (!removedAfterTheDialog.isEmpty()) {
            QVERIFY(QDir(folder.path()).mkdir(removedAfterTheDialog));
            // For the third row the folder exists while the dialog is open and is gone when the
            // file is to be written, so a check of the path made in the dialog can't be relied on.
            // The other rows leave this hook unset.
            dialogs.afterSaveDialog = [&] {
                QVERIFY(QDir(folder.filePath(removedAfterTheDialog)).removeRecursively());
            };
        }
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        program.main.page(IndicatorKey::CampDensity)->reportButton()->click();
        const QStringList lines = program.report.reportLines();
        const QString path = folder.filePath(target);
        dialogs.saveAnswers = {path};
        click(saveButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        const QString message = dialogs.boxes.at(0).second;
        QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"%1\". ")
                                            .arg(QDir::toNativeSeparators(path))),
                 qPrintable(message));
        QVERIFY(message.size() > QStringLiteral("Cannot create file \"%1\". ").arg(path).size());
        // A failed save must cost the user nothing: the text stays in the open window and can be
        // saved again elsewhere.
        QCOMPARE(program.report.reportLines(), lines);
        QVERIFY(QFileInfo(folder.filePath("folder")).isDir());
        // Not even an empty or half-written file may remain.
        QCOMPARE(filesIn(folder.path()), QStringList());
        QVERIFY(program.report.isVisible());
    }

    void unencodableReportIsNotSaved()
    {
        QTemporaryDir folder;
        RecordingDialogs dialogs;
        Program program;
        // The text is put into the window directly, which allows a character that the pages' own
        // texts wouldn't supply.
        program.report.clearReport();
        program.report.appendLines({"Лес", "Дерево 森"});
        const QString path = folder.filePath("report.txt");
        dialogs.saveAnswers = {path};
        click(saveButton(program));
        QCOMPARE(dialogs.boxes.size(), 1);
        // Windows-1251 has no code for this character. The message must name both the character
        // and its code point, so that the user can find it in the report.
        QVERIFY2(dialogs.boxes.at(0).second.contains("«森» (U+68EE)"),
                 qPrintable(dialogs.boxes.at(0).second));
        QVERIFY(dialogs.boxes.at(0).second.contains("Windows-1251"));
        // The first line, "Лес", could be encoded, yet the file must not be created with just that
        // part.
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    // The dialog as a save makes it, and as it is made ahead once the report window has painted
    // (Qt's dialog; Windows' own is not made ahead).
    void realSaveDialog_data()
    {
        QTest::addColumn<bool>("madeAhead");
        QTest::newRow("made by the save") << false;
        QTest::newRow("made ahead") << true;
    }

    void realSaveDialog()
    {
        QFETCH(bool, madeAhead);
        QTemporaryDir folder;
        Program program;
        program.main.page(IndicatorKey::Undergrowth)->process();
        program.main.page(IndicatorKey::Undergrowth)->reportButton()->click();
        const QString proposed = folder.filePath("Изменение подлеска-отчет");
        // Set after the report button was pressed, since making a report sets a proposed name of
        // its own. The full path makes the dialog start in the temporary folder, where the typed
        // name will be saved.
        program.report.setProposedFileName(proposed);

        // First the user cancels, then types a name without an extension and confirms.
        const UnexpectedBoxes boxes;
        SaveDialogSeen seen;
        auto *save = saveButton(program);
        // A save: with a dialog made ahead, once it is waiting, and it must be the one shown.
        const auto saveOnce = [&] {
            // Windows' own dialog isn't a QFileDialog made in advance, so there is nothing to wait
            // for and the save is simply clicked, as in the row without a dialog made ahead.
            if (!madeAhead || saveDialogIsWindowsOwn()) {
                save->click();
                return;
            }
            QFileDialog *ahead = nullptr;
            // The event loop runs until the report window has a file dialog that is still hidden.
            // The second save waits here again in the same way.
            QTRY_VERIFY((ahead = program.report.findChild<QFileDialog *>()) && !ahead->isVisible());
            // The spy must be connected before the click, because click() returns only after the
            // modal dialog has closed. One finished signal from this very object shows that the
            // waiting dialog was used and not a new one.
            QSignalSpy finished(ahead, &QDialog::finished);
            save->click();
            QCOMPARE(finished.count(), 1);
        };
        // The answer is arranged before the save starts, as the click blocks while the dialog is
        // open and nothing after it could respond.
        answerNextSaveDialog(QString(), &seen);
        saveOnce();
        // A failed check inside the lambda returns only from the lambda, so the test has to ask
        // for the failure itself and stop here.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
        // The dialog shows only the file name, although the full path was proposed.
        QCOMPARE(seen.name, QStringLiteral("Изменение подлеска-отчет"));
        QCOMPARE(seen.filter, QStringLiteral("Текстовые файлы (*.txt)"));
        QVERIFY(seen.applicationModal);
        QCOMPARE(seen.windowsOwn, saveDialogIsWindowsOwn());
        QVERIFY(filesIn(folder.path()).isEmpty());

        answerNextSaveDialog(QStringLiteral("итог"));
        saveOnce();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
        // The typed name had no extension; the dialog's default suffix turns "итог" into
        // "итог.txt".
        QCOMPARE(filesIn(folder.path()), QStringList {"итог.txt"});
        QCOMPARE(readAll(folder.filePath("итог.txt")).count("\r\n"), 13);

        // Saved again over it: the report is replaced, and nothing asks whether it may be.
        {
            QFile file(folder.filePath("итог.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old\r\n") == 5);
        }
        SaveDialogSeen over;
        answerNextSaveDialog(QStringLiteral("итог"), &over);
        saveOnce();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(over.question.isEmpty(), qPrintable(over.question));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(u'\n')));
        // The whole file is compared with the encoded report, so none of the old contents may
        // remain before or after it.
        QCOMPARE(readAll(folder.filePath("итог.txt")),
                 encodeReport(program.report.reportLines()).bytes);
    }

    // A cancelled and a confirmed save leave nothing of the dialog behind once the program has
    // gone: no settings file, no registry key.
    void saveDialogLeavesNoSettings()
    {
        const LeftBehind traces;
        QProcess run;
        run.setProcessEnvironment(traces.environment());
        run.setProcessChannelMode(QProcess::MergedChannels);
        // The test program starts itself with the name of one test, which runs both rows of
        // realSaveDialog in a process of its own. Settings may be written as late as program exit,
        // so only a process that has ended can show what is left.
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("realSaveDialog")});
        // The limit is 120 seconds, in place of QProcess's default of 30, as the child goes
        // through several dialogs in both rows.
        QVERIFY(run.waitForFinished(120000));
        // Qt Test's exit code is the number of failed tests, and a crash shows in the exit status.
        // Without this check a child that died before opening a dialog would leave no traces and
        // pass. Its merged output explains a failure.
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAll().constData());
        const QStringList left = traces.found();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it is included
// below, where the class is already complete.
LESOMER_TEST_MAIN(ReportTest)
#include "tst_report.moc"
