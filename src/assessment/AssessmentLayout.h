#pragma once

#include "core/Catalogue.h"

#include <QPoint>
#include <QRect>

#include <span>

// Where one category option stands inside its frame. A caption-less radio button has its option
// text beside it as a separate label.
struct OptionPlace
{
    const char *radioName;
    QRect radio;
    bool wraps = false;
    const char *textName = nullptr;
    QRect text = {};
};

// The control names and the geometry of one assessment page, in pixels at 96 DPI relative to the
// page (options relative to their frame). A zero height means the label grows with its text.
struct AssessmentLayout
{
    IndicatorKey key;
    const char *pageName;
    const char *methodologyName;
    QRect methodology;
    QPoint datePrompt;
    const char *pickerName;
    QPoint picker;
    QPoint choicePrompt;
    bool hasExponent; // the raised "3" of the soil prompt
    const char *frameName;
    QRect frame;
    std::span<const OptionPlace> options;
    QPoint hint;
    const char *processName;
    const char *reportName;
    const char *resetName;
    const char *dateFieldName;
    QRect dateField;
    const char *valueFieldName;
    QRect valueField;
    int resultLineY;
    int conclusionCaptionY;
    const char *conclusionName;
    QRect conclusion;
    int recommendationCaptionY;
    const char *recommendationName;
    QRect recommendation;
};

const AssessmentLayout &assessmentLayout(IndicatorKey key);
