/*
 * Paints one card per nakshatra into a QPixmap: a paper background and border, the name in a
 * fitted bold italic serif at the top, a shaded yellow disc with a hand-drawn emblem, and the
 * symbol's words fitted beneath. NakshatraPicture finds the row whose first column matches the
 * key, scales the painter from the fixed 150 x 244 design canvas to the requested size, and passes
 * the row to paintPicture. paintPicture moves the origin to the disc's centre and scales by
 * kDiscRadius / kUnits, then calls the emblem that kEmblems holds for that row, so every emblem is
 * drawn around (0, 0) in a 50-unit disc. The emblems share small helpers for ink fills,
 * disc-coloured detail lines, petals, flames and sparkles, and leave the painter's pen and brush
 * as they last set them.
 */
#include "birthstar/nakshatrainformation.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

// The 27 nakshatra pictures: the name in red script above the nakshatra's symbol,
// drawn in ink on a yellow disc, with the symbol's words beneath. Every picture is
// painted on a 150 x 244 canvas and scaled to the size asked for.

namespace modBirthStarNakshatraInformation {

namespace {

// Design canvas in logical units. NakshatraPicture scales it to the pixmap separately in x and y,
// so a size with a different aspect ratio stretches the picture.
constexpr qreal kWidth = 150;
constexpr qreal kHeight = 244;
// The disc spans y 68 to 184. That leaves y 6 to 62 for the name box above it and y 188 to 238 for
// the caption below it.
constexpr QPointF kDiscCentre(75, 126);
constexpr qreal kDiscRadius = 58;
// Emblem coordinates are multiplied by kDiscRadius / kUnits = 58 / 50 = 1.16, so a point 50 units
// from the origin lands exactly on the disc's rim.
constexpr qreal kUnits = 50;  // emblems are drawn in a disc of radius 50 units

const QColor kInk(90, 30, 0);
const QColor kLightInk(160, 80, 20);
const QColor kDisc(255, 214, 40);
const QColor kFire(200, 45, 0);
const QColor kPetal(220, 90, 130);
const QColor kNameRed(196, 0, 0);

// Round caps and joins keep line ends and corners soft. The pen width is scaled by both the canvas
// and the disc transforms, so widths here are in emblem units.
QPen inkPen(qreal width, const QColor& colour = kInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// fillPath uses the path's own fill rule and leaves the painter's pen and brush untouched, so
// calling it does not disturb the state that later drawing relies on.
void fillInk(QPainter& p, const QPainterPath& path, const QColor& colour = kInk)
{
    p.fillPath(path, colour);
}

// Thin lines in the disc's colour, drawn over a filled ink shape.
void detail(QPainter& p, const QPainterPath& path, qreal width = 1.6)
{
    // strokePath also leaves the painter's pen untouched. Stroking in kDisc makes the lines look
    // cut through the ink to the disc behind, so the call must come after the fill it decorates.
    p.strokePath(path, inkPen(width, kDisc));
}

// Builds a teardrop pointing up from the origin, with its tip at y = -length and its widest part
// about a third of the way up. It then rotates the petal clockwise by angleDegrees and moves its
// base to base; the transform applies the rotation first. With angleDegrees 90 the tip points
// right, to base + (length, 0).
QPainterPath petal(QPointF base, qreal length, qreal width, qreal angleDegrees)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-width, -length * 0.35, -width * 0.5, -length * 0.8, 0, -length);
    path.cubicTo(width * 0.5, -length * 0.8, width, -length * 0.35, 0, 0);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDegrees);
    return t.map(path);
}

// A flame standing on (cx, base) with its tip at base - height. The left control points reach out
// by width while the right ones reach 0.4 and 1 times width, so the two sides bulge differently.
QPainterPath flame(qreal cx, qreal base, qreal height, qreal width)
{
    QPainterPath path;
    path.moveTo(cx, base);
    path.cubicTo(cx - width, base - height * 0.3, cx - width * 0.1, base - height * 0.6, cx, base - height);
    path.cubicTo(cx + width * 0.4, base - height * 0.55, cx + width, base - height * 0.35, cx, base);
    return path;
}

// Four-pointed star of radius r. Each quadratic edge uses the centre as its control point, which
// pulls the sides inward into thin points.
void sparkle(QPainter& p, QPointF c, qreal r)
{
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x(), c.y(), c.x() + r, c.y());
    path.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    path.quadTo(c.x(), c.y(), c.x() - r, c.y());
    path.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    fillInk(p, path);
}

void horseHead(QPainter& p)
{
    QPainterPath head;
    head.moveTo(22, 38);
    head.cubicTo(24, 10, 20, -18, 10, -30);
    head.lineTo(9, -42);
    head.lineTo(1, -31);
    head.cubicTo(-10, -30, -18, -18, -32, 2);
    head.cubicTo(-36, 8, -32, 15, -25, 14);
    head.cubicTo(-16, 12, -10, 10, -4, 8);
    head.cubicTo(-6, 20, -8, 30, -8, 38);
    head.closeSubpath();
    fillInk(p, head);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(-4, -14), 3.2, 3.2);
    p.drawEllipse(QPointF(-27, 6), 2, 2);
    QPainterPath mane;
    for (int i = 0; i < 5; ++i) {
        const qreal y = -22 + i * 12;
        mane.moveTo(16 + i * 0.8, y);
        mane.lineTo(24 + i * 0.8, y + 5);
    }
    detail(p, mane, 2);
}

