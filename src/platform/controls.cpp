/*
 * Builds widget helpers: labels that cache their wrapped heights and can act as keyboard buttons,
 * group boxes whose coloured bold title does not reach their children, and hooks that screen key
 * presses, inserted text and control characters in line edits. Each hook is a QObject or
 * connection tied to the widget it watches, so it lives and dies with it. grabAsDrawn and
 * ClickLabel::paintEvent share a counter so that pictures taken of a label leave out its focus
 * rectangle. withoutControlCharacters does the text work for dropControlCharacters, and
 * insertedAsTyped adapts a per-character key handler to onInsertedText.
 */
#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCommonStyle>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextEdit>

namespace vb {

// For example, name "lbl" and index 3 give "lbl(3)".
QString arrayName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Plain text from the start, so that the height cache in heightForWidth applies.
    setTextFormat(Qt::PlainText);
}

// Gathers every property that changes how the text wraps; heightForWidth compares it with the last
// snapshot to know when the cached heights are stale.
TextLabel::Layout TextLabel::layout() const {
    return {text(),      wordWrap(),         margin(),
            indent(),    alignment(),        textFormat(),
            buddy() != nullptr, textInteractionFlags(), contentsMargins(),
            frameWidth()};
}

// Memoises QLabel's answer per width for plain-text labels: up to eight width and height pairs,
// all dropped when the layout snapshot changes and the oldest dropped when full, so a ninth
// distinct width evicts the first pair stored.
int TextLabel::heightForWidth(int width) const {
    // A picture or a rich text (whose document QLabel keeps) is not cached.
    if (textFormat() != Qt::PlainText || !pixmap().isNull())
        return QLabel::heightForWidth(width);
    Layout now = layout();
    if (!(now == cachedFor_)) {
        cachedFor_ = std::move(now);
        heights_.clear();
    }
    for (const auto& [w, h] : heights_)
        if (w == width)
            return h;
    const int h = QLabel::heightForWidth(width);
    if (heights_.size() >= 8)
        heights_.erase(heights_.begin());
    heights_.emplace_back(width, h);
    return h;
}

// These changes leave layout() unchanged, so comparing with cachedFor_ alone would not catch them.
bool TextLabel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::Polish:
        heights_.clear();  // the text measures differently
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : TextLabel(text, parent) {}

