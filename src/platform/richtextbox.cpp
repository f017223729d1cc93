#include "platform/richtextbox.h"
#include "platform/printfile.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>

namespace vb {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    currentFormat_.setForeground(QColor(Qt::black));
    pending_.color = QColor(Qt::black);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::textChangedInBox);
    // Within a fill, what counts is whether the document changed at all: the
    // end of an edit block reports a change even when it holds none.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (fillDepth_ > 0)
            changedInFill_ = true;
    });
    for (auto event : {&RichTextBox::Change, &RichTextBox::Click, &RichTextBox::MouseDown,
                       &RichTextBox::MouseMove, &RichTextBox::MouseUp})
        connect(this, event, this, &RichTextBox::guard);
}

void RichTextBox::textChangedInBox() {
    if (fillDepth_ == 0)
        emit Change();
}

void RichTextBox::beginFill() {
    if (fillDepth_++ == 0) {
        // What the program writes is no step the user can undo: the history starts
        // after it. Turning undo off empties the history, which cannot reach back
        // across text it did not record.
        undoWasOn_ = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        // One edit of the document: laid out once.
        fillEdit_ = QTextCursor(document());
        fillEdit_.beginEditBlock();
    }
}

void RichTextBox::endFill() {
    if (fillDepth_ == 0)
        return;
    if (fillDepth_ == 1)
        fillEdit_.endEditBlock();  // signals the text's change, still within the fill
    if (--fillDepth_ > 0)
        return;
    fillEdit_ = QTextCursor();
    document()->setUndoRedoEnabled(undoWasOn_);
    if (changedInFill_) {
        changedInFill_ = false;
        emit Change();
    }
}

void RichTextBox::setSelBold(bool bold) {
    currentFormat_.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    pending_.bold = bold;
}

void RichTextBox::setSelColor(const QColor& color) {
    currentFormat_.setForeground(color);
    pending_.color = color;
}

void RichTextBox::setSelFontSize(double points) {
    if (points > 0)
        currentFormat_.setFontPointSize(points);
    pending_.size = points;
}

void RichTextBox::moveToEnd() {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
}

void RichTextBox::setSelText(const QString& text) {
    const Fill fill(*this);  // one run, one change
    QTextCursor c = textCursor();
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            c.insertBlock(c.blockFormat(), currentFormat_);
        if (!lines[i].isEmpty())
            c.insertText(lines[i], currentFormat_);
    }
    setTextCursor(c);
    TextRun run = pending_;
    run.text = text;
    runs_.push_back(run);
}

void RichTextBox::clearAll() {
    const Fill fill(*this);
    // Emptying resets the document, which an open edit must not span.
    fillEdit_.endEditBlock();
    clear();
    fillEdit_ = QTextCursor(document());
    fillEdit_.beginEditBlock();
    runs_.clear();
}

QString RichTextBox::Text() const {
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString RichTextBox::SelText() const {
    QString t = textCursor().selection().toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

std::unique_ptr<QTextDocument> RichTextBox::selectionDocument() const {
    // A clone keeps the default font, page and frame settings; what lies outside
    // the selection is then cut away.
    std::unique_ptr<QTextDocument> part(document()->clone());
    const QTextCursor sel = textCursor();
    QTextCursor c(part.get());
    c.movePosition(QTextCursor::End);
    c.setPosition(sel.selectionEnd(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(0);
    c.setPosition(sel.selectionStart(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // What the paragraphs' layouts show over the text's own formats (the links
    // that detection finds), over the selected part of each paragraph.
    const int from = sel.selectionStart(), to = sel.selectionEnd();
    QTextBlock printed = part->begin();
    for (QTextBlock b = document()->findBlock(from); b.isValid() && printed.isValid() && b.position() <= to;
         b = b.next(), printed = printed.next()) {
        const int cut = std::max(0, from - b.position());
        const int kept = std::min(b.length() - 1, to - b.position());
        QList<QTextLayout::FormatRange> formats;
        for (QTextLayout::FormatRange r : b.layout()->formats()) {
            const int start = std::max(r.start, cut), end = std::min(r.start + r.length, kept);
            if (start < end) {
                r.start = start - cut;
                r.length = end - start;
                formats.append(r);
            }
        }
        printed.layout()->setFormats(formats);
    }
    return part;
}

bool RichTextBox::printTo(QPrinter& printer, bool selectionOnly, QString* error) const {
    return printSavingPdf(printer, [&](QPrinter& p) {
        if (selectionOnly && textCursor().hasSelection())
            selectionDocument()->print(&p);
        else
            document()->print(&p);
    }, error);
}

void RichTextBox::guard() {
    if (copyGuard_)
        services().clearClipboard();
}

void RichTextBox::guardSelection() {
    if (copyGuard_)
        services().clearSelection();
}

void RichTextBox::mousePressEvent(QMouseEvent* e) {
    if (copyGuard_ && e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) &&
        textCursor().hasSelection()) {
        // A press on the selection would start dragging its text out of the box:
        // without the selection, the press places the cursor and starts a new one.
        const int at = cursorForPosition(e->position().toPoint()).position();
        QTextCursor c = textCursor();
        if (at >= c.selectionStart() && at <= c.selectionEnd()) {
            c.clearSelection();
            setTextCursor(c);
        }
    }
    QTextEdit::mousePressEvent(e);
    emit MouseDown();
}

void RichTextBox::mouseMoveEvent(QMouseEvent* e) {
    QTextEdit::mouseMoveEvent(e);
    emit MouseMove();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e) {
    QTextEdit::mouseReleaseEvent(e);  // puts a selection made with the mouse into the selection clipboard
    guardSelection();
    emit MouseUp();
    if (e->button() == Qt::LeftButton)
        emit Click();
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QTextEdit::mouseDoubleClickEvent(e);  // selects and offers the word under the mouse
    guardSelection();
}

void RichTextBox::keyPressEvent(QKeyEvent* e) {
    QTextEdit::keyPressEvent(e);  // select-all and selecting keys offer the selection
    guardSelection();
}

namespace {

// Prints box, telling the user when a file printed to could not be written.
bool printAndTell(const RichTextBox& box, QPrinter& printer, bool selectionOnly) {
    QString error;
    if (box.printTo(printer, selectionOnly, &error))
        return true;
    MsgBox(QStringLiteral("The report could not be printed to %1.\r%2")
               .arg(printer.outputFileName(), error),
           MsgIcon::Critical);
    return false;
}

} // namespace

bool printToDefaultPrinter(const RichTextBox& box) {
    std::shared_ptr<QPrinter> printer = services().defaultPrinter();
    if (!printer) {
        MsgBox(QStringLiteral("No printer is installed, so the report cannot be printed."),
               MsgIcon::Exclamation);
        return false;
    }
    return printAndTell(box, *printer, false);
}

bool printWithDialog(const RichTextBox& box) {
    const bool hasSelection = box.textCursor().hasSelection();
    std::optional<PrintChoice> choice = services().printDialog(hasSelection);
    if (!choice || !choice->printer)
        return false;
    // The selection when there is one, whatever range the dialog shows.
    return printAndTell(box, *choice->printer, hasSelection);
}

} // namespace vb
