// SPDX-License-Identifier: GPL-3.0-or-later
// icon-pixels PNG OUT.cpp: writes a picture's pixels as C++ source, 32-bit ARGB values
// (QImage::Format_ARGB32), so that the window shows its icon at every start without decoding
// a PNG. Run by the build.

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-pixels PNG OUT.cpp\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "icon-pixels: %s is not a square PNG\n", argv[1]);
        return 1;
    }
    QByteArray out =
        "// Made by icon-pixels from " + QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().toUtf8() +
        "; do not edit.\n#include \"ui/WindowIcon.h\"\n\nnamespace vp::ui {\nconst int WindowIconSize = " +
        QByteArray::number(image.width()) + ";\nconst std::uint32_t WindowIconPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        out += "\n   ";
        for (int x = 0; x < image.width(); ++x) out += " 0x" + QByteArray::number(line[x], 16) + "u,";
    }
    out += "\n};\n} // namespace vp::ui\n";
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        std::fprintf(stderr, "icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
