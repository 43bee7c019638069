#pragma once

#include "ProcessStart.h"
#include "SystemDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// The clock the bench's runner reads too (CLOCK_MONOTONIC on Linux): a time it prints can be
// set against the moment the runner started the process.
inline long long monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

// Prints when a window has finished its first paint and ends the program: the whole window is
// painted and flushed in the one update its first paint event belongs to, so the time is taken
// once that update is over.
class QuitOnFirstPaint final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("first-paint %lld\n", monotonicNanoseconds());
                if (const double since = millisecondsSinceProcessStart(); since >= 0)
                    std::printf("since-start %.2f\n", since);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

// A first use as a user meets it, in a fresh process: steps of clicks, each ended by the first
// paint of the window it brings up (or changes). The timed steps print the milliseconds from
// the click to the end of that paint. Between steps the program is given the time a user takes
// to reach for the next click, so that nothing of the last step is still being done.
class FirstUse final : public QObject
{
public:
    struct Step
    {
        const char *name = nullptr;                // printed when timed; nullptr: not timed
        std::function<void()> click;               // may run a dialog's own event loop
        std::function<bool(QWidget *window)> ends; // the window whose first paint ends the step
        std::function<void()> done = {};           // after that paint (closes a dialog, say)
        bool systemDialog = false; // ended instead by a dialog of the system's own, when seen
    };

    // The steps start once the main window has painted for the first time.
    FirstUse(QWidget *mainWindow, std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_ends = [mainWindow](QWidget *window) { return window == mainWindow; };
        m_painted = [this] { nextStepSoon(); };
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window may only come into being with the click (a dialog): it is asked for at
        // every paint until the step is over.
        if (event->type() == QEvent::Paint && m_ends && watched->isWidgetType()
            && m_ends(static_cast<QWidget *>(watched)->window())) {
            m_ends = nullptr;
            QTimer::singleShot(0, this, [this] { m_painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void nextStepSoon()
    {
        constexpr int kUserPauseMs = 300;
        QTimer::singleShot(kUserPauseMs, this, [this] { runStep(); });
    }

    void runStep()
    {
        if (m_next == m_steps.size()) {
            // Not quit(), which asks every window to close first: the main window refuses while
            // About is shown.
            QCoreApplication::exit(0);
            return;
        }
        const Step &step = m_steps[m_next++];
        m_painted = [this, &step] {
            if (step.name)
                std::printf("%s %.2f\n", step.name, m_clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            if (step.done)
                step.done();
            nextStepSoon();
        };
        m_ends = step.ends;
        if (step.systemDialog) {
            // Looked for from a timer, which the dialog's own event loop delivers.
            m_ends = nullptr;
            auto *look = new QTimer(this);
            look->setInterval(1);
            connect(look, &QTimer::timeout, this, [this, look] {
                if (!systemDialogShown())
                    return;
                look->deleteLater();
                look->stop();
                m_painted();
            });
            look->start();
        }
        m_clock.start();
        step.click();
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QElapsedTimer m_clock;
    std::function<bool(QWidget *)> m_ends;
    std::function<void()> m_painted;
};

// A click where a user clicks: the middle of the widget, or a point in it. Sent through the
// application as the window system's would come (without linking Qt Test, whose library would
// weigh on the start-up of both sides).
inline void clickOn(QWidget *widget, QPoint where = {})
{
    const QPointF local = where.isNull() ? QPointF(widget->rect().center()) : QPointF(where);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The clicks the first uses share: a tab of the page control, an item of the menu bar.
inline std::function<void()> tabClick(QTabBar *tabs, int index)
{
    return [tabs, index] { clickOn(tabs, tabs->tabRect(index).center()); };
}

inline std::function<void()> menuClick(QMenuBar *bar, int index)
{
    return [bar, index] { clickOn(bar, bar->actionGeometry(bar->actions().at(index)).center()); };
}

// The save dialog opened twice by the same click, each time timed and closed: Qt's, ended by its
// first paint, or the system's own, ended when it is seen.
inline std::vector<FirstUse::Step> saveDialogTwice(const std::function<void()> &clickSave)
{
    const auto dialog
            = [](QWidget *window) { return qobject_cast<QFileDialog *>(window) != nullptr; };
    const bool system = saveDialogIsTheSystems();
    const std::function<void()> close = system ? std::function<void()>(closeSystemDialog)
                                               : [] { QApplication::activeModalWidget()->close(); };
    return {{"save", clickSave, dialog, close, system},
            {"save-again", clickSave, dialog, close, system}};
}
