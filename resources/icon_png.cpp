// Converts the icon's XPM source to PNG for the desktop's icon theme, or to the ICO of the
// Windows program (resources/lesomer.ico, made from lesomer64.xpm), by the output's suffix:
// icon_png IN.xpm OUT.png|OUT.ico
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: lesomer_icon_png IN.xpm OUT.png|OUT.ico\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
