#include "app/Application.h"

#include "accessibility/ScreenReader.h"
#include "app/LibraryWarmUp.h"
#include "app/ProgramStyle.h"
#include "common/ErrorBox.h"
#include "common/ProgramIcon.h"
#include "common/TextStyle.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <functional>

namespace {

// Starts warming the fonts up before Qt's own start-up, which it overlaps.
int &withFontsWarmingUp(int &argc)
{
    startFontWarmUp();
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(withFontsWarmingUp(argc), argv)
{
    startBusWarmUp();
    setStyle(new ProgramStyle);   // the application takes ownership
    setWindowIcon(programIcon()); // every window shows it in its caption
    // Widgets lay out their first text before their own font is set (a date picker's field
    // does): with the program's font as the default, that costs no font of its own. The standard
    // dialogs lay their texts out themselves and keep the letters' own spacing.
    awaitFontWarmUp(); // the first font is found here
    setFont(naturalProgramFont(11));
    // The windows are drawn for their Russian texts, left to right, whatever language Qt's own
    // dialogs speak: an explicit direction keeps a right-to-left translation from mirroring them.
    setLayoutDirection(Qt::LeftToRight);
    installScreenReaderSupport();
    // The windows come next, and the main window's menu bar asks for the bus.
    awaitBusWarmUp();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::loadQtTranslation(const QLocale &locale)
{
    auto *translator = new QTranslator(this);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (m_qtTranslator) {
        removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
    }
    m_qtTranslator = translator;
    installTranslator(translator);
    return true;
}
