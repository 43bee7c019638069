/*
 * Plays the desktop's beep unless a function has been stored to take its place; an empty
 * std::function tests false, which is how storing one brings the beep back.
 */
#include "common/WarningSound.h"

#include <QApplication>

namespace {

std::function<void()> &replacement()
{
    static std::function<void()> sound;
    return sound;
}

} // namespace

void playWarningSound()
{
    if (replacement())
        replacement()();
    else
        QApplication::beep();
}

void setWarningSound(std::function<void()> sound)
{
    replacement() = std::move(sound);
}
