#pragma once
// The rich-text box: a report is built by appending runs at the insertion point,
// each run first setting bold, colour and size. Text is always inserted as plain
// text, never interpreted as markup.

#include <QColor>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <vector>

class QPrinter;
class QTextDocument;

namespace vb {

struct TextRun {
    QString text;        // as inserted, CR LF kept
    bool bold = false;
    QColor color;        // black unless set
    double size = 0;     // points; 0 = the box's default size
};

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Format for the next inserted text, at the insertion point.
    void setSelBold(bool bold);
    void setSelColor(const QColor& color);
    void setSelFontSize(double points);
    // Inserts text at the insertion point with the current format (CR LF, CR or
    // LF start a new paragraph) and records it as a run.
    void setSelText(const QString& text);
    // Moves the insertion point to the end.
    void moveToEnd();

    // Empties the box and its run log.
    void clearAll();
    // The whole text, paragraphs ended by CR LF (as inserted).
    QString Text() const;
    // The text of the selection, CR LF between paragraphs.
    QString SelText() const;
    const std::vector<TextRun>& runs() const { return runs_; }

    // Writing a report: every change between beginFill() and the matching
    // endFill() is one change, signalled by Change() once when the outermost
    // fill ends. Fills nest. Fill is the scoped form. What a fill writes is no
    // undo step: the undo history starts after it, so undo takes back only what
    // the user edits. setSelText and clearAll are fills of their own.
    void beginFill();
    void endFill();
    class Fill {
    public:
        explicit Fill(RichTextBox& box) : box_(box) { box_.beginFill(); }
        ~Fill() { box_.endFill(); }
        Fill(const Fill&) = delete;
        Fill& operator=(const Fill&) = delete;
    private:
        RichTextBox& box_;
    };

    // Prints the whole content, or only the selection when selectionOnly is set
    // and there is one, as the box shows it (with what the paragraphs' layouts
    // show over the text's own formats). A file printed to is replaced only once
    // it is written whole; when it cannot be, the old file is kept and false is
    // returned with error (when given) saying why.
    bool printTo(QPrinter& printer, bool selectionOnly, QString* error = nullptr) const;
    // What printTo() prints for a selection: a copy of the document that holds
    // only the selected text, with the box's fonts and formats, those its
    // paragraphs' layouts show included.
    std::unique_ptr<QTextDocument> selectionDocument() const;

    // The copy guard: empties the clipboard on each of the box's Change, Click,
    // MouseDown, MouseMove and MouseUp. Where the system has a selection clipboard,
    // it also empties that after each mouse release, double click and key press
    // that the box handled, as those put a selection of the box there; the
    // selection itself stays shown. A guarded box starts no drag of its text.
    void setCopyGuard(bool on) { copyGuard_ = on; }
    bool copyGuard() const { return copyGuard_; }

signals:
    // The text changed: once per edit, or once per fill.
    void Change();
    void MouseDown();
    void MouseMove();
    void MouseUp();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void guard();
    void guardSelection();
    void textChangedInBox();
    QTextCharFormat currentFormat_;
    std::vector<TextRun> runs_;
    TextRun pending_;
    bool copyGuard_ = false;
    int fillDepth_ = 0;
    bool changedInFill_ = false;
    bool undoWasOn_ = true;
    QTextCursor fillEdit_;  // holds the document's edit block during a fill
};

// Prints the whole box to the default printer without a dialog. With no printer
// installed, or a file printed to that could not be written, the user is told
// and false is returned.
bool printToDefaultPrinter(const RichTextBox& box);
// Shows the print dialog and prints the selection when there is one, else all.
// Cancel prints nothing; a file printed to that could not be written is told.
// Returns whether something was printed.
bool printWithDialog(const RichTextBox& box);

} // namespace vb
