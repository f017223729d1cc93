#include "shell/modrtb.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace modRTB {
namespace {

constexpr int MaxLinkChars = 1023;

// Properties a link adds to the format of its text, so that the text's own
// colour and underline come back when it is no longer a link.
enum LinkProperty : int {
    LinkMarked = QTextFormat::UserProperty + 0x4c00,
    SavedForeground,
    SavedUnderline,
    SavedStyleStrategy,
};

bool endsAddress(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return c == U'<' || c == U'>' || c == U'"';
    }
}

bool isTrailingPunctuation(QChar c) {
    return QStringLiteral(".,;:!?)]}'").contains(c);
}

const QLatin1String WwwPrefix("www.");

// The length of the address start at i, or 0.
qsizetype prefixAt(QStringView line, qsizetype i) {
    for (QLatin1String prefix : {QLatin1String("http://"), QLatin1String("https://"), WwwPrefix})
        if (line.mid(i).startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    return 0;
}

// What a press on the shown address opens.
QString targetOf(QString shown) {
    if (shown.startsWith(WwwPrefix, Qt::CaseInsensitive))
        shown.prepend(QStringLiteral("https://"));
    return shown;
}

// The end of the address that starts at i: the first character that ends one.
qsizetype addressEnd(QStringView line, qsizetype i) {
    const qsizetype n = line.size();
    while (i < n) {
        char32_t c = line[i].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && line[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line[i], line[i + 1]);
            width = 2;
        }
        if (endsAddress(c))
            break;
        i += width;
    }
    return i;
}

// The format of a link's text. It holds no target: a press opens the underlined
// text itself, so text typed inside a link, which takes the link's format, needs
// no new format when it stays part of the link.
// Each link is a run of its own format, which the layout shapes on its own; in a
// paragraph of many links that cost per run outweighs the rest of the layout. A
// link's text therefore skips shaping where its script needs none (an address
// wants no kerning or ligatures).
QTextCharFormat linkFormat(QTextCharFormat f) {
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        f.setProperty(SavedForeground, f.foreground());
    if (f.hasProperty(QTextFormat::TextUnderlineStyle))
        f.setProperty(SavedUnderline, f.property(QTextFormat::TextUnderlineStyle));
    const bool ownStrategy = f.hasProperty(QTextFormat::FontStyleStrategy);
    if (ownStrategy)
        f.setProperty(SavedStyleStrategy, f.property(QTextFormat::FontStyleStrategy));
    f.setProperty(LinkMarked, true);
    f.setAnchor(true);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    f.setFontStyleStrategy(
        QFont::StyleStrategy((ownStrategy ? f.fontStyleStrategy() : QFont::PreferDefault) | QFont::PreferNoShaping));
    return f;
}

// The format of a link's text as it was before it became a link.
QTextCharFormat plainFormat(QTextCharFormat f) {
    f.clearProperty(QTextFormat::IsAnchor);
    f.clearProperty(QTextFormat::AnchorHref);
    f.clearForeground();
    f.clearProperty(QTextFormat::TextUnderlineStyle);
    f.clearProperty(QTextFormat::FontStyleStrategy);
    if (f.hasProperty(SavedForeground))
        f.setForeground(f.property(SavedForeground).value<QBrush>());
    if (f.hasProperty(SavedUnderline))
        f.setProperty(QTextFormat::TextUnderlineStyle, f.property(SavedUnderline));
    if (f.hasProperty(SavedStyleStrategy))
        f.setProperty(QTextFormat::FontStyleStrategy, f.property(SavedStyleStrategy));
    for (int p : {LinkMarked, SavedForeground, SavedUnderline, SavedStyleStrategy})
        f.clearProperty(p);
    return f;
}

void applyFormat(QTextDocument* doc, int from, int to, const QTextCharFormat& f) {
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
}

// A stretch of text in one format.
struct Stretch {
    int start, end;
    QTextCharFormat format;
};

