#pragma once

#include "IndicatorKeyType.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QTest>

// The saved reports written out by hand (tests/reports/, compiled in as resources): one per
// category of every page, and some combined ones. See tests/reports/README.md.

// The survey date of every page report in the fixtures.
inline const QDate kFixtureSurveyDate(2026, 9, 13);

inline QByteArray reportFixture(const QString &name)
{
    QFile file(QStringLiteral(":/reports/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A test's rows, one per category of every page: an IndicatorKey column "key", an int column
// "category" and the name of its page report's fixture, "fixtureName".
inline void addPageReportRows()
{
    struct Page
    {
        IndicatorKey key;
        const char *fixturePrefix;
        const char *name;
    };
    static constexpr Page pages[] = {
            {IndicatorKey::CampDensity, "camp-sites", "camp sites"},
            {IndicatorKey::SoilDensity, "soil", "soil"},
            {IndicatorKey::HerbCover, "herb-layer", "herb layer"},
            {IndicatorKey::Undergrowth, "undergrowth", "undergrowth"},
            {IndicatorKey::TreeStand, "tree-stand", "tree stand"},
    };
    QTest::addColumn<IndicatorKey>("key");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("fixtureName");
    // The counts are the field method's: three, two and three times five categories.
    const int counts[] = {3, 2, 5, 5, 5};
    for (const Page &page : pages) {
        for (int category = 1; category <= counts[indexOf(page.key)]; ++category) {
            QTest::addRow("%s, category %d", page.name, category)
                    << page.key << category
                    << QStringLiteral("%1-%2.txt")
                               .arg(QLatin1String(page.fixturePrefix))
                               .arg(category);
        }
    }
}
