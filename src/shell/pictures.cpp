#include "shell/pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <map>
#include <tuple>

namespace shell {
namespace {

QPainterPath starPath(QPointF c, double outer, double inner, int points, double rotation = -90) {
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = qDegreesToRadians(rotation + i * 180.0 / points);
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

QPixmap blank(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// Every picture is painted once and handed out as a shared copy afterwards. The store
// is emptied when the application object goes, before the pixmaps would outlive it.
enum class Kind { Program, Reading, Logo };
using Key = std::tuple<Kind, int, int, int>;  // kind, index, width, height

struct Store {
    std::map<Key, QPixmap> pixmaps;
    QIcon windowIcon;
};
Store* g_store = nullptr;

Store& store() {
    if (!g_store) {
        g_store = new Store;
        qAddPostRoutine([] {
            delete g_store;
            g_store = nullptr;
        });
    }
    return *g_store;
}

template <class Paint>
QPixmap painted(const Key& key, Paint paint) {
    auto& pixmaps = store().pixmaps;
    auto it = pixmaps.find(key);
    if (it == pixmaps.end())
        it = pixmaps.emplace(key, paint()).first;
    return it->second;
}

QPixmap paintProgramIcon(int size) {
    QPixmap pm = blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(size * 0.4, size * 0.35, size * 0.7);
    g.setColorAt(0, QColor(120, 80, 230));
    g.setColorAt(1, QColor(40, 12, 110));
    p.setPen(Qt::NoPen);
    // The disc's shape first, then the gradient over the whole square, kept where the shape
    // is: the same pixels as filling the disc with the gradient, but a square is one span per
    // row, which the raster engine fills at once, where the antialiased disc's many spans
    // would be split over its worker threads (started for this, and waited for).
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(0, 0, size, size), g);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(QColor(255, 220, 90));
    p.drawPath(starPath(QPointF(size / 2.0, size / 2.0), size * 0.36, size * 0.15, 5));
    p.setBrush(QColor(255, 255, 220));
    p.drawEllipse(QPointF(size * 0.22, size * 0.25), size * 0.03, size * 0.03);
    p.drawEllipse(QPointF(size * 0.78, size * 0.7), size * 0.025, size * 0.025);
    return pm;
}

QPixmap paintReadingIcon(int index, int size) {
    QPixmap pm = blank(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = size * 0.45;
    p.setPen(QPen(QColor(255, 255, 192), std::max(1.0, size / 20.0)));
    switch (index) {
    case 0: {  // Nine Star Ki: nine dots in a square
        p.setBrush(QColor(40, 20, 120));
        p.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), size * 0.1, size * 0.1);
        p.setBrush(QColor(255, 220, 90));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawPath(starPath(QPointF(c.x() + (i - 1) * r * 0.62, c.y() + (j - 1) * r * 0.62),
                                    r * 0.22, r * 0.09, 5));
        break;
    }
    case 1: {  // Birth Star: crescent moon and a star
        p.setBrush(QColor(250, 240, 200));
        QPainterPath moon;
        moon.addEllipse(c, r * 0.8, r * 0.8);
        QPainterPath bite;
        bite.addEllipse(QPointF(c.x() + r * 0.35, c.y() - r * 0.15), r * 0.7, r * 0.7);
        p.setPen(Qt::NoPen);
        p.drawPath(moon.subtracted(bite));
        p.setBrush(QColor(255, 220, 90));
        p.drawPath(starPath(QPointF(c.x() + r * 0.45, c.y() - r * 0.1), r * 0.3, r * 0.12, 5));
        break;
    }
    case 2: {  // Star Signs: a sun with rays
        p.setBrush(QColor(255, 190, 40));
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(c, r, r * 0.62, 12));
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(c, r * 0.5, r * 0.5);
        break;
    }
    case 3: {  // Flying Star: a compass rose
        p.setBrush(QColor(60, 170, 120));
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(c, r, r * 0.25, 4, -90));
        p.setBrush(QColor(200, 255, 220));
        p.drawPath(starPath(c, r * 0.6, r * 0.18, 4, -45));
        break;
    }
    default: {  // Purple Star: a purple star in a ring
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.92, r * 0.92);
        p.setBrush(QColor(190, 110, 255));
        p.setPen(Qt::NoPen);
        p.drawPath(starPath(c, r * 0.78, r * 0.32, 5));
        break;
    }
    }
    return pm;
}

} // namespace

QPixmap programIcon(int size) {
    return painted({Kind::Program, 0, size, size}, [&] { return paintProgramIcon(size); });
}

QIcon programWindowIcon() {
    QIcon& icon = store().windowIcon;
    if (icon.isNull())
        for (int s : {16, 32, 48, 64})
            icon.addPixmap(programIcon(s));
    return icon;
}

QPixmap readingIcon(int index, int size) {
    return painted({Kind::Reading, index, size, size}, [&] { return paintReadingIcon(index, size); });
}

QPixmap logoPicture(int width, int height) {
    return painted({Kind::Logo, 0, width, height}, [&] {
        QPixmap pm = blank(width, height);
        QPainter p(&pm);
        p.drawPixmap(QRect(0, 0, width, height), programIcon(std::max(width, height)));
        return pm;
    });
}

} // namespace shell
