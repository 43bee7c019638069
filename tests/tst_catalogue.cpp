// The catalogue's structure: what the pages, the General page and the reports rely on.
#include "core/Catalogue.h"

#include <QSet>
#include <QTest>

// Looks indicators up by key through Catalogue::indicator and compares their categories, captions
// and methodology entries with fixed expectations. Qt Test calls each test slot by itself, and
// categoryCounts once for each row that categoryCounts_data adds. The slots share no state, so any
// of them can run alone.
class CatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryCounts_data()
    {
        // The column names and types must match the QFETCH calls in categoryCounts.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("count");
        QTest::addRow("camp sites") << indexOf(IndicatorKey::CampDensity) << 3;
        QTest::addRow("soil") << indexOf(IndicatorKey::SoilDensity) << 2;
        QTest::addRow("herb layer") << indexOf(IndicatorKey::HerbCover) << 5;
        QTest::addRow("undergrowth") << indexOf(IndicatorKey::Undergrowth) << 5;
        QTest::addRow("tree stand") << indexOf(IndicatorKey::TreeStand) << 5;
    }

    void categoryCounts()
    {
        QFETCH(int, key);
        QFETCH(int, count);
        const Indicator &indicator = Catalogue::indicator(kIndicatorKeys.at(key));
        // Holds only while an indicator's enum value equals its position in kIndicatorKeys.
        QCOMPARE(int(indicator.key), key);
        QCOMPARE(indicator.categoryCount(), count);
        // Every category can be told apart by what the user picks and by what it concludes.
        QSet<QString> options, conclusions;
        // Categories are numbered from 1, so a count of 3 visits 1, 2 and 3.
        for (int i = 1; i <= count; ++i) {
            const Category &category = indicator.category(i);
            QVERIFY(!category.option.isEmpty() && !category.recommendation.isEmpty());
            options.insert(category.option.toString());
            conclusions.insert(category.conclusion.toString());
        }
        // A set drops repeats: two equal options among 5 categories would leave 4 and fail here.
        QCOMPARE(options.size(), count);
        QCOMPARE(conclusions.size(), count);
    }

    void onlyTheHerbLayerLacksARecommendationHeading()
    {
        for (IndicatorKey key : kIndicatorKeys) {
            QCOMPARE(Catalogue::indicator(key).hasRecommendationCaption,
                     key != IndicatorKey::HerbCover);
        }
    }

    void blanksAreKept()
    {
        // Trimming or collapsing blanks in the catalogue's texts would break these checks.
        QVERIFY(Catalogue::indicator(IndicatorKey::CampDensity).category(2).option.endsWith(u' '));
        QVERIFY(Catalogue::indicator(IndicatorKey::SoilDensity).category(2).option.endsWith(u' '));
        QVERIFY(Catalogue::indicator(IndicatorKey::Undergrowth)
                        .category(3)
                        .recommendation.contains(u"подлеска  -"));
        QVERIFY(Catalogue::indicator(IndicatorKey::TreeStand)
                        .category(3)
                        .recommendation.contains(u"древостоя  -"));
        QVERIFY(Catalogue::indicator(IndicatorKey::Undergrowth)
                        .category(5)
                        .recommendation.contains(u"не  соответствует"));
        QVERIFY(Catalogue::indicator(IndicatorKey::SoilDensity).choicePrompt.endsWith(u"г/см  )"));
    }

    void methodologyLists()
    {
        const Indicator &undergrowth = Catalogue::indicator(IndicatorKey::Undergrowth);
        const Indicator &treeStand = Catalogue::indicator(IndicatorKey::TreeStand);
        QCOMPARE(std::ssize(undergrowth.methodology), 21);
        QCOMPARE(std::ssize(treeStand.methodology), 24);
        // The size checks come first because a failed QCOMPARE leaves the slot, which keeps index
        // 9, the tenth entry, in range.
        QVERIFY(undergrowth.methodology[9].isEmpty());
        QVERIFY(treeStand.methodology[9].isEmpty());
        for (IndicatorKey key :
             {IndicatorKey::CampDensity, IndicatorKey::SoilDensity, IndicatorKey::HerbCover})
            QCOMPARE(std::ssize(Catalogue::indicator(key).methodology), 1);
    }
};

// No application object is created, so the slots must not need an event loop or widgets.
QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
