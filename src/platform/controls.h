#pragma once
// Small helpers that give Qt widgets the control behaviour the windows rely on.

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace vb {

// objectName of element index of a control array: "cmdSelectOption(2)".
QString arrayName(const QString& name, int index);

// A plain-text label that keeps the heights it gave for widths while the text and what its
// layout depends on stay unchanged: layouts ask for the same widths again and again, and
// QLabel lays its text out anew for each answer.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const QString& text = QString(), QWidget* parent = nullptr);
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    struct Layout {
        QString text;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::PlainText;
        bool buddy = false;  // shows the mnemonic
        Qt::TextInteractionFlags interaction;
        QMargins contents;
        int frame = 0;
        bool operator==(const Layout&) const = default;
    };
    Layout layout() const;
    mutable Layout cachedFor_;
    mutable std::vector<std::pair<int, int>> heights_;  // width, height
};

// A label that reports clicks (left button released over it).
class ClickLabel : public TextLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);
    // Shows a pointing hand and reports clicks.
    void setLinkStyle(bool on);
    // Takes the keyboard as a button does: reached with Tab, clicked with Return, Enter or
    // Space, and framed while the keyboard has put the focus on it. Screen readers see a
    // button named by its accessible name.
    void setKeyboardPress(bool on);
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A picture of widget and its children as they are drawn, except that a label that takes the
// keyboard (ClickLabel::setKeyboardPress, as the chart's palaces do) is drawn without the frame
// that shows it has the focus: the picture is the same whichever of those labels has it. Every
// other control is drawn as it is on screen, focus frame included. On screen the labels' focus
// frame shows as before.
QImage grabAsDrawn(QWidget& widget);

// A group box whose bold title is drawn in titleColour, looking as the style sheet
// "QGroupBox { color: ...; font-weight: bold; }" makes it look: the title centred where the
// style-sheet engine centres it, and the controls inside in the application's own palette and
// font. Without a style sheet, it is built and laid out without the style-sheet engine.
class TitleGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TitleGroupBox(const QString& title, const QColor& titleColour, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A key filter in the manner of KeyPress: the handler gets the typed character's
// code and may change it; 0 drops the key, another code types that character
// instead. Keys that type no character (arrows, Delete, shortcuts) are not passed.
// Enter is passed as 13 and Backspace as 8.
using KeyPressHandler = std::function<void(int& keyAscii)>;
void onKeyPress(QWidget* widget, KeyPressHandler handler);

// What goes into a line edit in place of text the user inserted: the text to
// keep (std::nullopt leaves the box as it was before the edit) and whether any of
// the inserted text was refused.
struct InsertVerdict {
    std::optional<QString> text;
    bool refused = false;
};
using InsertFilter = std::function<InsertVerdict(const QString& inserted)>;

// Judges every insertion the user makes into a line edit: typed keys (after their
// KeyPress handler), paste, drop and middle-click. Only the inserted characters
// are judged; the text around them, including text the program set, is kept as
// it is. After the box has been corrected, onRefused runs when the verdict
// refused something (it shows the box's message).
void onInsertedText(QLineEdit* box, InsertFilter filter, std::function<void()> onRefused);

// The verdict on inserted text judged character by character as if typed: typed gives the
// code a typed character becomes, as a KeyPress handler leaves it; 0 refuses it.
InsertVerdict insertedAsTyped(const QString& inserted, const std::function<int(int code)>& typed);

// A digits-only box: an insertion that holds anything but 0 to 9 is refused whole.
void refuseNonDigitInsertions(QLineEdit* box, std::function<void()> onRefused);

// GotFocus and LostFocus.
void onGotFocus(QWidget* widget, std::function<void()> handler);
void onLostFocus(QWidget* widget, std::function<void()> handler);

// A pick-only drop-down list.
QComboBox* makePickList(QWidget* parent, const QString& objectName, const QStringList& items);
// Selects the entry whose text is exactly text; a text that is no entry leaves the
// selection unchanged. Returns whether an entry was found.
bool setListText(QComboBox* list, const QString& text);

// Limits a text box to length UTF-16 code units, as QLineEdit::setMaxLength does,
// and removes the half of a character that an insertion cut at the limit leaves.
void setTextLimit(QLineEdit* box, int length);

// Characters that would break a name onto another line, or hide in it, wherever it is
// shown or kept: control characters (C0, DEL and C1), the line and paragraph separators,
// and the Unicode noncharacters (U+FDD0 to U+FDEF and the last two code points of every
// plane; the rich-text document takes U+FDD0 and U+FDD1 as frame markers). Format
// characters (bidirectional marks, zero-width joiners) are not among them.
bool isControlCharacter(char32_t c);
// The line breaks and tabs among them, which separate words: CR, LF, TAB, VT, FF,
// U+0085 and the line and paragraph separators.
bool isLineBreak(char32_t c);
// The text as one line: each run of line breaks between two kept characters becomes one
// space, a run at the start or the end (which separates nothing) is dropped, and every
// other control character is dropped. Never longer than the text. With position (a
// UTF-16 index into text), also moves it to the same place in the result: after the same
// kept character, or after the space that a run of breaks before it became.
QString withoutControlCharacters(QStringView text, qsizetype* position = nullptr);

// Keeps control characters out of a text box however they come in: typed, pasted,
// dropped, or set by the program, as withoutControlCharacters does. The cursor stays
// after the same kept character.
void dropControlCharacters(QLineEdit* box);

// Adds a menu item with an objectName and a handler.
QAction* addMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                     std::function<void()> handler);

// Basic's Trim: removes leading and trailing blanks (spaces only).
QString Trim(const QString& s);

} // namespace vb