// An almond shape with a smaller almond outline and a centre dot cut out of it in the disc colour.
void yoni(QPainter& p)
{
    QPainterPath outer;
    outer.moveTo(0, -36);
    outer.quadTo(30, 0, 0, 36);
    outer.quadTo(-30, 0, 0, -36);
    fillInk(p, outer);
    QPainterPath inner;
    inner.moveTo(0, -24);
    inner.quadTo(16, 0, 0, 24);
    inner.quadTo(-16, 0, 0, -24);
    detail(p, inner, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(0, 0), 4, 4);
}

void razor(QPainter& p)
{
    // The -28 degree tilt stays local to the razor because restore undoes it before returning.
    p.save();
    p.rotate(-28);
    QPainterPath blade;
    blade.moveTo(-8, -10);
    blade.lineTo(28, -10);
    blade.quadTo(38, -10, 38, 0);
    blade.lineTo(38, 7);
    blade.lineTo(-8, 7);
    blade.closeSubpath();
    fillInk(p, blade);
    QPainterPath edge;
    edge.moveTo(-4, 4);
    edge.lineTo(34, 4);
    detail(p, edge, 1.4);
    p.setPen(inkPen(1.5));
    p.setBrush(kLightInk);
    // The handle spans x -40 to -6, so it covers the blade's back end from -8 to -6. The rivet at
    // -8 is drawn after it and sits on top.
    p.drawRoundedRect(QRectF(-40, -5, 34, 10), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(-8, -1), 2.5, 2.5);
    p.restore();
}

