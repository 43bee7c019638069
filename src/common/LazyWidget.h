#pragma once

#include <QWidget>

// A page or window that creates its controls when it is first shown or first used, so that the
// program's first screen costs only what it shows.
class LazyWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    bool isBuilt() const { return m_built; }
    void ensureBuilt();

protected:
    virtual void build() = 0;
    // One of the built controls, building them first when they do not exist yet.
    template<typename Control>
    Control *builtControl(Control *const &member)
    {
        ensureBuilt();
        return member;
    }
    void showEvent(QShowEvent *event) override;

private:
    bool m_built = false;
};
