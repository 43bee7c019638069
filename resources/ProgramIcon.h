#pragma once

class QIcon;
class QPixmap;

// The program's 32 x 32 picture: a leafy tree on a golden base.
QPixmap programPixmap();
QIcon programIcon();
