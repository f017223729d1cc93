#include "purplestar/display/fittedlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

constexpr qreal PointStep = 0.25;

} // namespace

FittedLabel::FittedLabel(QWidget* parent, const QRect& box, qreal floorPointSize)
    : QLabel(parent), box_(box.size()), floor_(floorPointSize) {
    setTextFormat(Qt::PlainText);
    setGeometry(box);
}

QSize FittedLabel::sizeHint() const {
    return box_;
}

QSize FittedLabel::minimumSizeHint() const {
    return box_;
}

qreal FittedLabel::layOut(QTextLayout& layout, const QFont& font) const {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = 0;
    qreal bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box_.width());
        line.setPosition(QPointF(0, y));
        bottom = y + line.height();
        y = bottom + leading;
    }
    layout.endLayout();
    return bottom;
}

bool FittedLabel::fitsIn(const QFont& font) const {
    QTextLayout layout;
    if (layOut(layout, font) > box_.height())
        return false;
    for (int i = 0; i < layout.lineCount(); ++i)
        if (layout.lineAt(i).naturalTextWidth() > box_.width())
            return false;
    return true;
}

QFont FittedLabel::fittedFont() const {
    QFont f = font();
    for (qreal size = f.pointSizeF(); size >= floor_; size -= PointStep) {
        f.setPointSizeF(size);
        if (fitsIn(f))
            return f;
    }
    f.setPointSizeF(floor_);
    return f;
}

bool FittedLabel::textFits() const {
    return fitsIn(fittedFont());
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout;
    const QFont fitted = fittedFont();
    const qreal bottom = layOut(layout, fitted);
    // A smaller font keeps its first line on the design font's baseline, in line
    // with the row's caption, as far as the room below allows.
    const qreal shift = QFontMetricsF(font()).ascent() - QFontMetricsF(fitted).ascent();
    layout.draw(&painter, QPointF(0, qBound<qreal>(0, shift, box_.height() - bottom)));
}
