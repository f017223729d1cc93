/*
 * Paints the Birth Star window's decorative pixmap in three layers, in order: a vertical night-sky
 * gradient over the whole pixmap, a crescent Moon made by subtracting one disc from another, and
 * ten five-pointed stars at fixed fractions of the width and height. The same size always gives
 * the same picture. paintStar has no fill of its own: it draws with whatever brush and pen
 * decorativePicture set before the call.
 */
#include "birthstar/birthstarpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace birthstar {

namespace {
// Ten points 36 degrees apart alternate between outer and inner radius (inner is 0.4 of outer),
// starting at -90 degrees, so i=0 is the top tip and odd i are the notches.
void paintStar(QPainter& p, QPointF centre, double outer) {
    QPainterPath star;
    const double inner = outer * 0.4;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2) ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}
} // namespace

QPixmap decorativePicture(const QSize& size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(10, 12, 48));
    sky.setColorAt(1, QColor(48, 24, 96));
    p.fillRect(pm.rect(), sky);

    const double w = size.width(), h = size.height();
    // The crescent: a full disc with a sky-coloured disc cut out of it.
    QPainterPath moon;
    // Scaled by the smaller side so the Moon stays round; for 200x300 this gives r=56 centred at
    // (100, 105).
    const double r = std::min(w, h) * 0.28;
    const QPointF c(w * 0.5, h * 0.35);
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    // The bite is a 0.9r disc shifted right and up, so only a crescent on the Moon's left is left
    // after the subtraction.
    bite.addEllipse(c + QPointF(r * 0.45, -r * 0.15), r * 0.9, r * 0.9);
    // Without a pen the Moon and the stars get no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 140));
    p.drawPath(moon.subtracted(bite));

    // A fixed scatter of stars (no randomness: the picture is the same every time).
    static const double spots[][3] = {{0.12, 0.10, 4}, {0.85, 0.12, 3}, {0.22, 0.62, 5}, {0.78, 0.58, 4},
                                      {0.50, 0.75, 6}, {0.15, 0.88, 3}, {0.88, 0.90, 4}, {0.65, 0.08, 2.5},
                                      {0.35, 0.45, 2.5}, {0.92, 0.38, 2.5}};
    p.setBrush(QColor(255, 255, 210));
    for (const auto& s : spots)
        paintStar(p, QPointF(s[0] * w, s[1] * h), s[2] * std::min(w, h) / 100.0 * 2);
    return pm;
}

} // namespace birthstar
