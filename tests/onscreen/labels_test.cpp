// A sweep over every label of every window, on every page of its tabs: each shows
// its whole text in the installed fonts, no line wider than the label, and no
// wrapped text taller than it.
#include "onscreen/onscreen.h"
#include "purplestar/display/fittedlabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
#include <set>
#include <string>

namespace {

using namespace onscreen;

// The size the label's text takes when drawn in room pixels per line, as QLabel
// draws it.
QSize textSize(const QLabel& label, int room) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label.font());
        doc.setDocumentMargin(0);
        doc.setHtml(label.text());
        if (label.wordWrap())
            doc.setTextWidth(room);
        return QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    }
    int flags = Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0);
    if (label.buddy())
        flags |= Qt::TextShowMnemonic;
    return label.fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), flags, label.text()).size();
}

// Checks the shown labels of window that show a text; returns the names of those
// that cut it.
std::set<std::string> labelsCuttingTheirText(QWidget& window) {
    std::set<std::string> cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const std::string name = window.objectName().toStdString() + "." + nameOf(label);
        if (const auto* fitted = dynamic_cast<const FittedLabel*>(label)) {
            if (!fitted->textFits())
                cut.insert(name + " (steps its font down to its floor and still cuts \"" +
                           label->text().toStdString() + "\")");
            continue;
        }
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                         label->margin(), label->margin()));
        const int width = room.width() - indent;
        const QSize text = textSize(*label, width);
        const bool wraps = label->wordWrap() || label->text().contains(QLatin1Char('\n')) ||
                           label->text().contains(QChar::LineSeparator);
        if (text.width() > width || (wraps && text.height() > room.height())) {
            cut.insert(name + " (" + std::to_string(text.width()) + "x" + std::to_string(text.height()) + " in " +
                       std::to_string(width) + "x" + std::to_string(room.height()) + ": \"" +
                       label->text().left(60).toStdString() + "\")");
        }
    }
    return cut;
}

class Labels : public AllReadingsTest {};

} // namespace

TEST_F(Labels, EveryLabelOfEveryWindowShowsItsWholeText) {
    std::set<std::string> cut;
    int windows = 0;
    forEveryWindow([&](QWidget& window) {
        ++windows;
        onEveryPage(window, [&] { cut.merge(labelsCuttingTheirText(window)); });
    });
    EXPECT_GE(windows, 20);
    for (const std::string& label : cut)
        ADD_FAILURE() << label;
}