// The code point that starts at position pos of a paragraph that ends at end, and
// the number of positions it takes.
std::pair<char32_t, int> codePointAt(const QTextDocument* doc, int pos, int end) {
    const QChar c = doc->characterAt(pos);
    if (c.isHighSurrogate() && pos + 1 < end) {
        const QChar low = doc->characterAt(pos + 1);
        if (low.isLowSurrogate())
            return {QChar::surrogateToUcs4(c, low), 2};
    }
    return {c.unicode(), 1};
}

// The code point that ends just before position pos of a paragraph that starts at
// start, and its width.
std::pair<char32_t, int> codePointBefore(const QTextDocument* doc, int pos, int start) {
    const QChar c = doc->characterAt(pos - 1);
    if (c.isLowSurrogate() && pos - 2 >= start) {
        const QChar high = doc->characterAt(pos - 2);
        if (high.isHighSurrogate())
            return {QChar::surrogateToUcs4(high, c), 2};
    }
    return {c.unicode(), 1};
}

// [from, to) of the paragraph [start, end), widened to whole words: to the nearest
// character on either side that ends an address, or the paragraph's ends. No
// address runs over such a character, so the links found in the widened range are
// those of the whole paragraph that lie in it, and the links outside it are what
// they were before the change.
std::pair<int, int> widenToWords(const QTextDocument* doc, int start, int end, int from, int to) {
    while (from > start) {
        const auto [c, width] = codePointBefore(doc, from, start);
        if (endsAddress(c))
            break;
        from -= width;
    }
    while (to < end) {
        const auto [c, width] = codePointAt(doc, to, end);
        if (endsAddress(c))
            break;
        to += width;
    }
    return {from, to};
}

// The format of the character at pos, which is not a paragraph's end.
QTextCharFormat formatAt(QTextDocument* doc, int pos) {
    QTextCursor c(doc);
    c.setPosition(pos + 1);  // the format of the character before
    return c.charFormat();
}

// The stretches of [from, to) of one paragraph, one per run of characters in one
// format: from the paragraph's fragments when the range is most of it, else
// character by character, so that either way the cost follows the range.
std::vector<Stretch> stretchesOf(QTextDocument* doc, const QTextBlock& block, int from, int to) {
    std::vector<Stretch> stretches;
    if (2 * (to - from) >= block.length()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const int start = f.position(), end = start + f.length();
            if (std::max(from, start) < std::min(to, end))
                stretches.push_back({std::max(from, start), std::min(to, end), f.charFormat()});
            if (end >= to)
                break;
        }
        return stretches;
    }
    for (int p = from; p < to; ++p) {
        QTextCharFormat f = formatAt(doc, p);
        if (!stretches.empty() && stretches.back().format == f)
            stretches.back().end = p + 1;
        else
            stretches.push_back({p, p + 1, std::move(f)});
    }
    return stretches;
}

QString textOf(QTextDocument* doc, int from, int to) {
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c.selectedText();
}

// Marks the links of [from, to) of one paragraph, a range that starts and ends
// between words, and unmarks text in it that no longer is one. Text whose format
// is already the right one is left alone: a change of format lays the whole
// paragraph out again.
void relink(QTextDocument* doc, const QTextBlock& block, int from, int to) {
    const std::vector<Link> links = findLinks(textOf(doc, from, to));
    // Each change of format also discards what the paragraph's layout holds, at a
    // cost that grows with its lines: drop its lines once, before the first change.
    bool laidOut = block.layout() && block.layout()->lineCount() > 0;
    size_t l = 0;
    for (const Stretch& s : stretchesOf(doc, block, from, to)) {
        const QTextCharFormat plain = s.format.hasProperty(LinkMarked) ? plainFormat(s.format) : s.format;
        for (int p = s.start; p < s.end;) {
            while (l < links.size() && from + links[l].start + links[l].length <= p)
                ++l;
            const bool inLink = l < links.size() && from + links[l].start <= p;
            int end = s.end;
            if (l < links.size())
                end = std::min(end, from + links[l].start + (inLink ? links[l].length : 0));
            const QTextCharFormat wanted = inLink ? linkFormat(plain) : plain;
            if (wanted.properties() != s.format.properties()) {
                if (laidOut) {
                    block.layout()->clearLayout();
                    laidOut = false;
                }
                applyFormat(doc, p, end, wanted);
            }
            p = end;
        }
    }
}

