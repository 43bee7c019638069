/*
 * Composes report text as lists of lines: captions stand at the left margin and the values shown
 * on the page follow, indented, beneath them.
 */
#include "core/ReportComposer.h"

#include "core/PageResult.h"

namespace {

const QString kIndent(6, QLatin1Char(' '));

} // namespace

QStringList reportHeader()
{
    return {QString(), QString(20, QLatin1Char(' ')) + QStringLiteral("ЛЕСОМЕР: ОТЧЕТ"), QString()};
}

QStringList reportBlock(const Indicator &indicator, const PageResult &shown)
{
    QStringList block = {
            indicator.reportTitle.toString(),
            QStringLiteral("Указанная дата проведения исследования:"),
            kIndent + shown.date,
            indicator.valueCaption.toString(),
            kIndent + shown.value,
            QStringLiteral("Вывод: "),
            kIndent + shown.conclusion,
    };
    if (indicator.hasRecommendationCaption)
        block.append(QStringLiteral("Рекомендации: "));
    // Added whether or not the heading was, so without one the recommendation follows directly on
    // the conclusion.
    block.append(kIndent + shown.recommendation);
    // The empty last line separates this block from whatever comes next.
    block.append(QString());
    return block;
}
