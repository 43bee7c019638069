#pragma once

#include <QApplication>
#include <QLocale>

class QTranslator;

// The application object: whatever a handler throws is shown in the default error box, and the
// program goes on with the next event.
class Application final : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Loads Qt's own translation for the locale, so that the standard dialogs and their buttons
    // speak the user's language. A missing translation is no error: they stay in English.
    bool loadQtTranslation(const QLocale &locale);

private:
    QTranslator *m_qtTranslator = nullptr;
};