void unlinkAll(QTextDocument* doc) {
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        std::vector<Stretch> marked;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().hasProperty(LinkMarked))
                marked.push_back({f.position(), f.position() + f.length(), plainFormat(f.charFormat())});
        }
        if (marked.empty())
            continue;
        b.layout()->clearLayout();  // as in relink: the changes lay it out again
        for (const Stretch& m : marked)
            applyFormat(doc, m.start, m.end, m.format);
    }
    edit.endEditBlock();
}

ScanStats g_stats;

// A change of the text as the document reports it.
struct Edit {
    int position = -1;
    int removed = 0;
    int added = 0;
};

// Whether edit is one key's worth of typing: a character (or a surrogate pair)
// typed, or one deleted.
bool isKeystroke(const Edit& e) {
    return e.position >= 0 && ((e.removed == 0 && e.added > 0 && e.added <= 2) ||
                                (e.added == 0 && e.removed > 0 && e.removed <= 2));
}

// Whether next goes on with typing, where typing had got to: text typed just
// after the text typed, or a character deleted just before (backspace) or at
// (delete) the place of those deleted. Runs of such keys are one undo step.
bool continues(const Edit& typing, const Edit& next) {
    if (!isKeystroke(next) || typing.position < 0)
        return false;
    if (next.added > 0)
        return typing.removed == 0 && next.position == typing.position + typing.added;
    return typing.added == 0 && (next.position + next.removed == typing.position || next.position == typing.position);
}

// typing grown by next, which continues it.
Edit extended(Edit typing, const Edit& next) {
    if (next.added > 0) {
        typing.added += next.added;
    } else {
        typing.position = std::min(typing.position, next.position);
        typing.removed += next.removed;
    }
    return typing;
}

class LinkHook : public QObject {
public:
    explicit LinkHook(vb::RichTextBox* box) : QObject(box), box_(box) {
        QTextDocument* doc = box->document();
        connect(doc, &QTextDocument::contentsChange, this, &LinkHook::noteChange);
        seen_ = doc->availableUndoSteps();
        markDirty(0, 0, doc->characterCount());
        box->viewport()->installEventFilter(this);
    }

    // Unhooks the box; its links become plain text again.
    void detach() {
        if (box_) {
            box_->viewport()->removeEventFilter(this);
            QTextDocument* doc = box_->document();
            disconnect(doc, nullptr, this, nullptr);
            const QSignalBlocker blocker(doc);
            unlinkAll(doc);
        }
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && box_) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                scan();  // the links as they are shown now
                const QString target = targetAt(me->position().toPoint());
                if (!target.isEmpty())
                    vb::services().openUrl(target);
            }
        }
        return false;  // the box's own handlers run as well
    }