void ClickLabel::setLinkStyle(bool on) {
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Only a left release inside the label emits clicked, so pressing and then dragging off it cancels
// the click.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// StrongFocus gives the label Tab and click focus; keyPressEvent, paintEvent and the accessibility
// factory all test TabFocus to treat it as a button.
void ClickLabel::setKeyboardPress(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

// Return, Enter (keypad included) and Space press the label only when it takes Tab focus, the key
// is not auto-repeating and no modifier but the keypad flag is held; Shift+Space, for example,
// falls through to QLabel.
void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (press && (focusPolicy() & Qt::TabFocus) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

namespace {

// Pictures being taken by grabAsDrawn.
int g_picturesAsDrawn = 0;

} // namespace

// Draws the style's focus rectangle 2 pixels inside the edges while the label has keyboard focus,
// except while grabAsDrawn is taking a picture.
void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || !(focusPolicy() & Qt::TabFocus) || g_picturesAsDrawn > 0)
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

// The counter is raised for the length of grab() and lowered by the destructor even if grab
// throws, so nested grabs keep it above zero until the outer one ends.
QImage grabAsDrawn(QWidget& widget) {
    struct Taking {
        Taking() { ++g_picturesAsDrawn; }
        ~Taking() { --g_picturesAsDrawn; }
    } taking;
    return widget.grab().toImage();
}

namespace {

// The application's palette or font, set on a widget so that it does not inherit its parent's.
QPalette ownApplicationPalette() {
    QPalette p = QApplication::palette();
    // Marking every role resolved makes setPalette treat all of them as set explicitly, so the
    // widget no longer inherits its parent's colours; the font below does the same.
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

QFont ownApplicationFont() {
    QFont f = QApplication::font();
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

} // namespace

TitleGroupBox::TitleGroupBox(const QString& title, const QColor& titleColour, QWidget* parent)
    : QGroupBox(title, parent) {
    QPalette p = ownApplicationPalette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, titleColour);
    setPalette(p);
    QFont f;
    f.setBold(true);
    setFont(f);  // the rest of it inherited
}

// Children would inherit the box's title colour and bold font, so each child widget is given the
// application's palette and font back as it is polished.
bool TitleGroupBox::event(QEvent* event) {
    // A child is polished before it is first measured or shown.
    if (event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            auto* w = static_cast<QWidget*>(child);
            w->setPalette(ownApplicationPalette());
            w->setFont(ownApplicationFont());
        }
    }
    return QGroupBox::event(event);
}

// Draws frame and contents without the label, then the title on its own, so the title can be
// centred in a rect at least as large as the common style's.
void TitleGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStyleOptionGroupBox frame = option;
    // Removing the label sub-control keeps the style from drawing the title a second time.
    frame.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, frame);
    if (title().isEmpty())
        return;
    // The label's place as the style gives it, at least as large as the common style's,
    // and the title centred in it.
    static const QCommonStyle common;
    QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // Where the platform style gives a smaller rect, the common style's size is used; a width of
    // 40 against 52, for example, becomes 52.
    label.setSize(label.size().expandedTo(
        common.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this).size()));
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // Mnemonic underlines show only when the style asks for them; otherwise the marks are hidden
    // but the shortcut still works.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, label, flags, option.palette, isEnabled(), title(), QPalette::WindowText);
}

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, KeyPressHandler h) : QObject(parent), handler_(std::move(h)) {}

protected:
    // Turns a key press into a character code for the handler: 13 for Return or Enter, 8 for
    // Backspace, the first character of printable text otherwise; Tab, keys without printable text
    // and Ctrl or Alt chords pass through untouched. The handler may set the code to 0 to swallow
    // the key, leave it to let the key through, or change it to have another character typed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (key->key() == Qt::Key_Backspace)
            code = 8;
        else if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32 &&
                 !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            code = key->text().at(0).unicode();
        else
            return false;  // navigation, Delete, shortcuts: not a typed character
        const int original = code;
        handler_(code);
        if (code == 0)
            return true;
        if (code == original)
            return false;
        // The handler changed the key: type the new character instead.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(code)));
        // The replacement keeps key and modifiers but carries the new text, and is sent to the
        // same object, so it passes this filter again with the new code.
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }

private:
    KeyPressHandler handler_;
};

