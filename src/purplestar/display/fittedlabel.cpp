#include "purplestar/display/fittedlabel.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>

namespace {

constexpr qreal PointStep = 0.25;
const QChar Ellipsis(0x2026);

// How far right a laid-out line is drawn: to the end of its advance (trailing
// blanks left out), or further where a glyph's ink reaches further, as a mark
// on a trailing blank or an overhanging letter does.
qreal drawnRight(const QTextLine& line) {
    qreal right = line.x() + line.naturalTextWidth();
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
            const QRectF ink = font.boundingRect(glyphs[i]);
            if (!ink.isEmpty())
                right = std::max(right, ink.right() + positions[i].x());
        }
    }
    return right;
}

QTextOption optionFor(Qt::LayoutDirection direction, QTextOption::WrapMode wrap) {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(wrap);
    option.setTextDirection(direction);
    return option;
}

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
    layout.setText(text());
    layout.setFont(font);
    layout.setTextOption(optionFor(layoutDirection(), QTextOption::WrapAtWordBoundaryOrAnywhere));
    const qreal width = box_.width();
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = 0;
    qreal bottom = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line whose drawing reaches past its advance (a mark on the blank it
        // ends in) is laid out again narrower, until it breaks where it fits.
        qreal room = width;
        line.setLineWidth(room);
        for (qreal over = drawnRight(line) - width; over > 0 && room > 1; over = drawnRight(line) - width) {
            room -= std::max<qreal>(over, 1);
            line.setLineWidth(room);
        }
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
        if (drawnRight(layout.lineAt(i)) > box_.width())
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

void FittedLabel::layOutShown(Shown& shown, const QFont& font) const {
    QTextLayout& wrapped = shown.wrapped;
    shown.bottom = layOut(wrapped, font);
    if (shown.bottom <= box_.height()) {
        shown.whole = wrapped.lineCount();
        return;
    }
    // The lines that lie wholly in the box, at least the first; the last of them
    // gives way to the rest of the text, cut to the width and ending in "…".
    int lines = 1;
    while (lines < wrapped.lineCount() && wrapped.lineAt(lines).y() + wrapped.lineAt(lines).height() <= box_.height())
        ++lines;
    shown.whole = lines - 1;
    const QTextLine last = wrapped.lineAt(lines - 1);
    shown.bottom = last.y() + last.height();

    // The rest may only be cut between letters (a letter keeps its marks): at the
    // cursor positions of the wrapped layout, which shaped it. Each cut is laid
    // out with the ellipsis and measured as drawn; halving finds the longest that fits.
    // At least the last letter goes, for the rest does not fit on one line.
    const QString all = text();
    const int start = last.textStart();
    QList<int> ends{start};
    for (int p = wrapped.nextCursorPosition(start); p > ends.last(); p = wrapped.nextCursorPosition(p))
        ends << p;
    QTextLayout& cut = shown.cut;
    cut.setFont(font);
    cut.setTextOption(optionFor(layoutDirection(), QTextOption::NoWrap));
    auto layCut = [&](qsizetype k) {
        cut.setText(all.mid(start, ends[k] - start) + Ellipsis);
        cut.beginLayout();
        QTextLine line = cut.createLine();
        line.setLineWidth(box_.width());
        line.setPosition(QPointF(0, last.y()));
        cut.endLayout();
        return drawnRight(line) <= box_.width();
    };
    qsizetype lo = 0, hi = std::max<qsizetype>(0, ends.size() - 2);
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (layCut(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    layCut(lo);
}

QStringList FittedLabel::shownLines() const {
    Shown shown;
    layOutShown(shown, fittedFont());
    const QString all = text();
    QStringList out;
    for (int i = 0; i < shown.whole; ++i) {
        const QTextLine line = shown.wrapped.lineAt(i);
        out << all.mid(line.textStart(), line.textLength());
    }
    if (shown.cut.lineCount() > 0)
        out << shown.cut.text();
    return out;
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFont fitted = fittedFont();
    Shown shown;
    layOutShown(shown, fitted);
    // A smaller font keeps its first line on the design font's baseline, in line
    // with the row's caption, as far as the room below allows.
    const qreal room = std::max<qreal>(0, box_.height() - shown.bottom);
    const qreal shift = std::clamp<qreal>(QFontMetricsF(font()).ascent() - QFontMetricsF(fitted).ascent(), 0, room);
    const QPointF at(0, shift);
    for (int i = 0; i < shown.whole; ++i)
        shown.wrapped.lineAt(i).draw(&painter, at);
    if (shown.cut.lineCount() > 0)
        shown.cut.lineAt(0).draw(&painter, at);
}
