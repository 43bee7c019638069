#pragma once

#include <QStringView>

#include <array>
#include <cstddef>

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

// A read-only view of a constant table; the catalogue is built at compile time.
template<typename T>
class ConstSpan
{
public:
    constexpr ConstSpan() = default;
    template<std::size_t N>
    constexpr ConstSpan(const T (&items)[N]) : m_data(items), m_size(N)
    { }

    constexpr const T *begin() const { return m_data; }
    constexpr const T *end() const { return m_data + m_size; }
    constexpr int size() const { return static_cast<int>(m_size); }
    constexpr const T &operator[](int i) const { return m_data[i]; }

private:
    const T *m_data = nullptr;
    std::size_t m_size = 0;
};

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
    ConstSpan<QStringView> methodology; // one element for a paragraph
    QStringView choicePrompt;
    QStringView groupCaption;
    ConstSpan<Category> categories;
    QStringView valueCaption;
    bool hasRecommendationCaption;
    QStringView reportTitle;
    QStringView suggestedFileName;

    int categoryCount() const { return categories.size(); }
    // position is 1-based, as the categories are numbered in the field method
    const Category &category(int position) const;
};

namespace Catalogue {

const Indicator &indicator(IndicatorKey key);

} // namespace Catalogue
