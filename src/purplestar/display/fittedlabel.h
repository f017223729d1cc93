#pragma once
// A label that keeps its whole plain text readable inside a fixed box: the text
// wraps (at blanks where it can, anywhere where it must), and when it still needs
// more room the font steps down from the label's own size towards a floor. A text
// that does not fit even at the floor shows as many whole lines as the box holds,
// the last one ending in an ellipsis, so that a cut is always visible. The lines
// are drawn from the very layouts that measured them, so what fits is what shows.

#include <QLabel>
#include <QStringList>
#include <QTextLayout>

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
    // The text as shown in one font: the layout that wrapped it and how many of
    // its lines show as they are; when the text does not fit, the last shown line
    // is laid out on its own as the rest of the text, cut, followed by "…".
    struct Shown {
        QTextLayout wrapped;
        int whole = 0;
        QTextLayout cut;  // no line unless the text is cut
        qreal bottom = 0; // where the last shown line ends
    };
    // Wraps the text in font so that no line is drawn wider than the box (save a
    // single letter wider than it); returns where its last line ends.
    qreal layOut(QTextLayout& layout, const QFont& font) const;
    bool fitsIn(const QFont& font) const;
    void layOutShown(Shown& shown, const QFont& font) const;

    QSize box_;
    qreal floor_;
};
