// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <array>
#include <cstring>
#include <memory>

namespace vp::ui {

namespace {
// The file: this mark, the key's length (4 bytes, little-endian) and the key in UTF-8, zero bytes
// up to a multiple of 16, then the picture's rows as QImage keeps them (so that they can be used
// where they lie in the file).
constexpr std::array<char, 8> Mark{'V', 'P', 'K', 'U', 'V', 'A', '0', '2'};
constexpr qsizetype MaxKey = 4096;
constexpr qint64 Align = 16;

qint64 pixelsAt(qint64 keyLength) {
    const qint64 head = qint64(Mark.size()) + 4 + keyLength;
    return (head + Align - 1) / Align * Align;
}

// A row's bytes as QImage lays them out: whole 32-bit words.
qint64 rowBytes(int width, int depth) {
    return (qint64(width) * depth + 31) / 32 * 4;
}

void closeFile(void* file) {
    delete static_cast<QFile*>(file);
}
} // namespace

PictureCache::PictureCache(QString dir) : dir_(std::move(dir)) {
    if (dir_.isEmpty()) dir_ = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString PictureCache::fileFor(const QString& name) const {
    return dir_ + "/" + name + ".kuva";
}

QImage PictureCache::load(const QString& name, const QString& key, QSize size, QImage::Format format) const {
    if (dir_.isEmpty() || size.isEmpty()) return {};
    auto file = std::make_unique<QFile>(fileFor(name));
    if (!file->open(QIODevice::ReadOnly)) return {};
    const QByteArray wanted = key.toUtf8();
    std::array<char, Mark.size() + 4> head{};
    if (file->read(head.data(), head.size()) != qint64(head.size()) ||
        std::memcmp(head.data(), Mark.data(), Mark.size()) != 0)
        return {};
    const quint32 keyLength = qFromLittleEndian<quint32>(head.data() + Mark.size());
    if (keyLength != quint32(wanted.size()) || file->read(keyLength) != wanted) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (depth <= 0) return {};
    const qint64 bytesPerLine = rowBytes(size.width(), depth);
    const qint64 at = pixelsAt(keyLength), bytes = bytesPerLine * size.height();
    if (file->size() != at + bytes) return {};
    // The rows are used where they lie, mapped from the file (as Qt maps its translations):
    // nothing is copied and only what is drawn is read. The store below never rewrites a file in
    // place, so the mapping stays whole while a newer picture is stored.
    // Read-only: anything that would change the picture gets a copy of its own.
    const uchar* pixels = file->map(at, bytes);
    if (!pixels) return {};
    QFile* owner = file.release();
    return QImage(pixels, size.width(), size.height(), bytesPerLine, format, closeFile, owner);
}

bool PictureCache::store(const QString& name, const QString& key, const QImage& picture) const {
    const QByteArray k = key.toUtf8();
    if (dir_.isEmpty() || picture.isNull() || k.size() > MaxKey || !QDir().mkpath(dir_)) return false;
    QSaveFile file(fileFor(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::array<char, 4> length{};
    qToLittleEndian<quint32>(quint32(k.size()), length.data());
    file.write(Mark.data(), Mark.size());
    file.write(length.data(), length.size());
    file.write(k);
    file.write(QByteArray(pixelsAt(k.size()) - qint64(Mark.size()) - 4 - k.size(), '\0'));
    // Row by row, each as long as load() reads it.
    const qint64 bytesPerLine = rowBytes(picture.width(), picture.depth());
    for (int y = 0; y < picture.height(); ++y)
        file.write(reinterpret_cast<const char*>(picture.constScanLine(y)), bytesPerLine);
    return file.commit();
}

} // namespace vp::ui