// Keeps the box's text as of its last change, so that an edit can be compared
// with what was there before it. QLineEdit reports textEdited before
// textChanged, with the same text.
class InsertionGuard : public QObject {
public:
    InsertionGuard(QLineEdit* box, InsertFilter filter, std::function<void()> onRefused)
        : QObject(box), box_(box), filter_(std::move(filter)), onRefused_(std::move(onRefused)),
          known_(box->text()) {
        connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
        // Read the box, not the signal: a correction made while handling
        // textEdited is followed by textChanged with the uncorrected text.
        connect(box, &QLineEdit::textChanged, this, [this] { known_ = box_->text(); });
    }

private:
    // Finds the inserted text by comparing the box with known_: the tail after the cursor is the
    // unchanged suffix if before ends with it, else the longest common tail is used; the common
    // head is bounded so head and tail never overlap. E.g. before "1234", typing "x" after "12"
    // gives "12x34", cursor 3, suffix 2, prefix 2, inserted "x".
    void edited() {
        // busy_ is set while the guard rewrites the box itself; an edit reported in that time is
        // not filtered.
        if (busy_)
            return;
        const QString before = known_;
        const QString now = box_->text();
        known_ = now;

        // The inserted text ends at the cursor; what follows it is unchanged.
        const int cursor = qBound(0, box_->cursorPosition(), int(now.size()));
        int suffix = int(now.size()) - cursor;
        if (suffix > before.size() || !before.endsWith(QStringView(now).right(suffix)))
            suffix = commonSuffix(before, now);
        const int limit = int(qMin(before.size(), now.size())) - suffix;
        int prefix = 0;
        while (prefix < limit && before.at(prefix) == now.at(prefix))
            ++prefix;
        const QString inserted = now.mid(prefix, now.size() - suffix - prefix);
        // Pure deletions insert nothing and are let through.
        if (inserted.isEmpty())
            return;

        const InsertVerdict verdict = filter_(inserted);
        // The box is rewritten only when the filter refuses the text or changes it.
        if (!verdict.text || *verdict.text != inserted) {
            busy_ = true;
            if (verdict.text) {
                // Replaces only the inserted run and puts the cursor just after the replacement.
                box_->setText(now.left(prefix) + *verdict.text + now.right(suffix));
                box_->setCursorPosition(prefix + int(verdict.text->size()));
            } else {
                // A refusal restores the earlier text, with the cursor as many characters from the
                // end as the unchanged tail.
                box_->setText(before);
                box_->setCursorPosition(int(before.size()) - suffix);
            }
            busy_ = false;
        }
        // onRefused runs whenever the verdict is marked refused, even when some text was kept, as
        // insertedAsTyped does when it drops only some characters.
        if (verdict.refused && onRefused_)
            onRefused_();
    }

    // Counts matching characters from the ends, e.g. "abc" and "xbc" give 2.
    static int commonSuffix(const QString& a, const QString& b) {
        int n = 0;
        const int limit = int(qMin(a.size(), b.size()));
        while (n < limit && a.at(a.size() - 1 - n) == b.at(b.size() - 1 - n))
            ++n;
        return n;
    }

    QLineEdit* box_;
    InsertFilter filter_;
    std::function<void()> onRefused_;
    QString known_;
    bool busy_ = false;
};

// Calls the handler for one event type and never consumes the event, so the widget still gets its
// focus change.
class FocusFilter : public QObject {
public:
    FocusFilter(QObject* parent, QEvent::Type type, std::function<void()> h)
        : QObject(parent), type_(type), handler_(std::move(h)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

// The filter is parented to the widget and deleted with it; a second call adds another filter
// rather than replacing the first.
void onKeyPress(QWidget* widget, KeyPressHandler handler) {
    widget->installEventFilter(new KeyPressFilter(widget, std::move(handler)));
}

// The guard is parented to the box and owns the filter and callback, so it needs no other owner.
void onInsertedText(QLineEdit* box, InsertFilter filter, std::function<void()> onRefused) {
    new InsertionGuard(box, std::move(filter), std::move(onRefused));
}

// Runs each inserted character through a typed-key handler: a 0 result drops that character and
// marks the verdict refused, any other code replaces it. A handler that upper-cases letters and
// refuses digits turns "a1b" into "AB", refused.
InsertVerdict insertedAsTyped(const QString& inserted, const std::function<int(int code)>& typed) {
    InsertVerdict verdict{QString(), false};
    verdict.text->reserve(inserted.size());
    for (QChar ch : inserted) {
        const int code = typed(ch.unicode());
        if (code == 0)
            verdict.refused = true;
        else
            verdict.text->append(QChar(code));
    }
    return verdict;
}

// Refuses the whole insertion if any character is outside ASCII 0 to 9, so pasting "12a" leaves
// the box as it was; digits of other scripts are refused too.
void refuseNonDigitInsertions(QLineEdit* box, std::function<void()> onRefused) {
    onInsertedText(
        box,
        [](const QString& inserted) {
            for (QChar c : inserted)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return InsertVerdict{std::nullopt, true};
            return InsertVerdict{inserted, false};
        },
        std::move(onRefused));
}

void onGotFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, QEvent::FocusIn, std::move(handler)));
}

void onLostFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, QEvent::FocusOut, std::move(handler)));
}

