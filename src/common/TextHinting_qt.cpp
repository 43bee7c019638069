/*
 * Answers every caller with full hinting, whatever the font or size.
 */
#include "common/TextHinting.h"

QFont::HintingPreference textHinting()
{
    return QFont::PreferFullHinting;
}
