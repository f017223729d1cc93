#pragma once
// A label that keeps its whole plain text readable inside a fixed box: the text
// wraps (at blanks where it can, anywhere where it must), and when it still needs
// more room the font steps down from the label's own size towards a floor.

#include <QLabel>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in font at the box's width; returns where its last line ends.
    qreal layOut(QTextLayout& layout, const QFont& font) const;
    bool fitsIn(const QFont& font) const;

    QSize box_;
    qreal floor_;
};
