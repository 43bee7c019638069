// Every text as the user gets it, against files written out by hand from the field method's
// texts: the saved bytes of each category's page report and of some combined reports
// (tests/reports/, Windows-1251 with CR LF), and the texts each page shows besides
// (tests/texts/pages.txt). A one-letter change to any text fails here.
#include "ReportFixtures.h"
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/ParagraphLabel.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The combined reports carry the General page's date (20 September) in every block, where each
// page had a day of its own before (1 to 5 September), so that a block keeping its page's own
// date shows.
const QDate kGeneralSurveyDate(2026, 9, 20);

QDate ownSurveyDate(IndicatorKey key)
{
    return QDate(2026, 9, 1 + indexOf(key));
}

// One page's texts in tests/texts/pages.txt.
struct PageTexts
{
    QString prompt, group, fileName;
    QStringList methodology;
};

// The file's "[page]" sections; each text stands between the first and the last double quote.
QMap<QString, PageTexts> pagesOnScreen()
{
    QFile file(QStringLiteral(":/texts/pages.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, PageTexts> pages;
    PageTexts *page = nullptr;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype open = line.indexOf('"');
        if (line.startsWith('[') && line.endsWith(']')) {
            page = &pages[line.mid(1, line.size() - 2)];
        } else if (page && open > 0) {
            const QString key = line.left(open).trimmed();
            const QString text = line.mid(open + 1, line.lastIndexOf('"') - open - 1);
            if (key == "prompt")
                page->prompt = text;
            else if (key == "group")
                page->group = text;
            else if (key == "file name")
                page->fileName = text;
            else if (key == "methodology")
                page->methodology.append(text);
        }
    }
    return pages;
}

// Empty when the texts agree; otherwise names the text and where it first differs, readably.
QString difference(const char *what, const QStringList &shown, const QStringList &expected)
{
    for (qsizetype line = 0; line < qMax(shown.size(), expected.size()); ++line) {
        const QString a = shown.value(line, "(none)"), b = expected.value(line, "(none)");
        if (a == b)
            continue;
        qsizetype at = 0;
        while (at < qMin(a.size(), b.size()) && a.at(at) == b.at(at))
            ++at;
        return QStringLiteral(
                       "%1, line %2, character %3 differs:\n   shown: \"%4\"\nexpected: \"%5\"")
                .arg(QLatin1String(what))
                .arg(line + 1)
                .arg(at + 1)
                .arg(a, b);
    }
    return {};
}

// The methodology as the page shows it: a paragraph's whole text, or the box's lines.
QStringList methodologyShown(AssessmentPage *page)
{
    if (auto *paragraph = page->findChild<ParagraphLabel *>())
        return {paragraph->text()};
    if (auto *box = page->findChild<QPlainTextEdit *>())
        return box->toPlainText().split('\n');
    return {};
}

QByteArray saveThroughTheReportWindow(Program &program, RecordingDialogs &dialogs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    dialogs.saveAnswers = {path};
    click(saveButton(program));
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly))
        return {};
    return saved.readAll();
}

// Names the first line that differs, in readable text, before the exact comparison of the bytes.
void compareReport(const QByteArray &saved, const QByteArray &expected)
{
    QVERIFY2(!expected.isEmpty(), "the fixture is missing");
    const QList<QByteArray> savedLines = saved.split('\n');
    const QList<QByteArray> expectedLines = expected.split('\n');
    for (qsizetype i = 0; i < qMin(savedLines.size(), expectedLines.size()); ++i) {
        if (savedLines.at(i) == expectedLines.at(i))
            continue;
        const auto show = [](const QByteArray &line) {
            return fromWindows1251(line).replace('\r', "\\r") + " ["
                    + QString::fromLatin1(line.toHex(' ')) + "]";
        };
        QFAIL(qPrintable(QStringLiteral("line %1 differs:\n   saved: \"%2\"\nexpected: \"%3\"")
                                 .arg(i + 1)
                                 .arg(show(savedLines.at(i)), show(expectedLines.at(i)))));
    }
    QCOMPARE(saved.size(), expected.size());
    QCOMPARE(saved, expected);
}

// The pages by their names in tests/texts/pages.txt.
struct PageOnScreen
{
    IndicatorKey key;
    const char *name;
};