// Draws the rim, then the spokes, then the hub. Spokes sit at equal steps of 360 / spokes degrees
// from the positive x axis, so 8 spokes fall every 45 degrees. The hub comes last to cover the
// point where the spokes meet.
void wheel(QPainter& p, QPointF c, qreal r, int spokes)
{
    p.setPen(inkPen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(inkPen(2));
    for (int i = 0; i < spokes; ++i) {
        const qreal a = 2 * M_PI * i / spokes;
        p.drawLine(c, c + QPointF(r * qCos(a), r * qSin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c, 3.5, 3.5);
}

// The wheel is drawn last so it overlaps the body's lower edge: the body's bottom is at y = 4 and
// the wheel's top is at 18 - 16 = 2.
void chariot(QPainter& p)
{
    QPainterPath body;
    body.moveTo(-30, 4);
    body.lineTo(20, 4);
    body.lineTo(24, -14);
    body.lineTo(-26, -14);
    body.closeSubpath();
    fillInk(p, body);
    QPainterPath canopy;
    canopy.moveTo(-28, -14);
    canopy.lineTo(-28, -22);
    canopy.quadTo(-4, -44, 20, -22);
    canopy.lineTo(20, -14);
    p.setPen(inkPen(2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(canopy);
    p.drawLine(QPointF(20, 0), QPointF(40, -6));
    p.drawLine(QPointF(-4, -33), QPointF(-4, -42));
    QPainterPath flag;
    flag.moveTo(-4, -42);
    flag.lineTo(8, -39);
    flag.lineTo(-4, -36);
    fillInk(p, flag, kFire);
    wheel(p, QPointF(-6, 18), 16, 8);
}

// Each side loop draws mirrored parts by multiplying x by -1 or 1. Antlers and ears come before
// the face fill, so the face overlaps the inner ends of the ears.
void deerHead(QPainter& p)
{
    p.setPen(inkPen(3));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath antler;
        antler.moveTo(side * 5, -14);
        antler.quadTo(side * 10, -30, side * 20, -40);
        antler.moveTo(side * 9, -27);
        antler.lineTo(side * 24, -28);
        antler.moveTo(side * 14, -34);
        antler.lineTo(side * 10, -44);
        antler.moveTo(side * 17, -28);
        antler.lineTo(side * 30, -36);
        p.drawPath(antler);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int side : {-1, 1}) {
        p.save();
        p.translate(side * 18, -10);
        // The opposite rotations tilt both ears up and outward.
        p.rotate(side * -25);
        p.drawEllipse(QPointF(0, 0), 10, 5);
        p.restore();
    }
    QPainterPath face;
    face.moveTo(0, 36);
    face.quadTo(-15, 12, -12, -8);
    face.quadTo(0, -18, 12, -8);
    face.quadTo(15, 12, 0, 36);
    fillInk(p, face);
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(-6, -2), 2.6, 2.6);
    p.drawEllipse(QPointF(6, -2), 2.6, 2.6);
    p.drawEllipse(QPointF(0, 30), 3, 2);
}

// A cut stone whose table edge runs along y = -10, with crown facets above it and pavilion lines
// meeting at the point (0, 32). Two sparkles sit outside the stone.
void gem(QPainter& p)
{
    QPainterPath stone;
    stone.moveTo(-32, -10);
    stone.lineTo(-18, -28);
    stone.lineTo(18, -28);
    stone.lineTo(32, -10);
    stone.lineTo(0, 32);
    stone.closeSubpath();
    fillInk(p, stone);
    QPainterPath facets;
    facets.moveTo(-32, -10);
    facets.lineTo(32, -10);
    facets.moveTo(-18, -28);
    facets.lineTo(-9, -10);
    facets.lineTo(0, -28);
    facets.lineTo(9, -10);
    facets.lineTo(18, -28);
    facets.moveTo(-9, -10);
    facets.lineTo(0, 32);
    facets.lineTo(9, -10);
    detail(p, facets, 1.5);
    sparkle(p, QPointF(30, -32), 7);
    sparkle(p, QPointF(-30, 14), 5);
}

// The limb bulges right to x = 17 at its middle; a quadratic's midpoint is 0.25 * -6 + 0.5 * 40 +
// 0.25 * -6. The string is drawn back to x = -26 where the arrow is nocked. The arrow runs to its
// head's tip at 38, with two pairs of fletching lines at x = -24 and -19.
void bow(QPainter& p)
{
    QPainterPath limb;
    limb.moveTo(-6, -38);
    limb.quadTo(40, 0, -6, 38);
    p.setPen(inkPen(5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(limb);
    p.setPen(inkPen(1.5));
    p.drawPolyline(QPolygonF{QPointF(-6, -38), QPointF(-26, 0), QPointF(-6, 38)});
    p.setPen(inkPen(2.5));
    p.drawLine(QPointF(-26, 0), QPointF(30, 0));
    QPainterPath head;
    head.moveTo(38, 0);
    head.lineTo(28, -6);
    head.lineTo(28, 6);
    head.closeSubpath();
    fillInk(p, head);
    p.setPen(inkPen(2));
    p.drawLine(QPointF(-24, 0), QPointF(-32, -6));
    p.drawLine(QPointF(-24, 0), QPointF(-32, 6));
    p.drawLine(QPointF(-19, 0), QPointF(-27, -6));
    p.drawLine(QPointF(-19, 0), QPointF(-27, 6));
}

// Eight petals every 45 degrees sit inside a ring of radius 38. A disc-coloured centre is drawn
// over the petals' bases, with an ink dot on top.
void roundFlower(QPainter& p)
{
    p.setPen(inkPen(3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 38, 38);
    for (int i = 0; i < 8; ++i)
        fillInk(p, petal(QPointF(0, 0), 30, 10, i * 45.0));
    p.setPen(inkPen(2));
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(0, 0), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0, 0), 3, 3);
}

// A spiral coil around (0, 4). The angle t runs over 2.75 turns (0 to 5.5 pi) while the radius
// goes from 4 to 30, drawn as a polyline through 161 points.
void serpent(QPainter& p)
{
    QPainterPath coil;
    const int steps = 160;
    QPointF end;
    qreal endAngle = 0;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = 5.5 * M_PI * i / steps;
        const qreal r = 4 + 26 * i / steps;
        const QPointF pt(r * qCos(t), 4 + r * qSin(t));
        if (i == 0)
            coil.moveTo(pt);
        else
            coil.lineTo(pt);
        // Keeps the last point and angle. At i = 160, t = 5.5 pi gives cos t = 0 and sin t = -1,
        // so end is (0, -26) at the top of the coil.
        end = pt;
        endAngle = t;
    }
    p.setPen(inkPen(6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    // The head rises from the outer end of the coil.
    const QPointF neck = end + QPointF(-8 * qSin(endAngle), 8 * qCos(endAngle));
    // (-sin t, cos t) is the spiral's direction of travel, so the neck lies 8 units further along
    // it. With the end above, neck is (8, -26) and headCentre is (12, -40).
    const QPointF headCentre(neck.x() + 4, neck.y() - 14);
    // The neck line runs from the coil's end to 6 below the head's centre, here (12, -34).
    p.drawLine(end, QPointF(headCentre.x(), headCentre.y() + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(headCentre, 8, 6);
    p.setBrush(kDisc);
    p.drawEllipse(headCentre + QPointF(2, -1.5), 1.8, 1.8);
    // A forked tongue in the fire colour: a polyline out to the right with one prong, and a
    // separate line for the other prong.
    p.setPen(inkPen(1.5, kFire));
    p.drawPolyline(QPolygonF{headCentre + QPointF(8, 0), headCentre + QPointF(15, 0),
                             headCentre + QPointF(18, -3)});
    p.drawLine(headCentre + QPointF(15, 0), headCentre + QPointF(18, 3));
}

// Draws the roof, then light walls with an ink outline, then an ink door. Two windows and a round
// gable opening are drawn in the disc colour so they read as openings.
void house(QPainter& p)
{
    QPainterPath roof;
    roof.moveTo(-36, -4);
    roof.lineTo(0, -36);
    roof.lineTo(36, -4);
    roof.closeSubpath();
    fillInk(p, roof);
    QPainterPath walls;
    walls.addRect(QRectF(-26, -4, 52, 36));
    fillInk(p, walls, kLightInk);
    p.setPen(inkPen(2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-26, -4, 52, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(-7, 10, 14, 22), 6, 6);
    p.setBrush(kDisc);
    p.drawRect(QRectF(-20, 4, 9, 9));
    p.drawRect(QRectF(11, 4, 9, 9));
    p.drawEllipse(QPointF(0, -16), 4, 4);
}

// The two short flames go first and the tallest one over them. A small disc-coloured flame on top
// forms the bright core. The hearth is drawn afterwards and covers the flames' bases at y = 18.
void firePlace(QPainter& p)
{
    fillInk(p, flame(-12, 18, 30, 10), kFire);
    fillInk(p, flame(12, 18, 30, 10), kFire);
    fillInk(p, flame(0, 18, 44, 14), kFire);
    fillInk(p, flame(0, 18, 22, 7), kDisc);
    QPainterPath hearth;
    hearth.addRect(QRectF(-34, 18, 68, 16));
    fillInk(p, hearth);
    QPainterPath bricks;
    bricks.moveTo(-34, 26);
    bricks.lineTo(34, 26);
    // x takes -22, -6, 10 and 26 for the joints in the upper course. The lower course's joints at
    // x - 8 (-30, -14, 2, 18) are offset by half a 16-unit brick.
    for (int x = -22; x <= 26; x += 16) {
        bricks.moveTo(x, 18);
        bricks.lineTo(x, 26);
        bricks.moveTo(x - 8, 26);
        bricks.lineTo(x - 8, 34);
    }
    detail(p, bricks, 1.3);
}

// A bed seen from the side. Legs are drawn first as lines, then the taller left headboard, the
// lower footboard and the frame, then a light mattress and a pillow at the head end.
void smallBed(QPainter& p)
{
    p.setPen(inkPen(3));
    p.drawLine(QPointF(-30, 10), QPointF(-30, 26));
    p.drawLine(QPointF(30, 10), QPointF(30, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(-38, -24, 7, 50), 3, 3);
    p.drawRoundedRect(QRectF(31, -10, 7, 36), 3, 3);
    p.drawRect(QRectF(-31, 2, 62, 9));
    p.setBrush(kLightInk);
    p.drawRoundedRect(QRectF(-31, -4, 62, 7), 3, 3);
    p.setPen(inkPen(1.5));
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(-20, -8), 9, 5);
}

void fist(QPainter& p)
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-24, -24, 48, 38), 11, 11);
    hand.addRect(QRectF(-15, 10, 30, 28));
    // The palm and wrist rectangles overlap between y = 10 and 14. Under the path's default
    // odd-even fill rule that overlap would be left unfilled, so simplified() first merges them
    // into one outline.
    fillInk(p, hand.simplified());
    // Three knuckle gaps, a rounded outline for the folded thumb and a wrist crease, all cut in
    // the disc colour.
    QPainterPath lines;
    for (qreal x : {-12.0, 0.0, 12.0}) {
        lines.moveTo(x, -24);
        lines.lineTo(x, -8);
    }
    lines.addRoundedRect(QRectF(-24, -6, 34, 12), 6, 6);
    lines.moveTo(-15, 22);
    lines.lineTo(15, 22);
    detail(p, lines, 1.8);
}

void pearl(QPainter& p)
{
    // The gradient's centre sits up and left of the pearl's centre at (0, 2), so the light falls
    // from that side. A white highlight and three sparkles complete the pearl.
    QRadialGradient shine(QPointF(-7, -8), 26);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.6, QColor(236, 232, 225));
    shine.setColorAt(1, QColor(190, 180, 170));
    p.setPen(inkPen(2.5));
    p.setBrush(shine);
    p.drawEllipse(QPointF(0, 2), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-8, -7), 5, 3.5);
    sparkle(p, QPointF(28, -26), 7);
    sparkle(p, QPointF(-30, 24), 6);
    sparkle(p, QPointF(30, 26), 4);
}

// Draws one segment from the point from, at angle degrees clockwise from straight up, then
// recurses into two branches that lean 26 degrees left and 24 degrees right. Pen width is 1.2 +
// 1.3 * depth, so the trunk is thickest, and depth 0 ends in a dot. Called with depth 4, it draws
// 1 + 2 + 4 + 8 + 16 = 31 segments and 16 tips. Lengths shrink by 0.72 per level: 20, 14.4, about
// 10.4, 7.5 and 5.4.
void coralBranch(QPainter& p, QPointF from, qreal angle, qreal length, int depth)
{
    const QPointF to = from + QPointF(length * qSin(qDegreesToRadians(angle)),
                                      -length * qCos(qDegreesToRadians(angle)));
    p.setPen(inkPen(1.2 + depth * 1.3, kFire));
    p.drawLine(from, to);
    if (depth == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(kFire);
        p.drawEllipse(to, 2.4, 2.4);
        return;
    }
    coralBranch(p, to, angle - 26, length * 0.72, depth - 1);
    coralBranch(p, to, angle + 24, length * 0.72, depth - 1);
}

void coral(QPainter& p)
{
    // The trunk starts at (0, 36) pointing up. The rock drawn afterwards hides its foot.
    coralBranch(p, QPointF(0, 36), 0, 20, 4);
    QPainterPath rock;
    rock.moveTo(-22, 38);
    rock.quadTo(0, 26, 22, 38);
    rock.closeSubpath();
    fillInk(p, rock);
}

// Draws the stand and base first, the light wheel head over them, the pot on the wheel, and two
// short arcs below on either side as motion marks.
void pottersWheel(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(-4, 10, 8, 18));
    p.drawEllipse(QPointF(0, 30), 20, 5);
    p.setPen(inkPen(2));
    p.setBrush(kLightInk);
    p.drawEllipse(QPointF(0, 8), 34, 8);
    QPainterPath pot;
    pot.moveTo(-10, 6);
    pot.cubicTo(-28, -6, -16, -24, -7, -28);
    pot.lineTo(-9, -36);
    pot.lineTo(9, -36);
    pot.lineTo(7, -28);
    pot.cubicTo(16, -24, 28, -6, 10, 6);
    pot.closeSubpath();
    fillInk(p, pot);
    QPainterPath band;
    band.moveTo(-17, -12);
    band.quadTo(0, -8, 17, -12);
    detail(p, band, 1.6);
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from 3 o'clock. These arcs
    // span 200 to 250 and 290 to 340 degrees, which are the lower left and lower right of the
    // ellipse.
    p.drawArc(QRectF(-44, -4, 88, 26), 200 * 16, 50 * 16);
    p.drawArc(QRectF(-44, -4, 88, 26), 290 * 16, 50 * 16);
}

// Five petals fan out from one base at -62, -30, 0, 30 and 62 degrees. The outer pair is drawn
// first so each inner pair overlaps it, and the upright centre petal ends on top. A wavy stroke
// below stands for water.
void lotus(QPainter& p)
{
    const QPointF base(0, 20);
    const QPainterPath petals[] = {petal(base, 34, 12, -62), petal(base, 34, 12, 62), petal(base, 40, 13, -30),
                                   petal(base, 40, 13, 30), petal(base, 46, 14, 0)};
    p.setPen(inkPen(1.6));
    p.setBrush(kPetal);
    for (const QPainterPath& path : petals)
        p.drawPath(path);
    p.setPen(inkPen(2.5));
    QPainterPath water;
    water.moveTo(-36, 28);
    water.quadTo(-27, 22, -18, 28);
    water.quadTo(-9, 34, 0, 28);
    water.quadTo(9, 22, 18, 28);
    water.quadTo(27, 34, 36, 28);
    p.drawPath(water);
}

// The dome's two cubics run from (-36, -4) over the top to (36, -4). The loop then returns along
// the hem in four scallops 18 units wide (36 to 18, 18 to 0, 0 to -18, -18 to -36) and ends where
// the path began.
void umbrella(QPainter& p)
{
    QPainterPath canopy;
    canopy.moveTo(-36, -4);
    canopy.cubicTo(-36, -28, -18, -38, 0, -38);
    canopy.cubicTo(18, -38, 36, -28, 36, -4);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 36 - i * 18;
        canopy.quadTo(x - 9, -12, x - 18, -4);
    }
    canopy.closeSubpath();
    fillInk(p, canopy);
    QPainterPath ribs;
    // Three ribs curve down from the tip to the points where the scallops meet, at x = -18, 0 and
    // 18 on y = -4.
    for (qreal x : {-18.0, 0.0, 18.0}) {
        ribs.moveTo(0, -38);
        ribs.quadTo(x * 0.6, -20, x, -4);
    }
    detail(p, ribs, 1.4);
    p.setPen(inkPen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, -38), QPointF(0, -44));
    QPainterPath handle;
    handle.moveTo(0, -4);
    handle.lineTo(0, 28);
    handle.quadTo(0, 36, -7, 36);
    handle.quadTo(-13, 36, -13, 29);
    p.drawPath(handle);
}

