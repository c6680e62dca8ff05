// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's logo: a quill over a scroll of script on a rounded tile. Run once; the PNG is in assets/.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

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

    return image.save(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"quillmere.png"_s) ? 0 : 1;
}