constexpr PageOnScreen kPages[] = {
        {IndicatorKey::CampDensity, "camp sites"}, {IndicatorKey::SoilDensity, "soil"},
        {IndicatorKey::HerbCover, "herb layer"},   {IndicatorKey::Undergrowth, "undergrowth"},
        {IndicatorKey::TreeStand, "tree stand"},
};

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageReport_data() { addPageReportRows(); }

    // As the user makes it: the page's tab, the date, the category, Process, Report, Save.
    void pageReport()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(int, category);
        QFETCH(QString, fixtureName);
        RecordingDialogs dialogs;
        Program program;
        AssessmentPage *page = program.main.page(key);
        if (indexOf(key) != 0)
            showPage(program, indexOf(key));
        page->datePicker()->setDate(kFixtureSurveyDate);
        click(page->categoryButton(category));
        QVERIFY(page->processButton()->isEnabled());
        click(page->processButton());
        click(page->reportButton());
        const QByteArray saved = saveThroughTheReportWindow(program, dialogs);
        QVERIFY2(dialogs.boxes.isEmpty(),
                 dialogs.boxes.isEmpty() ? "" : qPrintable(dialogs.boxes.at(0).second));
        compareReport(saved, reportFixture(fixtureName));
    }

    void pageTexts_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        for (const PageOnScreen &page : kPages)
            QTest::addRow("%s", page.name) << page.key;
    }

    // What the page shows besides its categories, and the name its report is proposed under.
    void pageTexts()
    {
        QFETCH(IndicatorKey, key);
        const PageTexts expected = pagesOnScreen().value(QLatin1String(kPages[indexOf(key)].name));
        QVERIFY2(!expected.prompt.isEmpty(), "the page is missing from tests/texts/pages.txt");
        RecordingDialogs dialogs;
        Program program;
        AssessmentPage *page = program.main.page(key);
        if (indexOf(key) != 0)
            showPage(program, indexOf(key));
        const QString differences[] = {
                difference("the prompt", {page->findChild<QLabel *>("choicePrompt")->text()},
                           {expected.prompt}),
                difference("the frame's title", {page->categoryFrame()->title()}, {expected.group}),
                difference("the methodology", methodologyShown(page), expected.methodology),
        };
        for (const QString &found : differences)
            QVERIFY2(found.isEmpty(), qPrintable(found));

        click(page->categoryButton(1));
        click(page->processButton());
        click(page->reportButton());
        click(saveButton(program));
        QCOMPARE(dialogs.saveRequests.size(), 1);
        const QString proposed = dialogs.saveRequests.at(0).proposedName;
        QVERIFY2(proposed == expected.fileName,
                 qPrintable(difference("the proposed file name", {proposed}, {expected.fileName})));
    }

    void combinedReport_data()
    {
        QTest::addColumn<QList<int>>(
                "picks"); // per indicator in order; 0 leaves the frame unpicked
        QTest::addColumn<QString>("fixtureName");
        QTest::addRow("the lightest category of each")
                << QList<int> {1, 1, 1, 1, 1} << "combined-lightest.txt";
        QTest::addRow("the heaviest category of each")
                << QList<int> {3, 2, 5, 5, 5} << "combined-heaviest.txt";
        QTest::addRow("three frames picked")
                << QList<int> {2, 0, 3, 0, 4} << "combined-three-picked.txt";
    }

    void combinedReport()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, fixtureName);
        RecordingDialogs dialogs;
        Program program;
        GeneralPage *general = program.main.generalPage();
        showPage(program, 5);
        // Showing the General page set every page's date to today; each is given its own, and
        // the General page the survey's.
        for (IndicatorKey key : kIndicatorKeys)
            program.main.page(key)->datePicker()->setDate(ownSurveyDate(key));
        general->datePicker()->setDate(kGeneralSurveyDate);
        pickOnGeneralPage(program, picks);
        click(general->processButton());
        click(general->reportButton());
        const QByteArray saved = saveThroughTheReportWindow(program, dialogs);
        QVERIFY(dialogs.boxes.isEmpty());
        compareReport(saved, reportFixture(fixtureName));
    }
};

LESOMER_TEST_MAIN(TextsTest)
#include "tst_texts.moc"