// A thick S-shaped tail ending in a filled tuft, with two disc-coloured hair lines across the
// tuft.
void lionTail(QPainter& p)
{
    QPainterPath tail;
    tail.moveTo(-34, 34);
    tail.cubicTo(-10, 30, -30, -4, -4, -8);
    tail.cubicTo(12, -10, 18, -18, 16, -24);
    p.setPen(inkPen(6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    QPainterPath tuft;
    tuft.moveTo(14, -20);
    tuft.cubicTo(4, -30, 10, -42, 22, -44);
    tuft.cubicTo(20, -38, 30, -40, 32, -44);
    tuft.cubicTo(34, -36, 40, -34, 38, -26);
    tuft.cubicTo(32, -18, 22, -14, 14, -20);
    fillInk(p, tuft);
    QPainterPath hairs;
    hairs.moveTo(20, -24);
    hairs.lineTo(26, -36);
    hairs.moveTo(24, -22);
    hairs.lineTo(33, -31);
    detail(p, hairs, 1.3);
}

void handFan(QPainter& p)
{
    // The fan pivots at (0, 22). Its leaf is a pie slice of radius 44.
    const QPointF pivot(0, 22);
    const qreal r = 44;
    QPainterPath leaf;
    leaf.moveTo(pivot);
    // arcTo measures angles counter-clockwise from 3 o'clock, so the slice from 25 to 155 degrees
    // opens upward. The rib loop negates sin for the same reason, because y grows downward.
    leaf.arcTo(QRectF(pivot.x() - r, pivot.y() - r, 2 * r, 2 * r), 25, 130);
    leaf.closeSubpath();
    fillInk(p, leaf);
    QPainterPath ribs;
    // Nine ribs, i = 0 to 8, split the 130-degree sweep into eight steps of 16.25 degrees, so the
    // first and last ribs lie on the slice's edges.
    for (int i = 0; i <= 8; ++i) {
        const qreal a = qDegreesToRadians(25.0 + i * 130.0 / 8);
        ribs.moveTo(pivot);
        ribs.lineTo(pivot + QPointF(r * qCos(a), -r * qSin(a)));
    }
    ribs.addEllipse(pivot, r * 0.55, r * 0.55);
    p.save();
    // Clipping to the leaf trims the ribs and the full circle of radius 24.2 to the part over the
    // fan. save and restore drop the clip before the handle is drawn.
    p.setClipPath(leaf);
    detail(p, ribs, 1.2);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kLightInk);
    p.drawRoundedRect(QRectF(-4, 20, 8, 20), 3, 3);
    p.setBrush(kDisc);
    p.drawEllipse(pivot, 2.5, 2.5);
}

void smallCot(QPainter& p)
{
    // A woven cot seen from above, with its four legs at the corners.
    const QRectF frame(-32, -22, 64, 44);
    // The weave is clipped to the inside of the frame, shrunk by 3 on each side. The diagonals run
    // far past the frame, and the clip makes them stop under its thick stroke.
    p.save();
    QPainterPath inside;
    inside.addRect(frame.adjusted(3, 3, -3, -3));
    p.setClipPath(inside);
    p.setPen(inkPen(1.4));
    // k steps by 9 from -80 to 73, giving 18 lines in each direction. Each line rises at 45
    // degrees, so the two sets cross at right angles to form the lattice.
    for (int k = -80; k <= 80; k += 9) {
        p.drawLine(QPointF(k - 30, 30), QPointF(k + 30, -30));
        p.drawLine(QPointF(k - 30, -30), QPointF(k + 30, 30));
    }
    // The clip is restored before the frame so it does not cut off the outer half of the frame's
    // 5-wide stroke.
    p.restore();
    p.setPen(inkPen(5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (const QPointF& c : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        p.drawEllipse(c, 6, 6);
}

void footprint(QPainter& p, QPointF at, qreal angle, bool left)
{
    // Draws one foot at 0.8 scale, placed at at and rotated by angle degrees. A left foot is the
    // same shape mirrored by the negative x scale, so its toes fall on the other side. The first
    // and largest of the five toes is the big toe.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(left ? -0.8 : 0.8, 0.8);
    QPainterPath sole;
    sole.moveTo(0, 12);
    sole.cubicTo(-7, 12, -7, 4, -5, -2);
    sole.cubicTo(-4, -8, -7, -12, -4, -14);
    sole.cubicTo(2, -17, 7, -10, 6, -2);
    sole.cubicTo(6, 4, 6, 12, 0, 12);
    fillInk(p, sole);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPointF toes[] = {{-4.5, -18}, {-0.5, -19.5}, {3, -18.5}, {5.5, -16}, {7.5, -12.5}};
    const qreal sizes[] = {2.6, 2.1, 1.9, 1.7, 1.5};
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(toes[i], sizes[i], sizes[i]);
    p.restore();
}

void footprints(QPainter& p)
{
    // Three steps along a line leaning 20 degrees to the right, left and right feet in turn.
    footprint(p, QPointF(-16, 26), 20, true);
    footprint(p, QPointF(6, 2), 20, false);
    footprint(p, QPointF(5, -30), 20, true);
}

void drum(QPainter& p)
{
    // A drum on its side: barrel, zigzag lacing, disc-coloured heads at both ends, and two light
    // sticks above.
    QPainterPath body;
    body.moveTo(-28, -18);
    body.quadTo(0, -28, 28, -18);
    body.lineTo(28, 18);
    body.quadTo(0, 28, -28, 18);
    body.closeSubpath();
    fillInk(p, body);
    QPainterPath lacing;
    // Six V-shaped runs, each 9.6 wide, start at x = -24, -14.4, -4.8, 4.8, 14.4 and 24. Together
    // they span -24 to 33.6.
    for (int i = 0; i < 6; ++i) {
        const qreal x = -24 + i * 9.6;
        lacing.moveTo(x, -19);
        lacing.lineTo(x + 4.8, 19);
        lacing.lineTo(x + 9.6, -19);
    }
    detail(p, lacing, 1.2);
    p.setPen(inkPen(2));
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(-28, 0), 6, 18);
    p.drawEllipse(QPointF(28, 0), 6, 18);
    p.setPen(inkPen(3, kLightInk));
    p.drawLine(QPointF(36, -30), QPointF(22, -40));
    p.drawLine(QPointF(-36, -30), QPointF(-22, -40));
}

// Five petals at 72-degree steps around c, each of radius 0.75 r so that neighbours overlap, then
// an ink centre of radius 0.6 r.
void floret(QPainter& p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPetal);
    for (int i = 0; i < 5; ++i) {
        const qreal a = 2 * M_PI * i / 5;
        p.drawEllipse(c + QPointF(r * qCos(a), r * qSin(a)), r * 0.75, r * 0.75);
    }
    p.setBrush(kInk);
    p.drawEllipse(c, r * 0.6, r * 0.6);
}

// Twenty florets sit on a ring of radius 36. Twelve smaller ones sit on radius 27, turned by half
// a step (15 degrees) so they fall between. One more is in the centre, 33 florets in all, around
// an inner ring of radius 18.
void hundredFlowers(QPainter& p)
{
    p.setPen(inkPen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 18, 18);
    for (int i = 0; i < 20; ++i) {
        const qreal a = 2 * M_PI * i / 20;
        floret(p, QPointF(36 * qCos(a), 36 * qSin(a)), 3.2);
    }
    for (int i = 0; i < 12; ++i) {
        const qreal a = 2 * M_PI * (i + 0.5) / 12;
        floret(p, QPointF(27 * qCos(a), 27 * qSin(a)), 2.4);
    }
    floret(p, QPointF(0, 0), 4);
}

void sword(QPainter& p)
{
    // Blade, fuller, guard, grip and pommel are built upright and tilted 35 degrees clockwise.
    // save and restore keep the tilt local.
    p.save();
    p.rotate(35);
    QPainterPath blade;
    blade.moveTo(0, -44);
    blade.lineTo(5, -36);
    blade.lineTo(5, 16);
    blade.lineTo(-5, 16);
    blade.lineTo(-5, -36);
    blade.closeSubpath();
    fillInk(p, blade);
    QPainterPath fuller;
    fuller.moveTo(0, -34);
    fuller.lineTo(0, 12);
    detail(p, fuller, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(-17, 16, 34, 6), 3, 3);
    p.setBrush(kLightInk);
    p.drawRect(QRectF(-3.5, 22, 7, 14));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0, 39), 4.5, 4.5);
    p.restore();
}

