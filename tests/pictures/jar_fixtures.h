// SPDX-License-Identifier: GPL-3.0-or-later
// Jars written by the tests themselves, in the forms real mods ship: their entries, their textures' pixels.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <functional>
#include <utility>

namespace qm::test {

using JarEntries = QList<std::pair<QString, QByteArray>>;

inline bool writeJar(const QString &path, const JarEntries &entries, int level = Z_DEFAULT_COMPRESSION)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &[name, bytes] : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, level))
            return false;
        if (file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// A texture whose pixels tell it from every other: opaque colours from its number, and (with holes) every fifth
// pixel transparent, as an item's outline leaves them.
inline QImage texturePixels(int number, QSize size = {16, 16}, bool holes = false)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool hole = holes && (x + y + number) % 5 == 0;
            image.setPixel(x, y, hole ? qRgba(0, 0, 0, 0)
                                      : qRgb((x * 16 + number * 40) % 256, (y * 16 + number * 10) % 256,
                                             (number * 70 + x * y) % 256));
        }
    }
    return image;
}

inline QImage filled(QColor colour, QSize size = {16, 16})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each pixel of the picture scaled up by a whole factor, as the game shows a texture larger.
inline QImage scaledUp(const QImage &image, int factor)
{
    QImage result(image.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, image.pixel(x / factor, y / factor));
    }
    return result;
}

// Layers laid over each other where they are opaque (the fixtures' pixels are opaque or fully transparent).
inline QImage overlaid(const QList<QImage> &layers)
{
    QImage result(layers.first().size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    for (const QImage &layer : layers) {
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                if (qAlpha(layer.pixel(x, y)) == 255)
                    result.setPixel(x, y, layer.pixel(x, y));
            }
        }
    }
    return result;
}

} // namespace qm::test
