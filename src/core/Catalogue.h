#pragma once

#include <QStringView>

#include <array>
#include <cstddef>
#include <span>

// The five indicators of recreational load, in the order used everywhere: pages, the general
// processing, the lists and the report blocks.
enum class IndicatorKey { CampDensity, SoilDensity, HerbCover, Undergrowth, TreeStand };

inline constexpr std::array<IndicatorKey, 5> kIndicatorKeys
        = {IndicatorKey::CampDensity, IndicatorKey::SoilDensity, IndicatorKey::HerbCover,
           IndicatorKey::Undergrowth, IndicatorKey::TreeStand};

constexpr int indexOf(IndicatorKey key)
{
    return static_cast<int>(key);
}

constexpr QStringView operator""_qsv(const char16_t *text, std::size_t size)
{
    return QStringView(text, static_cast<qsizetype>(size));
}

struct Category
{
    QStringView option; // what the user picks; echoed as the value in results and reports
    QStringView conclusion;
    QStringView recommendation;
};

enum class MethodologyForm {
    Paragraph, // one paragraph, shown word-wrapped
    Lines,     // a list of lines, shown in a scrollable text box
};

struct Indicator
{
    IndicatorKey key;
    QStringView pageCaption;
    MethodologyForm methodologyForm;
    std::span<const QStringView> methodology; // one element for a paragraph
    QStringView choicePrompt;
    QStringView groupCaption;
    std::span<const Category> categories;
    QStringView valueCaption;
    bool hasRecommendationCaption;
    QStringView reportTitle;
    QStringView suggestedFileName;

    int categoryCount() const { return int(categories.size()); }
    // position is 1-based, as the categories are numbered in the field method
    const Category &category(int position) const;
};

namespace Catalogue {

const Indicator &indicator(IndicatorKey key);

} // namespace Catalogue
