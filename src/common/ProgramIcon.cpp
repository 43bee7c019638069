#include "common/ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <charconv>
#include <cstring>

// The drawings are XPM, which is C source: compiled in, they need no file, resource or image
// plug-in to be read.
#include "lesomer.xpm"
#include "lesomer64.xpm"

namespace {

// Reads a drawing in the form the program's own have: the header "columns rows colours 1", a
// line a colour, "<character> c #RRGGBB" or "<character> c None", then a line of characters a
// row. Qt's XPM reader would read them too, but at the cost of its named-colour table and the C
// library's scanf, which nothing else at start-up needs.
QImage readDrawing(const char *const *xpm)
{
    int header[3] = {}; // columns, rows, colours
    const char *const headerEnd = xpm[0] + std::strlen(xpm[0]);
    const char *at = xpm[0];
    for (int &number : header) {
        while (*at == ' ')
            ++at;
        at = std::from_chars(at, headerEnd, number).ptr;
    }
    const auto [columns, rows, colours] = header;

    std::array<QRgb, 256> colourOf {}; // a character of no colour, and None, are transparent
    for (int i = 1; i <= colours; ++i) {
        const char *const line = xpm[i];
        const char *const value = line + std::strlen("? c ");
        const char *const valueEnd = value + std::strlen(value);
        unsigned rgb = 0;
        if (*value == '#' && std::from_chars(value + 1, valueEnd, rgb, 16).ec == std::errc())
            colourOf[static_cast<unsigned char>(line[0])] = 0xff000000u | rgb;
    }

    QImage image(columns, rows, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rows; ++y) {
        const char *const row = xpm[1 + colours + y];
        auto *const pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < columns; ++x)
            pixel[x] = colourOf[static_cast<unsigned char>(row[x])];
    }
    return image;
}

} // namespace

QPixmap programPixmap(int size)
{
    return QPixmap::fromImage(readDrawing(size >= 64 ? lesomer64_xpm : lesomer_xpm));
}

QIcon programIcon()
{
    QIcon icon(programPixmap(32));
    icon.addPixmap(programPixmap(64));
    return icon;
}