private:
    // What a press at point of the viewport opens: the link under it, or nothing.
    QString targetAt(QPoint point) const {
        QTextDocument* doc = box_->document();
        const QScrollBar* across = box_->horizontalScrollBar();
        const int dx = box_->isRightToLeft() ? across->maximum() - across->value() : across->value();
        const QPointF at(point.x() + dx, point.y() + box_->verticalScrollBar()->value());
        const int pos = doc->documentLayout()->hitTest(at, Qt::ExactHit);
        if (pos < 0)
            return {};
        const QTextBlock block = doc->findBlock(pos);
        const int start = block.position();
        const int end = start + block.length() - 1;
        auto marked = [&](int p) { return formatAt(doc, p).hasProperty(LinkMarked); };
        if (pos >= end || !marked(pos))
            return {};
        // A link is one run of marked text: characters that end an address lie
        // between any two.
        int from = pos, to = pos + 1;
        while (from > start && marked(from - 1))
            --from;
        while (to < end && marked(to))
            ++to;
        return targetOf(textOf(doc, from, to));
    }

    void noteChange(int position, int removed, int added) {
        followUndoStack({position, removed, added});
        markDirty(position, removed, added);
    }

    // Gathers the changed range; one scan follows when the event loop runs.
    void markDirty(int position, int removed, int added) {
        const int changeEnd = position + added;
        if (!dirty_) {
            from_ = position;
            to_ = changeEnd;
            dirty_ = true;
        } else {
            const int movedTo = to_ >= position + removed ? to_ + added - removed : std::min(to_, position);
            from_ = std::min(from_, position);
            to_ = std::max(movedTo, changeEnd);
        }
        if (!queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(this, &LinkHook::scan, Qt::QueuedConnection);
        }
    }

    // A marking that is an undo step of its own: commands [start, end) of the
    // document's undo stack, which follow an edit (typing, a deleted character)
    // that no later command can join. below is that edit.
    struct Marking {
        int start, end;
        Edit below;
    };

    // The marking whose commands start (or end) at step, or null.
    Marking* markingAt(int step, bool atEnd) {
        auto it = std::lower_bound(markings_.begin(), markings_.end(), step, [atEnd](const Marking& m, int s) {
            return (atEnd ? m.end : m.start) < s;
        });
        return it != markings_.end() && (atEnd ? it->end : it->start) == step ? &*it : nullptr;
    }

    // Forgets what it knows of commands the stack no longer holds.
    void dropMarkingsAbove(int step) {
        while (!markings_.empty() && markings_.back().end > step)
            markings_.pop_back();
        while (!glued_.empty() && glued_.back() >= step)
            glued_.pop_back();
    }

    bool isGlued(int step) const { return std::binary_search(glued_.begin(), glued_.end(), step); }

    // Whether change touches link text: the characters on either side of it.
    bool nearLink(const Edit& change) const {
        QTextDocument* doc = box_->document();
        const int last = doc->characterCount() - 1;
        for (int p = std::max(0, change.position - 1); p <= std::min(last - 1, change.position + change.added); ++p)
            if (formatAt(doc, p).hasProperty(LinkMarked))
                return true;
        return false;
    }

    // Follows the undo stack through a change of the text. An undo or redo that
    // stops between an edit and its marking, or within typing that a marking
    // split, is taken on to the end of what the user did.
    void followUndoStack(const Edit& change) {
        QTextDocument* doc = box_->document();
        const int now = doc->availableUndoSteps();
        const bool redoLeft = doc->isRedoAvailable();
        const int size = redoLeft ? now + doc->availableRedoSteps() + 1 : now;
        if (now < seen_) {  // undone, or the stack cleared
            dropMarkingsAbove(size);
            const Marking* marking = markingAt(now, false);
            if (now > 0 && ((marking && marking->end == seen_) || isGlued(now)))
                pending_ = Step::Undo;
            typing_ = {};
        } else if (now > seen_ && (redoLeft || stepping_ != Step::None)) {  // redone
            dropMarkingsAbove(size);
            if (markingAt(now, false))
                pending_ = Step::RedoMarking;
            else if (isGlued(now))
                pending_ = Step::Redo;
            typing_ = {};
        } else {  // an edit, which drops what was left to redo
            dropMarkingsAbove(seen_);
            // One command that goes on with the typing below it, which Qt would
            // have merged into it had a marking, or the format a marking gave the
            // text typed, not kept them apart.
            if (now == seen_ + 1) {
                const Marking* marking = markingAt(seen_, true);
                if (marking ? continues(marking->below, change) : continues(typing_, change) && nearLink(change))
                    glued_.push_back(seen_);
            }
            typing_ = continues(typing_, change) ? extended(typing_, change)
                      : isKeystroke(change)      ? change
                                                 : Edit{};
        }
        seen_ = now;
    }

    void scan() {
        queued_ = false;
        if (!box_)
            return;
        while (pending_ != Step::None) {
            stepping_ = std::exchange(pending_, Step::None);
            if (stepping_ == Step::Undo)
                box_->undo();
            else if (stepping_ == Step::Redo)
                box_->redo();
            else
                box_->document()->redo();  // a marking: the text cursor stays
            stepping_ = Step::None;
        }
        if (!dirty_)
            return;
        dirty_ = false;
        QTextDocument* doc = box_->document();
        const int last = std::max(0, doc->characterCount() - 1);
        const int from = std::clamp(from_, 0, last);
        const int to = std::clamp(to_, from, last);
        QTextBlock block = doc->findBlock(from);
        const QTextBlock end = doc->findBlock(to);
        const QSignalBlocker blocker(doc);  // marking is no change of the text
        // One edit, laid out once, joined to the edit it marks where that is an
        // edit block; else an undo step of its own, kept in markings_.
        const int before = doc->availableUndoSteps();
        QTextCursor edit(doc);
        edit.joinPreviousEditBlock();
        ++g_stats.scans;
        for (; block.isValid(); block = block.next()) {
            const int start = block.position();
            const int stop = start + block.length() - 1;  // the paragraph's end
            const auto [a, b] = widenToWords(doc, start, stop, std::max(from, start), std::min(to, stop));
            relink(doc, block, a, b);
            ++g_stats.blocks;
            g_stats.characters += b - a;
            if (block == end)
                break;
        }
        edit.endEditBlock();
        const int after = doc->availableUndoSteps();
        if (after > before) {
            dropMarkingsAbove(before);
            if (!markings_.empty() && markings_.back().end == before)
                markings_.back().end = after;  // one edit block with the marking before
            else
                markings_.push_back({before, after, typing_});
        }
        seen_ = after;
    }

    QPointer<vb::RichTextBox> box_;
    bool dirty_ = false;
    bool queued_ = false;
    int from_ = 0, to_ = 0;

    // What an undo or redo has left to do when the event loop runs next.
    enum class Step { None, Undo, Redo, RedoMarking };
    Step pending_ = Step::None;
    Step stepping_ = Step::None;     // the one being done
    std::vector<Marking> markings_;  // in stack order, disjoint
    std::vector<int> glued_;         // where steps start that go on with the one below, ascending
    int seen_ = 0;                   // the undo steps at the last change seen
    Edit typing_;                    // the keys typed last, as one edit
};

