// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's logo: a quill over a scroll of script on a rounded tile. Run once; the PNG and the Windows
// icon are in assets/.
// usage: make_logo [quillmere.png | quillmere.ico]
//   (an .ico holds the logo drawn at every size Windows asks for, each as a PNG)
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The logo on a square of size pixels; drawn on a 300 pixel grid.
QImage logo(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 300.0, size / 300.0);

    QLinearGradient tile(0, 0, 300, 300);
    tile.setColorAt(0, QColor(0x1d, 0x6f, 0x72));
    tile.setColorAt(1, QColor(0x3b, 0x2a, 0x6b));
    p.setBrush(tile);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(10, 10, 280, 280), 56, 56);

    // The page of script.
    p.setBrush(QColor(0xf5, 0xef, 0xe0));
    p.drawRoundedRect(QRectF(62, 70, 150, 172), 14, 14);
    p.setPen(QPen(QColor(0x3b, 0x2a, 0x6b, 170), 9, Qt::SolidLine, Qt::RoundCap));
    const int widths[] = {104, 82, 118, 64, 96};
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(84, 102 + i * 28), QPointF(84 + widths[i], 102 + i * 28));

    // The quill.
    QPainterPath feather;
    feather.moveTo(118, 236);
    feather.cubicTo(150, 170, 196, 92, 252, 44);
    feather.cubicTo(248, 104, 214, 168, 146, 214);
    feather.cubicTo(170, 186, 194, 150, 214, 112);
    feather.cubicTo(182, 150, 150, 190, 118, 236);
    p.setPen(QPen(QColor(0x1d, 0x2a, 0x44), 3));
    QLinearGradient vane(252, 44, 118, 236);
    vane.setColorAt(0, QColor(0xff, 0xd5, 0x6b));
    vane.setColorAt(1, QColor(0xff, 0xff, 0xff));
    p.setBrush(vane);
    p.drawPath(feather);
    p.setPen(QPen(QColor(0x1d, 0x2a, 0x44), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(110, 252), QPointF(200, 128));
    p.end();
    return image;
}

void putLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// An icon file: a directory of images, each stored as a PNG (a width or height of 0 stands for 256).
bool saveIcon(const QString &path)
{
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
    const int count = int(std::size(sizes));
    QList<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo(size).save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray out;
    putLittleEndian(out, 0, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, count, 2);
    quint32 offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        putLittleEndian(out, sizes[i] % 256, 1);
        putLittleEndian(out, sizes[i] % 256, 1);
        putLittleEndian(out, 0, 2);
        putLittleEndian(out, 1, 2);
        putLittleEndian(out, 32, 2);
        putLittleEndian(out, quint32(pngs[i].size()), 4);
        putLittleEndian(out, offset, 4);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out += png;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"quillmere.png"_s;
    if (path.endsWith(u".ico"_s))
        return saveIcon(path) ? 0 : 1;
    return logo(300).save(path) ? 0 : 1;
}