void twins(QPainter& p)
{
    // Two matching figures stand at x = -15 and 15. The short thick line at y = 0 joins the two
    // bodies. Thin disc-coloured strips centred on x = -15 and 15 split each figure's lower body
    // into two legs.
    for (int side : {-1, 1}) {
        const qreal x = side * 15;
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x, -24), 8, 8);
        QPainterPath body;
        body.moveTo(x - 10, -12);
        body.lineTo(x + 10, -12);
        body.lineTo(x + 13, 14);
        body.lineTo(x + 6, 14);
        body.lineTo(x + 5, 36);
        body.lineTo(x - 5, 36);
        body.lineTo(x - 6, 14);
        body.lineTo(x - 13, 14);
        body.closeSubpath();
        fillInk(p, body);
    }
    p.setPen(inkPen(4));
    p.drawLine(QPointF(-4, 0), QPointF(4, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawRect(QRectF(-15.8, 14, 1.6, 22));
    p.drawRect(QRectF(14.2, 14, 1.6, 22));
}

void fish(QPainter& p)
{
    QPainterPath body;
    body.moveTo(36, 0);
    body.quadTo(8, -28, -18, 0);
    body.quadTo(8, 28, 36, 0);
    QPainterPath tail;
    tail.moveTo(-14, 0);
    tail.lineTo(-36, -18);
    tail.quadTo(-28, 0, -36, 18);
    tail.closeSubpath();
    // The tail is filled before the body so the body covers the join. The fin is an open curve,
    // and fillPath closes it with a straight edge.
    fillInk(p, tail);
    fillInk(p, body);
    QPainterPath marks;
    marks.moveTo(18, -11);
    marks.quadTo(13, 0, 18, 11);
    for (qreal x : {2.0, 10.0}) {
        marks.moveTo(x, -6);
        marks.quadTo(x - 4, -1, x, 4);
    }
    detail(p, marks, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kDisc);
    p.drawEllipse(QPointF(26, -4), 2.8, 2.8);
    QPainterPath fin;
    fin.moveTo(4, -13);
    fin.quadTo(8, -24, 16, -17);
    fillInk(p, fin);
}

using Emblem = void (*)(QPainter&);

// One emblem per row of the table, in the same order.
constexpr Emblem kEmblems[NakshatraCount] = {
    horseHead,  yoni,      razor,       chariot,     deerHead,      gem,       bow,
    roundFlower, serpent,  house,       firePlace,   smallBed,      fist,      pearl,
    coral,      pottersWheel, lotus,    umbrella,    lionTail,      handFan,   smallCot,
    footprints, drum,      hundredFlowers, sword,    twins,         fish,
};

// The largest font (down to a floor) whose wrapped text fits the box.
QFont fittedFont(QFont font, const QString& text, const QRectF& box, int largest, int smallest)
{
    // Tries each pixel size from largest down and stops at the first one that fits. If none fits,
    // the loop ends having set smallest, so the text is drawn at that floor even if it overflows
    // the box.
    for (int px = largest; px >= smallest; --px) {
        font.setPixelSize(px);
        // boundingRect with the same flags as drawText measures the wrapped text as it will
        // actually be laid out.
        const QRectF needed = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        // Word wrap cannot split a word, so the first word is also checked on its own against the
        // box width. section with index 0 gives the text up to the first space, or all of it if
        // there is no space.
        if (needed.width() <= box.width() && needed.height() <= box.height()
            && QFontMetricsF(font).horizontalAdvance(text.section(QLatin1Char(' '), 0, 0)) <= box.width())
            break;
    }
    return font;
}

void paintPicture(QPainter& p, int row, const QString& name, const QString& symbol)
{
    // Everything in this function is in canvas units; NakshatraPicture's scale maps them to
    // pixels.
    const QRectF canvas(0, 0, kWidth, kHeight);
    QLinearGradient paper(0, 0, 0, kHeight);
    paper.setColorAt(0, QColor(255, 250, 235));
    paper.setColorAt(1, QColor(250, 232, 190));
    p.fillRect(canvas, paper);
    p.setPen(QPen(QColor(150, 40, 20), 2));
    p.setBrush(Qt::NoBrush);
    // The border is inset by 2 so the outer half of its 2-wide stroke stays inside the canvas.
    p.drawRoundedRect(canvas.adjusted(2, 2, -2, -2), 8, 8);

    QFont script(QStringLiteral("serif"));
    script.setStyleHint(QFont::Serif);
    script.setItalic(true);
    script.setBold(true);
    const QRectF nameBox(8, 6, kWidth - 16, 56);
    // The name is tried from 26 px down to 12 px in a 134 x 56 box from y 6 to 62, which sits
    // above the disc's top at 68.
    p.setFont(fittedFont(script, name, nameBox, 26, 12));
    p.setPen(kNameRed);
    p.drawText(nameBox, Qt::AlignCenter | Qt::TextWordWrap, name);

    // The gradient's centre is offset up and left of the disc's centre, with a radius 1.3 times
    // the disc's. The disc therefore looks lit from that side and darkens toward its lower right
    // edge.
    QRadialGradient sun(kDiscCentre - QPointF(14, 16), kDiscRadius * 1.3);
    sun.setColorAt(0, QColor(255, 240, 140));
    sun.setColorAt(0.55, kDisc);
    sun.setColorAt(1, QColor(240, 160, 20));
    p.setPen(QPen(QColor(200, 110, 0), 2));
    p.setBrush(sun);
    p.drawEllipse(kDiscCentre, kDiscRadius, kDiscRadius);

    // save and restore wrap the emblem, so its translation, scale and any pen, brush or transform
    // it leaves behind do not reach the caption.
    p.save();
    p.translate(kDiscCentre);
    p.scale(kDiscRadius / kUnits, kDiscRadius / kUnits);
    // row must lie in 0 to NakshatraCount - 1. NakshatraPicture only passes rows from its own
    // loop.
    kEmblems[row](p);
    p.restore();

    QFont caption(QStringLiteral("sans-serif"));
    caption.setStyleHint(QFont::SansSerif);
    // The caption box starts 4 below the disc (126 + 58 + 4 = 188) and ends 6 above the canvas
    // bottom, so its height is 244 - 188 - 6 = 50.
    const QRectF captionBox(8, kDiscCentre.y() + kDiscRadius + 4, kWidth - 16,
                            kHeight - (kDiscCentre.y() + kDiscRadius + 4) - 6);
    p.setFont(fittedFont(caption, symbol, captionBox, 13, 8));
    p.setPen(kInk);
    p.drawText(captionBox, Qt::AlignCenter | Qt::TextWordWrap, symbol);
}

} // namespace

// Returns a null QPixmap when size has no area or when no row's first column equals key. Otherwise
// it returns the picture for the first matching row. Example: a size of 300 x 488 gives a scale of
// 2 in both directions, while 150 x 150 squashes the canvas to a scale of 1 by about 0.61.
QPixmap NakshatraPicture(const QString& key, const QSize& size)
{
    if (size.isEmpty())
        return {};
    const auto& table = NakshatraTable();
    for (int row = 0; row < NakshatraCount; ++row) {
        if (table[row][0] != key)
            continue;
        QPixmap pixmap(size);
        // A new QPixmap's contents are uninitialised, so it is cleared to transparent before
        // painting.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Dividing by the qreal canvas constants keeps fractional scales instead of truncating
        // them.
        p.scale(size.width() / kWidth, size.height() / kHeight);
        // Column 0 serves both as the lookup key and as the displayed name; column 5 supplies the
        // words under the disc.
        paintPicture(p, row, table[row][0], table[row][5]);
        return pixmap;
    }
    return {};
}

} // namespace modBirthStarNakshatraInformation