// Not editable, so the accessibility factory gives it the PickList interface.
QComboBox* makePickList(QWidget* parent, const QString& objectName, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    list->addItems(items);
    return list;
}

// Picks the first exact, case-sensitive match; with no match it returns false and leaves the
// selection as it was.
bool setListText(QComboBox* list, const QString& text) {
    const int idx = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (idx < 0)
        return false;
    list->setCurrentIndex(idx);
    return true;
}

// Besides the length cap, removes the unpaired surrogates an edit leaves and moves the cursor back
// by those removed before it; cursor 5 with one lone surrogate at index 2 ends at 4.
void setTextLimit(QLineEdit* box, int length) {
    box->setMaxLength(length);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        QString whole;
        whole.reserve(text.size());
        const int cursor = box->cursorPosition();
        int removedBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool pairStart = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const bool pairEnd = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
            if (c.isSurrogate() && !pairStart && !pairEnd) {
                if (i < cursor)
                    ++removedBeforeCursor;
                continue;
            }
            whole.append(c);
        }
        if (whole.size() != text.size()) {
            box->setText(whole);
            box->setCursorPosition(cursor - removedBeforeCursor);
        }
    });
}

// Counts Cc controls, the line and paragraph separators and Unicode non-characters; format
// characters such as zero-width joiners are kept.
bool isControlCharacter(char32_t c) {
    return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || QChar::isNonCharacter(c);
}

// Checked before isControlCharacter, so a tab becomes a space rather than vanishing.
bool isLineBreak(char32_t c) {
    switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\u0085':
    case U'\u2028':
    case U'\u2029':
        return true;
    default:
        return false;
    }
}

// Drops controls and collapses each run of breaks between kept characters into one space; breaks
// at the start or end vanish. A given position is mapped into the result: one inside or just after
// a break run lands after the space, one past the end lands at the end. E.g. "a\r\nb" with
// position 2 gives "a b" and 2.
QString withoutControlCharacters(QStringView text, qsizetype* position) {
    QString clean;
    clean.reserve(text.size());
    bool breakRun = false;    // breaks have followed the last kept character
    bool placeInRun = false;  // the position lies after breaks of that run
    qsizetype placed = -1;
    for (qsizetype i = 0; i < text.size();) {
        if (position && placed < 0 && !placeInRun && i >= *position) {
            if (breakRun)
                placeInRun = true;
            else
                placed = clean.size();
        }
        // Steps over a whole surrogate pair so a supplementary character is tested and copied as
        // one code point.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const char32_t c = n == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (isLineBreak(c)) {
            breakRun = !clean.isEmpty();
        } else if (!isControlCharacter(c)) {
            if (breakRun)
                clean.append(QLatin1Char(' '));
            breakRun = false;
            if (placeInRun) {
                placed = clean.size();
                placeInRun = false;
            }
            clean.append(text.mid(i, n));
        }
        i += n;
    }
    if (position)
        *position = placed < 0 ? clean.size() : placed;
    return clean;
}

// Runs on every change, typed, pasted or set by code, and keeps the cursor at its mapped place;
// the setText below triggers this once more, which then finds nothing to clean.
void dropControlCharacters(QLineEdit* box) {
    // The box, not the signal: a correction made while handling textEdited is followed by
    // textChanged with the uncorrected text.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        const QString text = box->text();
        qsizetype cursor = box->cursorPosition();
        const QString clean = withoutControlCharacters(text, &cursor);
        if (clean == text)
            return;
        box->setText(clean);
        box->setCursorPosition(int(cursor));
    });
}

QAction* addMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                     std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    // The menu is the connection's context, so the handler stops being called once the menu is
    // gone.
    QObject::connect(action, &QAction::triggered, menu, [h = std::move(handler)] { h(); });
    return action;
}

// Strips only ASCII spaces from both ends, unlike QString::trimmed, which also removes tabs and
// other whitespace; "\t a " gives "\t a".
QString Trim(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

} // namespace vb
