// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures the window draws alike at every start, kept on disk from one start to the next.
//
// Each picture is one file in the player's cache folder, holding the key it was drawn for (its
// size, pixel format, font, text and the versions of the game and Qt) and its pixels as they
// are in memory. A file is used only when its key is the one asked for and it holds exactly
// the pixels that key needs; anything else (another size, a short or damaged file, no file)
// reads as nothing and the picture is drawn anew. Failing to write is not an error either: the
// cache only saves time.

#include <QImage>
#include <QString>

namespace vp::ui {

class PictureCache {
  public:
    // `dir` empty: the player's cache folder (QStandardPaths::CacheLocation).
    explicit PictureCache(QString dir = {});

    // The picture stored under `name` for `key`, if it has `size` and `format`; a null image
    // otherwise.
    QImage load(const QString& name, const QString& key, QSize size, QImage::Format format) const;
    // Replaces what is stored under `name`; the old file stays whole until the new one is.
    bool store(const QString& name, const QString& key, const QImage& picture) const;

    QString fileFor(const QString& name) const;

  private:
    QString dir_;
};

} // namespace vp::ui
