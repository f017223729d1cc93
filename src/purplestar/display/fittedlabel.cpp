#include "purplestar/display/fittedlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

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

QList<FittedLabel::Line> FittedLabel::linesIn(const QFont& font, qreal* bottom) const {
    QTextLayout layout;
    *bottom = layOut(layout, font);
    const QString all = text();
    QList<Line> lines;
    if (*bottom <= box_.height()) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.append({all.mid(line.textStart(), line.textLength()), line.y()});
        }
        return lines;
    }
    // The lines that lie wholly in the box, at least the first; the last of them
    // takes the rest of the text, cut to the width and ending in an ellipsis.
    int shown = 1;
    while (shown < layout.lineCount() && layout.lineAt(shown).y() + layout.lineAt(shown).height() <= box_.height())
        ++shown;
    for (int i = 0; i + 1 < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append({all.mid(line.textStart(), line.textLength()), line.y()});
    }
    const QTextLine last = layout.lineAt(shown - 1);
    const QFontMetricsF metrics(font);
    const QString ellipsis(QChar(0x2026));
    QString rest = all.mid(last.textStart());
    QString cut = metrics.elidedText(rest, Qt::ElideRight, box_.width());
    // The rest is longer than a line, so it is always cut; should it ever fit,
    // it still ends in the ellipsis, for the text before it is not all shown.
    while (!cut.endsWith(ellipsis) && !rest.isEmpty()) {
        rest.chop(1);
        cut = rest + ellipsis;
        if (metrics.horizontalAdvance(cut) > box_.width())
            cut.clear();
    }
    lines.append({cut.isEmpty() ? ellipsis : cut, last.y()});
    *bottom = last.y() + last.height();
    return lines;
}

QStringList FittedLabel::shownLines() const {
    qreal bottom = 0;
    QStringList out;
    for (const Line& line : linesIn(fittedFont(), &bottom))
        out << line.text;
    return out;
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFont fitted = fittedFont();
    painter.setFont(fitted);
    qreal bottom = 0;
    const QList<Line> lines = linesIn(fitted, &bottom);
    // A smaller font keeps its first line on the design font's baseline, in line
    // with the row's caption, as far as the room below allows.
    const QFontMetricsF metrics(fitted);
    const qreal room = std::max<qreal>(0, box_.height() - bottom);
    const qreal shift = std::clamp<qreal>(QFontMetricsF(font()).ascent() - metrics.ascent(), 0, room);
    for (const Line& line : lines)
        painter.drawText(QPointF(0, line.top + shift + metrics.ascent()), line.text);
}
