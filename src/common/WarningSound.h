#pragma once

#include <functional>

// The desktop's warning sound, which a refusal plays (the date picker's); the one seam for it.
void playWarningSound();
// Plays the sound through the given function from now on (for tests); an empty one restores the
// desktop's.
void setWarningSound(std::function<void()> sound);
