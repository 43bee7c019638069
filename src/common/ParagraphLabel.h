#pragma once

#include <QLabel>
#include <QStringList>

// A word-wrapped paragraph laid out with the line pitch the page design counts on (the body
// style's 12 pixels plus one), so that it fills its fixed box as designed with any fallback font.
class ParagraphLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit ParagraphLabel(const QString &text, QWidget *parent = nullptr);

    // The paragraph's lines as wrapped at the label's width, and the height they need.
    QStringList lines() const;
    int paragraphHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
