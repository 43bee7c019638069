#pragma once

#include <QRadioButton>

// A radio button whose caption wraps at word boundaries inside its fixed width. The text stays
// the button's own text, so it is also what a screen reader announces.
class WrappingRadioButton final : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};
