// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/models.h"

#include <QImage>

#include <functional>

// Drawing a picture from its recipe: flat layers as they are, a block as the inventory shows it.
namespace qm::pictures {

// Pictures larger than this (a pack's high-resolution textures) are kept at this size.
inline constexpr int largestTexture = 64;

// The texture as the picture uses it: its first frame if it is animated (mcmeta, the .png.mcmeta beside it,
// may be empty), no larger than largestTexture. A null image when the bytes are no sane PNG.
QImage firstFrame(const QByteArray &png, const QByteArray &mcmeta);

// A recipe whose textures are numbers: what the index keeps.
struct Drawing
{
    struct FaceLayer
    {
        qint32 texture = -1;
        QRectF uv;
    };
    Recipe::Shape shape = Recipe::Shape::Flat;
    QList<qint32> layers;
    std::array<float, 6> box{0, 0, 0, 16, 16, 16};
    std::array<QList<FaceLayer>, 3> faces;
};

// The picture, pixels wide and high (device pixels). texture gives each texture by its number; a texture it
// cannot give leaves its part out.
QImage drawPicture(const Drawing &drawing, const std::function<QImage(qint32)> &texture, int pixels);

// How much light each visible side of a block gets in the inventory: its top, its left and its right side.
inline constexpr std::array<double, 3> faceLight{1.0, 0.8, 0.6};

// The picture of an ID that has none: a neutral grey tile, the same for every ID.
QImage placeholderPicture(int pixels);
// Marks a picture as the base item's, shown for a variant that has none of its own: a small corner.
void markAsBaseItem(QImage &picture);

} // namespace qm::pictures
