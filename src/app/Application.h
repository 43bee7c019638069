#pragma once

#include <QApplication>

// The application object: whatever a handler throws is shown in the default error box, and the
// program goes on with the next event.
class Application final : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
