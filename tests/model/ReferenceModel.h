#pragma once

// What the user sees, as the behaviour's tables state it, kept apart from the widgets so that it
// cannot share a mistake with them. Texts come from the catalogue; nothing else of the program.

#include "core/Catalogue.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace model {

inline constexpr int kGeneralTab = 5;

struct Page
{
    int chosen = 0; // 1-based category, 0 for none
    QDate date;
    QString dateText, value, conclusion, recommendation;
    bool process = false, report = false, reset = false;
};

struct General
{
    std::array<int, 5> picks {};
    QStringList conclusions, recommendations; // empty: the box holds one empty line
    bool process = true, report = false, reset = false;
    bool resultsLine = false; // Bevel12
    QDate date;
};

struct Program
{
    explicit Program(QDate today);

    QDate today;
    std::array<Page, 5> pages;
    General general;
    int tab = 0;
    int outerHeight = 500;
    QStringList reportLines;
    bool reportShown = false;
    QString proposedFileName = QStringLiteral("Отчет 1");

    // What the user does.
    void chooseCategory(int page, int position); // its radio button or its option text
    void clickProcess(int page);
    void clickReset(int page);
    void clickReport(int page);
    void setDate(int page, QDate date); // page kGeneralTab: the General page's date
    void switchTab(int index);
    void generalPick(int frame, int position);
    void clickGeneralProcess();
    void clickGeneralReport();
    void clickGeneralReset();

private:
    void choose(int page, int position);
    void process(int page);
    void reset(int page);
    QStringList block(int page) const;
};

QStringList header();

} // namespace model
