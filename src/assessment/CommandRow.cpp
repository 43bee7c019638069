/*
 * Creates the Process, Report and Reset buttons of a page in a fixed row, leaving it to the page
 * to connect them and to decide when each is enabled.
 */
#include "assessment/CommandRow.h"

#include "common/ControlInput.h"

#include <QPushButton>

namespace {

// With buttons 25 high the row ends at y = 409, inside the page area of 420.
constexpr int kButtonRowY = 384;

QPushButton *makeButton(QWidget *parent, const char *objectName, const QString &caption,
                        const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    letEnterPress(button);
    return button;
}

} // namespace

CommandRow makeCommandRow(QWidget *page, const char *processName, const char *reportName,
                          const char *resetName)
{
    // Braces are evaluated left to right, so the buttons are created, and by default tabbed
    // through, in this order.
    const CommandRow row = {
            makeButton(page, processName, QStringLiteral("Обработать данные"),
                       {16, kButtonRowY, 137, 25}),
            makeButton(page, reportName, QStringLiteral("Отчет"), {432, kButtonRowY, 130, 25}),
            makeButton(page, resetName, QStringLiteral("Сброс"), {584, kButtonRowY, 130, 25}),
    };
    row.report->setEnabled(false);
    row.reset->setEnabled(false);
    return row;
}
