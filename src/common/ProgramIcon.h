#pragma once

class QIcon;
class QPixmap;

// The program's picture, a leafy tree on a golden base, drawn at 32 x 32 and, for high-DPI
// screens, at 64 x 64.
QPixmap programPixmap(int size = 32);
QIcon programIcon();
