#include "app/LibraryWarmUp.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// A thread not joined yet is joined at exit at the latest.
std::jthread g_fonts;
std::jthread g_bus;

void await(std::jthread &warmUp)
{
    if (warmUp.joinable())
        warmUp.join();
}

} // namespace

void startFontWarmUp()
{
    // Reads the configuration and maps the font cache, which Qt's font database then finds done.
    g_fonts = std::jthread([] { FcInit(); });
}

void awaitFontWarmUp()
{
    await(g_fonts);
}

void startBusWarmUp()
{
    // Connects to the session bus (or learns that none runs); Qt keeps the connection for the
    // program's life, and the menu bar's check and the accessibility bridge find it made.
    g_bus = std::jthread([] { QDBusConnection::sessionBus(); });
}

void awaitBusWarmUp()
{
    await(g_bus);
}
