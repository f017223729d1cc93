#pragma once
// A label that keeps its whole plain text readable inside a fixed box: the text
// wraps (at blanks where it can, anywhere where it must), and when it still needs
// more room the font steps down from the label's own size towards a floor. A text
// that does not fit even at the floor shows as many whole lines as the box holds,
// the last one ending in an ellipsis, so that a cut is always visible.

#include <QLabel>
#include <QStringList>

class QTextLayout;

class FittedLabel : public QLabel {
public:
    FittedLabel(QWidget* parent, const QRect& box, qreal floorPointSize);

    // The box: the label keeps its size whatever its text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The font the text is drawn in, and whether the whole text fits the box in it.
    QFont fittedFont() const;
    bool textFits() const;

    // The lines as drawn, top to bottom: the whole text when it fits, else the
    // lines the box holds with the last one cut and ending in "…".
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QString text;
        qreal top = 0;
    };
    // Lays the text out in font at the box's width; returns where its last line ends.
    qreal layOut(QTextLayout& layout, const QFont& font) const;
    bool fitsIn(const QFont& font) const;
    // The lines to draw in font and where the last one ends.
    QList<Line> linesIn(const QFont& font, qreal* bottom) const;

    QSize box_;
    qreal floor_;
};
