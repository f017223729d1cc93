/*
 * Paints the element and trigram pictures with QPainter onto transparent pixmaps, and keeps
 * pictures in a keyed list. Both picture functions check the key before anything else: an unknown
 * key returns a null QPixmap before any pixmap is allocated. For a known key they paint the shared
 * yellow badge, scaled to the pixmap, and then the sign in fixed coordinates laid out for a
 * 128-pixel square. The trigram picture takes its lines from the same table that trigramLines
 * exposes. ImageList keeps key and picture pairs in the order they are added and answers by
 * 1-based position.
 */
#include "ninestarki/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace ninestarki {

namespace {

const QColor BadgeYellow(255, 206, 38);
const QColor BadgeRim(196, 140, 0);
const QColor LineColour(40, 30, 20);

// The diameter is the smaller side minus 6, and the circle is centred. A 128 by 128 pixmap gives d
// = 122 with the circle at (3, 3). A 123 by 128 pixmap gives d = 117 with the circle at (3, 5.5).
// The 4-pixel rim pen reaches 2 pixels outside the circle, which stays inside the 3-pixel margin.
void paintBadge(QPainter& p, int width, int height) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = std::min(width, height) - 6;
    const QRectF circle((width - d) / 2.0, (height - d) / 2.0, d, d);
    p.setPen(QPen(BadgeRim, 4));
    p.setBrush(BadgeYellow);
    p.drawEllipse(circle);
}

void paintWater(QPainter& p) {
    p.setPen(QPen(QColor(20, 70, 190), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three wave rows sit at y = 46, 64 and 82. Each row is four quadratic arcs, 17 pixels wide,
    // running from x = 30 to x = 98. The control points alternate 9 above and 9 below the row, so
    // the crests and troughs alternate.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 46 + row * 18;
        QPainterPath wave(QPointF(30, y));
        for (int i = 0; i < 4; ++i) {
            const qreal x = 30 + i * 17;
            wave.quadTo(QPointF(x + 8.5, y + (i % 2 ? 9 : -9)), QPointF(x + 17, y));
        }
        p.drawPath(wave);
    }
}

void paintFire(QPainter& p) {
    // The outer flame is four cubic segments that return to the tip at (64, 24). The inner core is
    // painted afterwards with no pen, so it sits on top of the outer fill.
    QPainterPath flame(QPointF(64, 24));
    flame.cubicTo(QPointF(80, 48), QPointF(98, 62), QPointF(90, 86));
    flame.cubicTo(QPointF(84, 104), QPointF(44, 104), QPointF(38, 86));
    flame.cubicTo(QPointF(32, 68), QPointF(50, 58), QPointF(52, 40));
    flame.cubicTo(QPointF(58, 52), QPointF(62, 52), QPointF(64, 24));
    p.setPen(QPen(QColor(150, 20, 10), 3));
    p.setBrush(QColor(222, 52, 22));
    p.drawPath(flame);
    QPainterPath inner(QPointF(64, 58));
    inner.cubicTo(QPointF(74, 72), QPointF(80, 80), QPointF(74, 92));
    inner.cubicTo(QPointF(68, 100), QPointF(56, 100), QPointF(53, 90));
    inner.cubicTo(QPointF(50, 80), QPointF(60, 74), QPointF(64, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 40));
    p.drawPath(inner);
}

void paintWood(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(QRectF(58, 78, 12, 26));
    p.setBrush(QColor(30, 130, 50));
    // The three triangles are each 34 tall, with tops at 24, 40 and 56 and half-widths of 18, 26
    // and 34. The lowest tier covers y from 56 to 90, which hides the top of the trunk drawn
    // before it.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal top = 24 + tier * 16, half = 18 + tier * 8;
        p.drawPolygon(QPolygonF({QPointF(64, top), QPointF(64 + half, top + 34), QPointF(64 - half, top + 34)}));
    }
}

void paintMetal(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 100), 4));
    p.setBrush(QColor(190, 194, 204));
    p.drawEllipse(QPointF(64, 64), 34, 34);
    // The hole reuses the badge yellow so the badge appears to show through it. It keeps the grey
    // pen set for the coin.
    p.setBrush(BadgeYellow);
    p.drawRect(QRectF(54, 54, 20, 20));   // the square hole of a coin
}

