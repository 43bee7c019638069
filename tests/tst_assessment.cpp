// The five assessment pages and the main window around them, through the real widgets.
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/ParagraphLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// Plays a sequence such as "c2 p c1 r": choose category 2 by its button, Process, choose
// category 1, Reset. Clicks on a disabled button are made too, and must do nothing.
void play(AssessmentPage *page, const QString &steps)
{
    // An empty string yields no steps at all, so the row with no steps checks a page nobody has
    // touched.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The number after the letter is the 1-based position of the category, so "c3" clicks the
        // third button. An unknown step marks the test as failed but returns only from this
        // helper; the calling test still runs on.
        if (step.startsWith(QLatin1Char('c')))
            click(page->categoryButton(step.mid(1).toInt()));
        else if (step == QLatin1String("p"))
            click(page->processButton());
        else if (step == QLatin1String("r"))
            click(page->resetButton());
        else
            QFAIL("unknown step");
    }
}

} // namespace

// Runs each check on a Program of its own, so no page state passes from one data row to the next.
// What does outlive a Program is the test clock and the default locale, and a test that changes
// either has to put it back. A slot whose name ends in _data fills the rows for the slot of the
// same name without that ending.
class AssessmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the windows before any user input. The order matters: whether a page is built has to
    // be asked before anything reaches for that page's controls.
    void startState()
    {
        Program program;
        QCOMPARE(program.main.windowTitle(), QStringLiteral("Лесомер"));
        auto *tabs = program.control<QTabWidget>("PageControl1");
        QVERIFY(tabs);
        QCOMPARE(tabs->size(), QSize(742, 446));
        QCOMPARE(tabs->currentIndex(), 0);
        const QStringList captions = {"Плотность стоянок туристов",
                                      "Плотность почвы",
                                      "Изменение травянистого покрова",
                                      "Изменение подлеска",
                                      "Изменения древостоя",
                                      "Общий"};
        QCOMPARE(tabs->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(tabs->tabText(i), captions.at(i));
            // The object names count from 1 while the tab indexes count from 0, so tab 0 holds
            // TabSheet1 and tab 5 holds TabSheet6.
            QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        }
        // Only the first page exists yet; the others are made when first needed, with the date
        // the window set for them.
        QVERIFY(program.main.page(IndicatorKey::CampDensity)->isBuilt());
        // These checks stay ahead of the list below, since asking a page for its picker needs the
        // page's controls.
        QVERIFY(!program.main.page(IndicatorKey::SoilDensity)->isBuilt());
        QVERIFY(!program.main.generalPage()->isBuilt());
        // The picker numbers do not follow the order of the tabs: 5 belongs to the General page
        // and 6 to the tree stand, which is the tab before it. Sorting this list by tab would
        // mismatch the names.
        const QList<std::pair<QDateEdit *, const char *>> pickers
                = {{program.main.page(IndicatorKey::CampDensity)->datePicker(), "DateTimePicker1"},
                   {program.main.page(IndicatorKey::SoilDensity)->datePicker(), "DateTimePicker2"},
                   {program.main.page(IndicatorKey::HerbCover)->datePicker(), "DateTimePicker3"},
                   {program.main.page(IndicatorKey::Undergrowth)->datePicker(), "DateTimePicker4"},
                   {program.main.generalPage()->datePicker(), "DateTimePicker5"},
                   {program.main.page(IndicatorKey::TreeStand)->datePicker(), "DateTimePicker6"}};
        for (const auto &[picker, name] : pickers) {
            QCOMPARE(picker->objectName(), QString::fromLatin1(name));
            // Compared with the program's own clock, which the tests can set, and not with the
            // computer's date.
            QCOMPARE(picker->date(), Clock::today());
        }
        const QList<QAction *> menu = program.main.menuBar()->actions();
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu.at(0)->objectName(), QStringLiteral("N4"));
        QCOMPARE(menu.at(0)->text(), QStringLiteral("Выход"));
        QCOMPARE(menu.at(1)->text(), QStringLiteral("О программе"));
        for (QAction *action : menu) {
            // Both entries are commands in the menu bar itself, so neither may open a submenu.
            QVERIFY(!action->menu());
            QVERIFY(action->shortcut().isEmpty());
        }
        const Qt::WindowFlags flags = program.main.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window; the
        // missing maximize button alone would not.
        QCOMPARE(program.main.minimumSize(), program.main.maximumSize());
    }

    void exitClosesEveryWindow()
    {
        Program program;
        // The report window is opened first so that Exit has a second window to close; otherwise
        // the last check would hold without Exit doing anything.
        program.report.showReport();
        QVERIFY(program.report.isVisible());
        program.control<QAction>("N4")->trigger();
        QVERIFY(!program.main.isVisible());
        QVERIFY(!program.report.isVisible());
    }

    void commandFlags_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("process");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("reset");
        // Each row gives the steps and then the expected state of Process, Report and Reset after
        // the last step. For "c1 p c2 r": the choice turns Process on, Process turns itself off
        // and the other two on, the new choice turns Process on again, and Reset turns off Report
        // and Reset only.
        const struct
        {
            const char *steps;
            bool process, report, reset;
        } rows[] = {
                {"", false, false, false},
                {"p r", false, false, false}, // disabled buttons do nothing
                {"c1", true, false, false},
                {"c1 c1", true, false, false},
                {"c1 p", false, true, true},
                {"c2 p c2", false, true, true}, // the chosen category again: nothing
                {"c2 p c1", true, true, true},
                {"c1 p r", false, false, false},
                {"c1 p c2 r", true, false, false},  // Reset leaves Process as it was
                {"c1 p c2 r p", false, true, true}, // Process with nothing chosen
                {"c1 p r c1", true, false, false},
        };
        // Every sequence is run on each indicator's page, because the button rules are the same
        // for all of them. The page number in the row name counts from 1.
        for (IndicatorKey key : kIndicatorKeys) {
            for (const auto &row : rows) {
                QTest::addRow("page%d: %s", indexOf(key) + 1, row.steps)
                        << key << QString::fromLatin1(row.steps) << row.process << row.report
                        << row.reset;
            }
        }
    }

    void commandFlags()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(QString, steps);
        Program program;
        showPage(program, indexOf(key));
        AssessmentPage *page = program.main.page(key);
        play(page, steps);
        // The flags are read once, after the whole sequence, so a row says nothing about the
        // states in between.
        const CommandFlags flags = flagsOf(page);
        // QTEST compares the value with the column of that name in the current row, so these
        // strings must match the columns declared in commandFlags_data.
        QTEST(flags.process, "process");
        QTEST(flags.report, "report");
        QTEST(flags.reset, "reset");
    }

    void everyCategoryShowsItsTexts_data() { addCategoryRows(); }

    // Takes one category through choice and Process and compares the four shown results with the
    // catalogue, so a changed catalogue text needs no change here. The rows come from a shared
    // helper.
    void everyCategoryShowsItsTexts()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(int, position);
        Program program;
        showPage(program, indexOf(key));
        AssessmentPage *page = program.main.page(key);
        click(page->categoryButton(position));
        QVERIFY(page->categoryButton(position)->isChecked());
        click(page->processButton());

        const Category &category = page->indicator().category(position);
        // The date field shows the short form of the picker's date, and the picker has not been
        // touched, so it is today's.
        QCOMPARE(page->dateField()->text(), shortToday());
        QCOMPARE(page->valueField()->text(), category.option.toString());
        QCOMPARE(page->conclusionLabel()->text(), category.conclusion.toString());
        QCOMPARE(page->recommendationLabel()->text(), category.recommendation.toString());
        // The labels grow to show every line of their text.
        for (QLabel *label : {page->conclusionLabel(), page->recommendationLabel()})
            QVERIFY(label->height() >= label->heightForWidth(label->width())
                    || label->height() == 41);
    }

    // The option text ends in a blank, and the value field has to keep it. QCOMPARE is exact, so
    // trimming the text anywhere between the catalogue and the label would fail here.
    void trailingBlankSurvives()
    {
        Program program;
        showPage(program, 1);
        click(program.control<QRadioButton>("RadioButton5"));
        click(program.control<QPushButton>("Button3"));
        QCOMPARE(program.control<QLabel>("StaticText4")->text(), QStringLiteral("Два и более "));
        QCOMPARE(program.control<QLabel>("Label27")->text(),
                 QStringLiteral("Избыточное уплотнение почвы"));
    }

    // Lists the options whose text stands in a label of its own beside a button without a caption:
    // two on the undergrowth page and five on the tree stand page. Each row pairs a label with the
    // button it must choose.
    void optionTextChoosesItsCategory_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("radio");
        QTest::addRow("Label20") << IndicatorKey::Undergrowth << "Label20"
                                 << "RadioButton14";
        QTest::addRow("Label44") << IndicatorKey::Undergrowth << "Label44"
                                 << "RadioButton15";
        QTest::addRow("Label55") << IndicatorKey::TreeStand << "Label55"
                                 << "RadioButton31";
        QTest::addRow("Label56") << IndicatorKey::TreeStand << "Label56"
                                 << "RadioButton32";
        QTest::addRow("Label65") << IndicatorKey::TreeStand << "Label65"
                                 << "RadioButton33";
        QTest::addRow("Label66") << IndicatorKey::TreeStand << "Label66"
                                 << "RadioButton34";
        QTest::addRow("Label67") << IndicatorKey::TreeStand << "Label67"
                                 << "RadioButton35";
    }

    void optionTextChoosesItsCategory()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(QString, label);
        QFETCH(QString, radio);
        Program program;
        showPage(program, indexOf(key));
        AssessmentPage *page = program.main.page(key);
        auto *text = program.main.findChild<QLabel *>(label);
        auto *button = program.main.findChild<QRadioButton *>(radio);
        // Checked before either pointer is used, so a renamed control gives a failed test and not
        // a crash.
        QVERIFY(text && button);
        // The empty caption is the reason the label has to pass its click on: without that, a
        // click on the words would choose nothing.
        QVERIFY(button->text().isEmpty());
        click(text);
        QVERIFY(button->isChecked());
        QVERIFY(page->processButton()->isEnabled());
        click(page->processButton());
        // The value shown after Process is the very text the user clicked on, so the label and the
        // catalogue's option must agree to the letter.
        QCOMPARE(page->valueField()->text(), text->text());
        // A second click on the chosen category's text changes nothing.
        click(text);
        // Process turned itself off when it ran above. Had the second click counted as a new
        // choice, it would be on again.
        QVERIFY(!page->processButton()->isEnabled());
    }

    // Pins one long option text to a literal, where the table-driven tests compare only against
    // the catalogue or the label and would follow a mistake made there. The page index counts from
    // 0, so 3 is the undergrowth page.
    void undergrowthFifthText()
    {
        Program program;
        showPage(program, 3);
        click(program.control<QLabel>("Label44"));
        click(program.control<QPushButton>("Button8"));
        QCOMPARE(program.control<QLabel>("StaticText7")->text(),
                 QStringLiteral(
                         "Поврежденных более 15; высота менее 1,2; волчье лыко, береза, рябина"));
    }

    // Reaches the one state in which Process is on without a choice: Reset drops the choice but
    // leaves Process on, because category 2 was chosen after the last Process.
    void processWithNothingChosen()
    {
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        play(page, QStringLiteral("c1 p c2 r"));
        QCOMPARE(page->chosenCategory(), 0);
        QVERIFY(page->processButton()->isEnabled());
        click(page->processButton());
        // The date is filled in even so; only the three texts that depend on a category stay
        // empty.
        QCOMPARE(page->dateField()->text(), shortToday());
        QVERIFY(page->valueField()->text().isEmpty());
        QVERIFY(page->conclusionLabel()->text().isEmpty());
        QVERIFY(page->recommendationLabel()->text().isEmpty());
        const CommandFlags flags = flagsOf(page);
        QVERIFY(!flags.process && flags.report && flags.reset);
    }

    // Uses a date other than today and then moves the clock, so that the picker's old date, the
    // day the program started and the day of the Reset are three different days and only the last
    // can pass.
    void resetEmptiesResultsAndRestoresToday()
    {
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        page->datePicker()->setDate(QDate(2020, 5, 17));
        play(page, QStringLiteral("c3 p"));
        QCOMPARE(page->dateField()->text(), systemShortDate(QDate(2020, 5, 17)));
        // Today as it is at the Reset: the program ran past midnight.
        const QDate nextDay = kTestDay.addDays(1);
        // Set after Process and before Reset. The picker must end on this day, which shows that
        // Reset asks the clock again and does not reuse the date from the start.
        Clock::setToday(nextDay);
        // A failed QCOMPARE returns from the test at once, so the clock is put back by a guard
        // that runs on every way out. The later tests rely on the usual day.
        const auto backToTheTestDay = qScopeGuard([] { Clock::setToday(kTestDay); });
        click(page->resetButton());
        QCOMPARE(page->datePicker()->date(), nextDay);
        QCOMPARE(page->chosenCategory(), 0);
        const PageResult result = page->result();
        QVERIFY(result.date.isEmpty() && result.value.isEmpty() && result.conclusion.isEmpty()
                && result.recommendation.isEmpty());
    }

    // The shown results are a snapshot taken by Process. Changing the date or the category
    // afterwards must leave all four texts alone until Process is clicked again.
    void laterDateOrCategoryWaitsForProcess()
    {
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        play(page, QStringLiteral("c1 p"));
        const PageResult before = page->result();
        page->datePicker()->setDate(QDate(2021, 1, 2));
        click(page->categoryButton(3));
        // Read between the new input and the next Process, the only moment at which a result that
        // followed the input too early would show.
        const PageResult after = page->result();
        QCOMPARE(after.date, before.date);
        QCOMPARE(after.value, before.value);
        QCOMPARE(after.conclusion, before.conclusion);
        QCOMPARE(after.recommendation, before.recommendation);
        click(page->processButton());
        // The third category's text and the new date arrive together, so one click takes in both
        // changes.
        QCOMPARE(page->valueField()->text(), QStringLiteral("Более трех"));
        QCOMPARE(page->dateField()->text(), systemShortDate(QDate(2021, 1, 2)));
    }

    // Each row gives a locale and the long date expected in the picker for 9 March 2026. A
    // one-digit day also shows that no leading zero is added.
    void dateFormats_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown"); // the long date, without the weekday
        QTest::addRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "9 марта 2026 г.";
        QTest::addRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << "March 9, 2026";
        QTest::addRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "9. März 2026";
    }

    void dateFormats()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        // A default-constructed QLocale takes the default locale of this moment, so it must be
        // made before setDefault.
        const QLocale previous;
        QLocale::setDefault(locale);
        {
            // The Program is built after the locale is set, so its widgets start with it, and the
            // inner block ends it before the former locale comes back.
            Program program;
            AssessmentPage *page = program.main.page(IndicatorKey::SoilDensity);
            const QDate date(2026, 3, 9);
            page->datePicker()->setDate(date);
            QVERIFY(page->datePicker()->calendarPopup());
            // The date picker keeps its visible text in a line edit inside it, so the text is read
            // there, as the user sees it.
            QCOMPARE(page->datePicker()->findChild<QLineEdit *>()->text(), shown);
            // Nothing is chosen yet, so Process is off and this click must do nothing; the real
            // Process comes after a category is chosen.
            play(page, QStringLiteral("p"));
            click(page->categoryButton(1));
            click(page->processButton());
            QCOMPARE(page->dateField()->text(), systemShortDate(date));
            QVERIFY(!page->dateField()->text().contains(QLatin1Char(':'))); // never a time
        }
        QLocale::setDefault(previous);
    }

    void captionlessButtonsAreAnnounced()
    {
        Program program;
        // The pages are made when first needed, and the controls below are looked up by name, so
        // their pages are shown first.
        for (int page : {2, 3, 4})
            showPage(program, page);
        for (auto [radio, label] : {std::pair {"RadioButton14", "Label20"},
                                    {"RadioButton15", "Label44"},
                                    {"RadioButton31", "Label55"},
                                    {"RadioButton35", "Label67"}}) {
            auto *button = program.control<QRadioButton>(radio);
            QVERIFY(button);
            // A button without a caption would be announced as a nameless radio button. It has to
            // carry the text of the label beside it as its accessible name.
            QCOMPARE(button->accessibleName(), program.control<QLabel>(label)->text());
        }
        // A wrapping button is still announced by its own caption.
        auto *wrapping = program.control<QRadioButton>("RadioButton7");
        // The name is asked of the accessibility interface, as a screen reader does. The widget's
        // accessibleName property holds only a name set by hand, and would not show what is
        // announced from the caption.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(wrapping);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name),
                 QStringLiteral(
                         "Лесные преобладают, луговые - 2-3, рудеральные - нет или единичные"));
    }

    // A turn of the mouse wheel over the tab row switches no page (landing on the General page
    // would reset every result); the keyboard still switches them.
    void wheelSwitchesNoPage()
    {
        Program program;
        auto *tabs = program.control<QTabWidget>("PageControl1");
        AssessmentPage *page = program.main.page(IndicatorKey::CampDensity);
        // A result is made first, so that a passing visit to the General page would leave a trace:
        // it would empty the conclusion compared below even if the tab came back to 0.
        click(page->categoryButton(2));
        click(page->processButton());
        const QString conclusion = page->conclusionLabel()->text();
        QVERIFY(!conclusion.isEmpty());
        QTabBar *bar = tabs->tabBar();
        const QPointF overTheTabs = bar->tabRect(2).center();
        // A wheel notch is 120 units. The list turns three notches down, one up, and then five in
        // a single event; after each one the first tab must still be current.
        for (int notch : {-120, -120, -120, 120, -120 * 5}) {
            QWheelEvent wheel(overTheTabs, bar->mapToGlobal(overTheTabs), QPoint(),
                              QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            // Sent straight to the tab bar, since that is the widget under the pointer when the
            // user turns the wheel over the tabs.
            QApplication::sendEvent(bar, &wheel);
            QCOMPARE(tabs->currentIndex(), 0);
        }
        QCOMPARE(page->conclusionLabel()->text(), conclusion);

        page->processButton()->setFocus();
        QTest::keyClick(page->processButton(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
    }

    // What a screen reader announces for each control: the date pickers and a methodology memo
    // by their headings, a methodology paragraph by its own text (the heading is heard before
    // it, and once), the General page's lists by their headings.
    void controlsAreNamedByTheirPurpose()
    {
        Program program;
        const auto nameOf = [](QWidget *widget) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
        };
        const QString datePrompt = QStringLiteral("Укажите дату проведения исследования:");
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            QCOMPARE(nameOf(page->datePicker()), datePrompt);
            // A page shows its methodology either in a paragraph label or in a memo, and the
            // expected name depends on which: the label speaks its own text, the memo is named by
            // its heading.
            if (auto *paragraph = page->findChild<ParagraphLabel *>()) {
                QCOMPARE(nameOf(paragraph), paragraph->text());
                // Two empty strings would pass the comparison above, so the length shows that a
                // real paragraph is there.
                QVERIFY(paragraph->text().size() > 100);
            } else {
                auto *memo = page->findChild<QPlainTextEdit *>();
                QVERIFY(memo);
                QCOMPARE(nameOf(memo), QStringLiteral("Методика оценки:"));
            }
        }
        GeneralPage *general = program.main.generalPage();
        QCOMPARE(nameOf(general->datePicker()), datePrompt);
        QCOMPARE(nameOf(general->conclusionsList()), QStringLiteral("Выводы"));
        QCOMPARE(nameOf(general->recommendationsList()), QStringLiteral("Рекомендации"));
        for (QGroupBox *frame : general->findChildren<QGroupBox *>())
            QCOMPARE(nameOf(frame), frame->title());
    }

    void resultIsSpokenAfterProcess_data() { addPageRows(); }

    // Process moves the focus on (Process is disabled then); the command that takes it, and the
    // next one, carry the shown result for a screen reader. Reset takes it away again.
    void resultIsSpokenAfterProcess()
    {
        QFETCH(int, page);
        Program program;
        QVERIFY(activateMainWindow(program));
        showPage(program, page);
        // Page 5 is the General page and has no entry in kIndicatorKeys, whose indexes end at 4.
        // There the choice is made in the soil density frame.
        if (page == 5)
            click(program.main.generalPage()->option(IndicatorKey::SoilDensity, 2));
        else
            click(program.main.page(kIndicatorKeys[page])->categoryButton(2));
        const auto [process, report, reset] = pageCommands(program, page);
        // Looks up the category chosen above. For the General page the index is 1, soil density,
        // to match the option clicked there; the two places must change together.
        const Category &shown
                = Catalogue::indicator(kIndicatorKeys[page == 5 ? 1 : page]).category(2);
        process->setFocus(Qt::TabFocusReason);
        // The key is used and not a mouse click, because the check after it is about where the
        // focus goes when the focused button turns itself off.
        QTest::keyClick(process, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), report);
        for (QPushButton *command : {report, reset}) {
            const QString description = command->accessibleDescription();
            // Contained and not equal, since the description may hold more than these two texts.
            // They are trimmed because catalogue texts can end in a blank that the description
            // need not keep.
            QVERIFY2(description.contains(shown.conclusion.toString().trimmed())
                             && description.contains(shown.recommendation.toString().trimmed()),
                     qPrintable(description));
        }
        QTest::keyClick(report, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reset);
        QTest::keyClick(reset, Qt::Key_Space);
        // An old description left on a button would have a result read aloud that is no longer on
        // the screen.
        QCOMPARE(report->accessibleDescription(), QString());
        QCOMPARE(reset->accessibleDescription(), QString());
    }

    void arrowsChooseACategory_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Qt::Key>("next");
        QTest::addColumn<Qt::Key>("previous");
        // Six pages with two pairs of keys make twelve rows. Down and Right must act alike, and so
        // must Up and Left.
        for (int page = 0; page <= 5; ++page) {
            QTest::addRow("page %d, Down and Up", page) << page << Qt::Key_Down << Qt::Key_Up;
            QTest::addRow("page %d, Right and Left", page) << page << Qt::Key_Right << Qt::Key_Left;
        }
    }

    // In a frame where nothing is chosen yet, an arrow key chooses the option that has the focus
    // (and Process comes on); from there the arrows move the choice in the frame's order, round
    // from the last to the first and back.
    void arrowsChooseACategory()
    {
        QFETCH(int, page);
        QFETCH(Qt::Key, next);
        QFETCH(Qt::Key, previous);
        Program program;
        QVERIFY(activateMainWindow(program));
        showPage(program, page);
        // On the General page the first frame is tried, which belongs to the first indicator.
        const IndicatorKey key = kIndicatorKeys[page == 5 ? 0 : page];
        // The choice is read from the indicator's own page in both cases: a pick in a General
        // frame has to reach that page as well.
        AssessmentPage *chooser = program.main.page(key);
        const auto option = [&](int position) -> QRadioButton * {
            return page == 5 ? program.main.generalPage()->option(key, position)
                             : chooser->categoryButton(position);
        };
        // Takes the focus without choosing, which is the state the first arrow key starts from.
        option(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(option(1), next);
        // The first arrow must not move on: the focus stays on option 1 and only the choice is
        // made. The same key pressed again goes to option 2.
        QCOMPARE(QApplication::focusWidget(), option(1));
        QVERIFY(option(1)->isChecked());
        QCOMPARE(chooser->chosenCategory(), 1);
        QVERIFY(chooser->processButton()->isEnabled());
        QTest::keyClick(option(1), next);
        QCOMPARE(QApplication::focusWidget(), option(2));
        QVERIFY(option(2)->isChecked() && !option(1)->isChecked());
        QCOMPARE(chooser->chosenCategory(), 2);
        QTest::keyClick(option(2), previous);
        QCOMPARE(chooser->chosenCategory(), 1);
        QTest::keyClick(option(1), previous);
        // The number of categories is taken from the catalogue, because it decides where stepping
        // back from the first option lands.
        const int last = Catalogue::indicator(key).categoryCount();
        QCOMPARE(QApplication::focusWidget(), option(last));
        QCOMPARE(chooser->chosenCategory(), last);
        QTest::keyClick(option(last), next);
        QCOMPARE(QApplication::focusWidget(), option(1));
        QCOMPARE(chooser->chosenCategory(), 1);
    }

    void enterPressesTheFocusedCommand_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Qt::Key>("key");
        for (int page = 0; page <= 5; ++page) {
            QTest::addRow("page %d, Return", page)
                    << page << Qt::KeyboardModifiers() << Qt::Key_Return;
            // Qt marks keypad keys with KeypadModifier, so this row also checks that the mark is
            // not mistaken for a held Ctrl, Shift or Alt.
            QTest::addRow("page %d, the keypad's Enter", page)
                    << page << Qt::KeyboardModifiers(Qt::KeypadModifier) << Qt::Key_Enter;
        }
    }

    // Return and the keypad's Enter press the focused command, as Space does: Process shows the
    // result, Report opens the report window, Reset empties the results.
    void enterPressesTheFocusedCommand()
    {
        QFETCH(int, page);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Qt::Key, key);
        Program program;
        QVERIFY(activateMainWindow(program));
        showPage(program, page);
        if (page == 5)
            click(program.main.generalPage()->option(IndicatorKey::SoilDensity, 2));
        else
            click(program.main.page(kIndicatorKeys[page])->categoryButton(2));
        const auto [process, report, reset] = pageCommands(program, page);
        process->setFocus(Qt::TabFocusReason);
        QTest::keyClick(process, key, modifiers);
        QVERIFY(report->isEnabled() && reset->isEnabled());
        // Process has turned itself off, and the focus has gone to Report, so the same key can
        // open the report next.
        QCOMPARE(QApplication::focusWidget(), report);

        // Held down, the key presses once, however often it repeats.
        const QSignalSpy pressed(report, &QAbstractButton::clicked);
        QTest::keyPress(report, key, modifiers);
        for (int repeat = 0; repeat < 4; ++repeat) {
            // The last argument marks the event as an automatic repeat. With the first press that
            // makes five press events before the release, and only one click may come of them.
            QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(report, &held);
        }
        QTest::keyRelease(report, key, modifiers);
        QCOMPARE(pressed.count(), 1);
        QVERIFY(program.report.isVisible());
        program.report.close();

        reset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(reset, key, modifiers);
        // Report being off shows that Reset took effect, and it is also the starting point of the
        // Ctrl check below.
        QVERIFY(!report->isEnabled());
        // With a modifier it is another command's key, and presses nothing.
        if (page == 5)
            click(program.main.generalPage()->option(IndicatorKey::SoilDensity, 1));
        else
            click(program.main.page(kIndicatorKeys[page])->categoryButton(1));
        // Category 1 was chosen so that Process is on again. On a disabled button the key would do
        // nothing anyway, and the check after it would prove nothing.
        process->setFocus(Qt::TabFocusReason);
        QTest::keyClick(process, key, modifiers | Qt::ControlModifier);
        // Report comes on only through Process, so its being off shows that Ctrl with the key
        // pressed nothing.
        QVERIFY(!report->isEnabled());
    }

    void clickOnATabFocusesTheTabs_data() { addPageRows(); }

    // From a control of another page, a click on a page's tab leaves the focus on the tabs,
    // whichever page it is.
    void clickOnATabFocusesTheTabs()
    {
        QFETCH(int, page);
        Program program;
        QVERIFY(activateMainWindow(program));
        // The start must be a page other than the one under test, so that the click really changes
        // pages: page 0 is reached from page 1, the others from page 0.
        const int before = page == 0 ? 1 : 0;
        showPage(program, before);
        // The focus is put inside the page that is about to be hidden, and checked, because it
        // must then go to the tabs and not to a control of the new page.
        pickerOf(program, before)->setFocus(Qt::TabFocusReason);
        QVERIFY(pickerOf(program, before)->hasFocus());
        showPage(program, page);
        QCOMPARE(QApplication::focusWidget(),
                 program.control<QTabWidget>("PageControl1")->tabBar());
    }

    void keyboardOrder_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        for (IndicatorKey key : kIndicatorKeys)
            QTest::addRow("page%d", indexOf(key) + 1) << key;
    }

    // Checks that the focus order within a page runs from the date, through the categories in
    // order, to Process, Report and Reset. It follows the chain of widgets and presses no keys, so
    // buttons that are off are covered too.
    void keyboardOrder()
    {
        QFETCH(IndicatorKey, key);
        Program program;
        AssessmentPage *page = program.main.page(key);
        QList<QWidget *> expected = {page->datePicker()};
        for (int i = 1; i <= page->indicator().categoryCount(); ++i)
            expected.append(page->categoryButton(i));
        expected << page->processButton() << page->reportButton() << page->resetButton();

        QList<QWidget *> order;
        // The chain is a ring that also holds inner and unrelated widgets, which are passed over.
        for (QWidget *widget = page->datePicker(); order.size() < expected.size();
             widget = widget->nextInFocusChain()) {
            if (expected.contains(widget) && !order.contains(widget))
                order.append(widget);
            // The walk ends at Reset, so a control that comes after it in the chain is missing
            // from the list and the comparison fails.
            if (widget == page->resetButton())
                break;
        }
        QCOMPARE(order, expected);
    }

    void pageKeysFromEveryControl_data() { addPageRows(); }

    // Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the
    // previous one, from every control of a page, the date picker included, and no date changes.
    void pageKeysFromEveryControl()
    {
        QFETCH(int, page);
        Program program;
        QVERIFY(activateMainWindow(program));
        auto *tabs = program.control<QTabWidget>("PageControl1");
        showPage(program, page);
        // With results, every command but Process takes the focus (and the General page's lists
        // come into view).
        if (page < 5)
            click(program.main.page(kIndicatorKeys[page])->categoryButton(1));
        // The General page gets no choice first: its Process is on from the start, while the other
        // pages need a category before theirs comes on.
        click(pageCommands(program, page).process);
        // The page's controls, once round its Tab chain from the date picker.
        QList<QWidget *> controls {pickerOf(program, page)};
        controls.first()->setFocus(Qt::TabFocusReason);
        // Tab is pressed until a control comes up a second time. The limit of 60 ends the walk if
        // that never happens.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (controls.contains(QApplication::focusWidget()))
                break;
            controls.append(QApplication::focusWidget());
        }
        // A walk that stopped at once would leave too little to try below, and the test would pass
        // having checked almost nothing.
        QVERIFY(controls.size() >= 4);
        // The third value is the step between pages. Ctrl+Shift+Tab is sent as Key_Backtab, the
        // key Qt reports when Tab is pressed with Shift.
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> keys[]
                = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                   {Qt::Key_PageDown, Qt::ControlModifier, 1},
                   {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                   {Qt::Key_PageUp, Qt::ControlModifier, -1}};
        for (QWidget *control : std::as_const(controls)) {
            for (const auto &[key, modifiers, step] : keys) {
                // The key before has turned the page, so each try goes back to the page under test
                // before it sets the focus.
                tabs->setCurrentIndex(page);
                control->setFocus(Qt::TabFocusReason);
                QList<QDate> dates;
                // The dates of all six pickers are noted, because a date picker has a use of its
                // own for PageDown and PageUp and must not act on them while Ctrl is held.
                for (int other = 0; other <= 5; ++other)
                    dates.append(pickerOf(program, other)->date());
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                // Adding 6 keeps the sum from going negative. From page 0 a step back gives (0 - 1
                // + 6) % 6 = 5, and from page 5 a step on gives 12 % 6 = 0, so the pages go round
                // in both directions.
                QVERIFY2(tabs->currentIndex() == (page + step + 6) % 6,
                         qPrintable(QStringLiteral("%1 from %2 turned to page %3")
                                            .arg(QKeySequence(key | modifiers).toString(),
                                                 control->objectName())
                                            .arg(tabs->currentIndex() + 1)));
                for (int other = 0; other <= 5; ++other)
                    QCOMPARE(pickerOf(program, other)->date(), dates.at(other));
            }
        }
        // Without Ctrl, PageDown and PageUp still change the picker's date (on a day that can go
        // ten days down, whatever today is).
        tabs->setCurrentIndex(page);
        QDateEdit *picker = pickerOf(program, page);
        picker->setDate(QDate(2024, 3, 15));
        picker->setFocus(Qt::TabFocusReason);
        // Read back from the picker after it was set, so the comparison below starts from what the
        // picker really holds.
        const QDate date = picker->date();
        QTest::keyClick(picker, Qt::Key_PageDown);
        // The same key as above, without Ctrl, belongs to the picker: the page must stay and the
        // date must move.
        QCOMPARE(tabs->currentIndex(), page);
        QVERIFY(picker->date() != date);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in that same file.
LESOMER_TEST_MAIN(AssessmentTest)
#include "tst_assessment.moc"
