#include "app/LibraryWarmUp.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <malloc.h>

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
#ifdef M_ARENA_MAX
    // Every thread of the program allocates from the main heap (the C library would give each
    // thread that allocates an arena of its own): what fontconfig keeps and frees here then sits
    // with the rest of the start-up's data, and Qt's own threads (the X event reader, D-Bus, the
    // thread pool) hold no arenas either. None of them allocates much, or often.
    mallopt(M_ARENA_MAX, 1);
#endif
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
