#include "zodiac/signpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace zodiac {

namespace {

// Glyphs on a 100 x 100 box centred on the origin, y pointing down.
QPainterPath glyph(int position) {
    QPainterPath p;
    switch (position) {
    case 1: // Aries: the ram's horns curling out of one stem
        p.moveTo(0, 38);
        p.lineTo(0, -8);
        p.cubicTo(0, -30, -10, -38, -20, -38);
        p.cubicTo(-32, -38, -38, -28, -36, -18);
        p.cubicTo(-35, -10, -30, -6, -26, -4);
        p.moveTo(0, -8);
        p.cubicTo(0, -30, 10, -38, 20, -38);
        p.cubicTo(32, -38, 38, -28, 36, -18);
        p.cubicTo(35, -10, 30, -6, 26, -4);
        break;
    case 2: // Taurus: a circle under the bull's horns
        p.addEllipse(QPointF(0, 16), 20, 20);
        p.moveTo(-36, -38);
        p.cubicTo(-30, 8, 30, 8, 36, -38);
        break;
    case 3: // Gemini: two pillars between two arched bars
        p.moveTo(-34, -38);
        p.quadTo(0, -26, 34, -38);
        p.moveTo(-34, 38);
        p.quadTo(0, 26, 34, 38);
        p.moveTo(-14, -32);
        p.lineTo(-14, 32);
        p.moveTo(14, -32);
        p.lineTo(14, 32);
        break;
    case 4: // Cancer: two small circles with opposed tails
        p.addEllipse(QPointF(-18, -12), 9, 9);
        p.moveTo(-18, -21);
        p.cubicTo(0, -32, 26, -30, 36, -16);
        p.addEllipse(QPointF(18, 12), 9, 9);
        p.moveTo(18, 21);
        p.cubicTo(0, 32, -26, 30, -36, 16);
        break;
    case 5: // Leo: a small circle, the mane's arch and the curled tail
        p.addEllipse(QPointF(-22, 18), 10, 10);
        p.moveTo(-13, 13);
        p.cubicTo(-22, -10, -20, -38, 4, -38);
        p.cubicTo(26, -38, 30, -18, 18, 0);
        p.cubicTo(8, 16, 12, 34, 28, 34);
        p.cubicTo(34, 34, 38, 30, 38, 26);
        break;
    case 6: // Virgo: the m whose last leg loops across itself
    case 8: // Scorpio: the m whose last leg ends in an arrow
        p.moveTo(-38, -22);
        p.cubicTo(-34, -28, -30, -28, -30, -18);
        p.lineTo(-30, 32);
        p.moveTo(-30, -14);
        p.cubicTo(-30, -32, -10, -32, -10, -14);
        p.lineTo(-10, 32);
        p.moveTo(-10, -14);
        p.cubicTo(-10, -32, 10, -32, 10, -14);
        if (position == 6) {
            p.lineTo(10, 14);
            p.cubicTo(10, 30, 22, 34, 30, 20);
            p.cubicTo(38, 6, 28, -4, 20, 6);
            p.cubicTo(14, 14, 10, 30, 0, 40);
        } else {
            p.lineTo(10, 22);
            p.quadTo(10, 34, 22, 34);
            p.lineTo(38, 34);
            p.moveTo(30, 26);
            p.lineTo(38, 34);
            p.lineTo(30, 42);
        }
        break;
    case 7: // Libra: the setting sun over the horizon
        p.moveTo(-36, 30);
        p.lineTo(36, 30);
        p.moveTo(-36, 12);
        p.lineTo(-15, 12);
        p.cubicTo(-28, -8, -16, -32, 0, -32);
        p.cubicTo(16, -32, 28, -8, 15, 12);
        p.lineTo(36, 12);
        break;
    case 9: // Sagittarius: the archer's arrow with its crossbar
        p.moveTo(-34, 36);
        p.lineTo(34, -34);
        p.moveTo(8, -34);
        p.lineTo(34, -34);
        p.lineTo(34, -8);
        p.moveTo(-22, 2);
        p.lineTo(0, 24);
        break;
    case 10: // Capricorn: the sea-goat's horn and looped tail
        p.moveTo(-38, -26);
        p.quadTo(-30, -36, -25, -18);
        p.lineTo(-12, 28);
        p.lineTo(2, -20);
        p.cubicTo(6, -34, 16, -34, 16, -20);
        p.lineTo(16, 14);
        p.cubicTo(16, 30, 36, 32, 36, 16);
        p.cubicTo(36, 4, 22, 2, 16, 14);
        p.cubicTo(10, 28, 0, 38, -8, 38);
        break;
    case 11: // Aquarius: two waves
        for (double y : {-4.0, 20.0}) {
            p.moveTo(-37, y);
            for (int i = 1; i <= 6; ++i)
                p.lineTo(-37 + i * 74.0 / 6, i % 2 ? y - 13 : y);
        }
        break;
    case 12: // Pisces: two fish back to back, joined by a band
        p.moveTo(-30, -38);
        p.cubicTo(-8, -20, -8, 20, -30, 38);
        p.moveTo(30, -38);
        p.cubicTo(8, -20, 8, 20, 30, 38);
        p.moveTo(-24, 0);
        p.lineTo(24, 0);
        break;
    default:
        break;
    }
    return p;
}

// Fire, Earth, Air and Water, the elements of the signs in order from Aries.
QColor elementColor(int position) {
    switch ((position - 1) % 4) {
    case 0: return QColor(196, 52, 36);
    case 1: return QColor(92, 128, 48);
    case 2: return QColor(212, 160, 32);
    default: return QColor(36, 92, 176);
    }
}

} // namespace

QPixmap starSignPicture(int position, int size) {
    if (position < 1 || position > 12 || size <= 0)
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF disc(1, 1, size - 2, size - 2);
    const QColor colour = elementColor(position);
    QRadialGradient ground(disc.center() - QPointF(size / 6.0, size / 6.0), size * 0.75);
    ground.setColorAt(0, colour.lighter(150));
    ground.setColorAt(1, colour.darker(130));
    painter.setPen(QPen(colour.darker(170), size / 48.0));
    painter.setBrush(ground);
    painter.drawEllipse(disc);

    painter.translate(size / 2.0, size / 2.0);
    painter.scale(size / 150.0, size / 150.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glyph(position));
    return pixmap;
}

} // namespace zodiac