void paintEarth(QPainter& p) {
    p.setPen(QPen(QColor(90, 55, 20), 3));
    p.setBrush(QColor(150, 95, 40));
    p.drawPolygon(QPolygonF({QPointF(24, 92), QPointF(50, 44), QPointF(70, 74), QPointF(82, 56),
                             QPointF(104, 92)}));
    p.setPen(QPen(QColor(90, 55, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 100), QPointF(102, 100));
}

// Geometry of the trigram lines.
constexpr qreal LineLeft = 26.5, LineWidth = 70, LineHeight = 12, Gap = 14;
constexpr int BottomLineY = 88, LineStep = 24;

} // namespace

// There is no range check: a value outside 0..2 simply extrapolates, so -1 gives 112.
int trigramLineY(int line) {
    return BottomLineY - line * LineStep;
}

QPixmap elementPicture(const QString& element) {
    // The pointer stays null unless the text matches one name exactly, including case. That sends
    // any other key to the null-pixmap return.
    void (*paint)(QPainter&) = nullptr;
    if (element == QLatin1String("Water"))
        paint = paintWater;
    else if (element == QLatin1String("Fire"))
        paint = paintFire;
    else if (element == QLatin1String("Wood"))
        paint = paintWood;
    else if (element == QLatin1String("Metal"))
        paint = paintMetal;
    else if (element == QLatin1String("Earth"))
        paint = paintEarth;
    if (!paint)
        return QPixmap();
    QPixmap pm(ElementPictureSize, ElementPictureSize);
    // The transparent fill keeps the corners outside the badge clear.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintBadge(p, ElementPictureSize, ElementPictureSize);
    paint(p);
    return pm;
}

std::array<bool, 3> trigramLines(const QString& trigram, bool* ok) {
    // The lines are listed bottom up. For example, Kan is broken, whole, broken.
    struct Row { const char* key; std::array<bool, 3> lines; };   // bottom, middle, top
    static const Row rows[] = {
        {"Chen", {true, false, false}},  {"Chien", {true, true, true}}, {"Kan", {false, true, false}},
        {"Ken", {false, false, true}},   {"Kun", {false, false, false}}, {"Li", {true, false, true}},
        {"Sun", {false, true, true}},    {"Tui", {true, true, false}},
    };
    // The search is a linear scan with an exact, case-sensitive comparison. ok is written only
    // when a pointer was passed.
    for (const Row& r : rows) {
        if (trigram == QLatin1String(r.key)) {
            if (ok)
                *ok = true;
            return r.lines;
        }
    }
    if (ok)
        *ok = false;
    // An unknown key returns all broken lines, which is the same pattern as Kun. Only ok tells the
    // two cases apart.
    return {false, false, false};
}

QPixmap trigramPicture(const QString& trigram) {
    bool ok = false;
    const std::array<bool, 3> lines = trigramLines(trigram, &ok);
    if (!ok)
        return QPixmap();
    QPixmap pm(TrigramPictureWidth, TrigramPictureHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintBadge(p, TrigramPictureWidth, TrigramPictureHeight);
    // The badge is antialiased, but the line rectangles are drawn with antialiasing off.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(LineColour);
    for (int i = 0; i < 3; ++i) {
        const qreal top = trigramLineY(i) - LineHeight / 2;
        if (lines[i]) {
            p.drawRect(QRectF(LineLeft, top, LineWidth, LineHeight));
        } else {
            // Each half of a broken line is (70 - 14) / 2 = 28 wide. The halves span 26.5 to 54.5
            // and 68.5 to 96.5, the same outer extent as a whole line.
            const qreal half = (LineWidth - Gap) / 2;
            p.drawRect(QRectF(LineLeft, top, half, LineHeight));
            p.drawRect(QRectF(LineLeft + half + Gap, top, half, LineHeight));
        }
    }
    return pm;
}

ImageList::ImageList(const QString& objectName, QObject* parent) : QObject(parent) {
    setObjectName(objectName);
}

void ImageList::add(const QString& key, const QPixmap& picture) {
    // Duplicate keys are appended, not replaced, so an earlier pair with the same key stays in
    // place.
    items_.emplace_back(key, picture);
}

QString ImageList::key(int position) const {
    // Positions are 1-based, so 0, any negative position and anything past count give an empty
    // QString.
    return position >= 1 && position <= count() ? items_[position - 1].first : QString();
}

QPixmap ImageList::picture(int position) const {
    return position >= 1 && position <= count() ? items_[position - 1].second : QPixmap();
}

} // namespace ninestarki
