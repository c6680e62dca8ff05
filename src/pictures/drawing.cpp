// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/drawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace qm::pictures {

namespace {

// A texture beyond these is no texture of a mod but a trap.
constexpr int widestTexture = 4096;
constexpr qint64 mostTexturePixels = 16LL << 20;

// The frame the animation starts with: its "frames" list may begin with any frame.
int startFrame(const QJsonObject &animation)
{
    const QJsonArray frames = animation.value(u"frames"_s).toArray();
    if (frames.isEmpty())
        return 0;
    const QJsonValue first = frames.first();
    const int index = first.isObject() ? first.toObject().value(u"index"_s).toInt(0) : first.toInt(0);
    return std::max(index, 0);
}

} // namespace

QImage firstFrame(const QByteArray &png, const QByteArray &mcmeta)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > widestTexture
        || qint64(size.width()) * size.height() > mostTexturePixels)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    if (!mcmeta.isEmpty()) {
        const QJsonObject animation = QJsonDocument::fromJson(mcmeta).object().value(u"animation"_s).toObject();
        // Frames are squares as wide as the texture unless the file gives their size.
        const int width = image.width();
        int frameWidth = animation.value(u"width"_s).toInt(std::min(width, image.height()));
        int frameHeight = animation.value(u"height"_s).toInt(frameWidth);
        if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > width || frameHeight > image.height())
            frameWidth = frameHeight = std::min(width, image.height());
        const int perRow = std::max(1, width / frameWidth);
        const int rows = std::max(1, image.height() / frameHeight);
        int frame = startFrame(animation);
        if (frame >= perRow * rows)
            frame = 0;
        image = image.copy((frame % perRow) * frameWidth, (frame / perRow) * frameHeight, frameWidth, frameHeight);
    }
    if (image.width() > largestTexture || image.height() > largestTexture)
        image = image.scaled(largestTexture, largestTexture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

namespace {

// The inventory's view of a block: from above, its north side on the left and its west side on the right,
// a full block a little smaller than the picture (the game draws it at five eighths of its size).
struct View
{
    double half;   // half the width of the block's top
    double edge;   // the height of its upright edges
    double top;    // where its top corner is
    double centre; // its vertical middle line

    explicit View(int pixels)
        : half(pixels * 0.625 * std::sqrt(2.0) / 2)
        , edge(pixels * 0.625 * std::cos(std::numbers::pi / 6))
        , top((pixels - (half + edge)) / 2)
        , centre(pixels / 2.0)
    {}

    // A point of the block in sixteenths: x to the east, y up, z to the south.
    QPointF at(double x, double y, double z) const
    {
        x /= 16;
        y /= 16;
        z /= 16;
        return {centre + (z - x) * half, top + (2 - x - z) * half / 2 + (1 - y) * edge};
    }
};

void drawFace(QPainter &painter, const QImage &texture, const QRectF &uv, const QPointF &origin, const QPointF &uEnd,
              const QPointF &vEnd, double light, QSize pixels)
{
    if (texture.isNull() || uv.width() == 0 || uv.height() == 0)
        return;
    // The part of the texture the face shows, in its own pixels.
    const QRectF source(uv.left() * texture.width() / 16, uv.top() * texture.height() / 16,
                        uv.width() * texture.width() / 16, uv.height() * texture.height() / 16);
    const QPolygonF from({source.topLeft(), source.topRight(), source.bottomRight(), source.bottomLeft()});
    const QPointF far = uEnd + vEnd - origin;
    const QPolygonF to({origin, uEnd, far, vEnd});
    QTransform transform;
    if (!QTransform::quadToQuad(from, to, transform))
        return;
    QImage face(pixels, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter facePainter(&face);
        facePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        facePainter.setTransform(transform);
        facePainter.drawImage(source, texture, source.normalized());
        facePainter.resetTransform();
        if (light < 1) {
            facePainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            facePainter.fillRect(face.rect(), QColor(0, 0, 0, int(std::lround((1 - light) * 255))));
        }
    }
    painter.drawImage(0, 0, face);
}

} // namespace

QImage drawPicture(const Drawing &drawing, const std::function<QImage(qint32)> &texture, int pixels)
{
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (drawing.shape == Recipe::Shape::Flat) {
        // Pixels as the game shows them: each texture pixel a square, nothing smoothed.
        for (qint32 layer : drawing.layers) {
            const QImage image = texture(layer);
            if (!image.isNull())
                painter.drawImage(QRect(0, 0, pixels, pixels), image);
        }
        return picture;
    }
    const View view(pixels);
    // Named one by one: clang before 16 cannot capture a structured binding in a lambda.
    const float x0 = drawing.box[0], y0 = drawing.box[1], z0 = drawing.box[2];
    const float x1 = drawing.box[3], y1 = drawing.box[4], z1 = drawing.box[5];
    const QSize size(pixels, pixels);
    // Top: u runs east, v south. North side seen from outside: u runs west, v down. West side: u runs south.
    for (const Drawing::FaceLayer &layer : drawing.faces[Recipe::Top]) {
        const QRectF &uv = layer.uv;
        auto onTop = [&](double u, double v) {
            return view.at(x0 + (u - uv.left()) / uv.width() * (x1 - x0), y1,
                           z0 + (v - uv.top()) / uv.height() * (z1 - z0));
        };
        drawFace(painter, texture(layer.texture), uv, onTop(uv.left(), uv.top()), onTop(uv.right(), uv.top()),
                 onTop(uv.left(), uv.bottom()), faceLight[0], size);
    }
    for (const Drawing::FaceLayer &layer : drawing.faces[Recipe::Left]) {
        drawFace(painter, texture(layer.texture), layer.uv, view.at(x1, y1, z0), view.at(x0, y1, z0),
                 view.at(x1, y0, z0), faceLight[1], size);
    }
    for (const Drawing::FaceLayer &layer : drawing.faces[Recipe::Right]) {
        drawFace(painter, texture(layer.texture), layer.uv, view.at(x0, y1, z0), view.at(x0, y1, z1),
                 view.at(x0, y0, z0), faceLight[2], size);
    }
    return picture;
}

QImage placeholderPicture(int pixels)
{
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.0, pixels / 16.0);
    const QRectF tile = QRectF(0, 0, pixels, pixels).adjusted(pixels / 8.0, pixels / 8.0, -pixels / 8.0, -pixels / 8.0);
    painter.setPen(QPen(QColor(150, 150, 150), line));
    painter.setBrush(QColor(222, 222, 222));
    painter.drawRoundedRect(tile, pixels / 8.0, pixels / 8.0);
    return picture;
}

void markAsBaseItem(QImage &picture)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = picture.width() * 0.375;
    const double right = picture.width();
    const double bottom = picture.height();
    QPainterPath corner;
    corner.moveTo(right, bottom - size);
    corner.lineTo(right, bottom);
    corner.lineTo(right - size, bottom);
    corner.closeSubpath();
    painter.setPen(QPen(Qt::white, std::max(1.0, picture.width() / 16.0)));
    painter.setBrush(QColor(60, 120, 216));
    painter.drawPath(corner);
}

} // namespace qm::pictures
