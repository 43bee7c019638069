// The report's header and blocks as the core composes them from the texts a page shows: every
// category's page report against the saved reports written out by hand (tests/reports/), and a
// page that shows nothing. No widget, no application.
#include "ReportFixtures.h"
#include "core/PageResult.h"
#include "core/ReportComposer.h"
#include "core/ReportFile.h"

#include <QTest>

namespace {

const QString kSixBlanks(6, QLatin1Char(' '));

// A page's texts after Process on the category, on the fixtures' survey date (as ru_RU writes it
// short).
PageResult processed(const Indicator &indicator, int position)
{
    const Category &category = indicator.category(position);
    return {kFixtureSurveyDate.toString(QStringLiteral("dd.MM.yyyy")), category.option.toString(),
            category.conclusion.toString(), category.recommendation.toString()};
}

} // namespace

class ReportComposerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageReport_data() { addPageReportRows(); }

    // The header and the page's block, saved, are the fixture's bytes.
    void pageReport()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(int, category);
        QFETCH(QString, fixtureName);
        const Indicator &indicator = Catalogue::indicator(key);
        const QStringList lines
                = reportHeader() + reportBlock(indicator, processed(indicator, category));
        const EncodedText saved = encodeReport(lines);
        QVERIFY(saved.unencodable.isEmpty());
        const QByteArray expected = reportFixture(fixtureName);
        QVERIFY2(!expected.isEmpty(), "the fixture is missing");
        // The first line that differs, readably, before the bytes.
        const QList<QByteArray> expectedLines = expected.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(
                    i < expectedLines.size()
                            && encodeReport({lines.at(i)}).bytes == expectedLines.at(i) + '\n',
                    qPrintable(
                            QStringLiteral("line %1 differs: \"%2\"").arg(i + 1).arg(lines.at(i))));
        }
        QCOMPARE(saved.bytes, expected);
    }

    void unprocessedPage_data()
    {
        QTest::addColumn<IndicatorKey>("key");
        QTest::addColumn<int>("lines");
        QTest::addRow("camp sites") << IndicatorKey::CampDensity << 10;
        QTest::addRow("herb layer, without a recommendation heading")
                << IndicatorKey::HerbCover << 9;
    }

    // A page that shows no result gives its block with six blanks for each of its values.
    void unprocessedPage()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(int, lines);
        const Indicator &indicator = Catalogue::indicator(key);
        const QStringList block = reportBlock(indicator, PageResult {});
        QCOMPARE(block.size(), lines);
        QCOMPARE(block.first(), indicator.reportTitle.toString());
        const QList<int> values {2, 4, 6, lines - 2};
        for (int line : values)
            QCOMPARE(block.at(line), kSixBlanks);
        QCOMPARE(block.last(), QString());
    }
};

QTEST_APPLESS_MAIN(ReportComposerTest)
#include "tst_reportcomposer.moc"