QPointer<vb::RichTextBox> g_box;
QPointer<LinkHook> g_hook;

} // namespace

std::vector<Link> findLinks(const QString& line) {
    std::vector<Link> links;
    const QStringView text(line);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype prefix = prefixAt(text, i);
        if (prefix == 0) {
            ++i;
            continue;
        }
        const qsizetype end = addressEnd(text, i);
        qsizetype shown = end;
        while (shown > i && isTrailingPunctuation(text[shown - 1]))
            --shown;
        const qsizetype length = shown - i;
        if (length > prefix && length <= MaxLinkChars) {
            const QString target = targetOf(line.mid(i, length));
            if (vb::isWebAddress(target))
                links.push_back({int(i), int(length), target});
        }
        i = end;
    }
    return links;
}

void EnableUrlDetect(vb::RichTextBox* box, QWidget* form) {
    (void)form;
    if (g_hook)
        g_hook->detach();
    g_stats = {};
    g_box = box;
    g_hook = box ? new LinkHook(box) : nullptr;
}

void DisableUrlDetect() {
    if (!g_hook)
        return;
    g_hook->detach();
    g_hook = nullptr;
    g_box = nullptr;
}

vb::RichTextBox* hookedBox() {
    return g_box;
}

ScanStats scanStats() {
    return g_stats;
}

} // namespace modRTB
