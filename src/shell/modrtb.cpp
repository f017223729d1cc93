#include "shell/modrtb.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace modRTB {
namespace {

constexpr int MaxLinkChars = 1023;

// Marks the layout formats that show links, among those an input method lays
// over text being composed.
constexpr int LinkMarked = QTextFormat::UserProperty + 0x4c00;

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

// What a link lays over its text's own format. Each link is a run of its own,
// which the layout shapes on its own; in a paragraph of many links that cost per
// run outweighs the rest of the layout. A link's text therefore skips shaping
// where its script needs none (an address wants no kerning or ligatures).
QTextCharFormat linkLook() {
    QTextCharFormat f;
    f.setProperty(LinkMarked, true);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    f.setFontStyleStrategy(QFont::PreferNoShaping);
    return f;
}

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

QString textOf(QTextDocument* doc, int from, int to) {
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c.selectedText();
}

ScanStats g_stats;

// A link shown in the box: where its text starts in the document, how long it
// is, and what it lays over its text.
struct Span {
    int start, length;
    QTextCharFormat look;
    int end() const { return start + length; }
};

class LinkHook : public QObject {
public:
    explicit LinkHook(vb::RichTextBox* box) : QObject(box), box_(box), look_(linkLook()) {
        QTextDocument* doc = box->document();
        connect(doc, &QTextDocument::contentsChange, this, &LinkHook::follow);
        follow(0, 0, doc->characterCount());
        box->viewport()->installEventFilter(this);
    }

    // Unhooks the box; its links are shown as plain text again.
    void detach() {
        box_->viewport()->removeEventFilter(this);
        pointAtLink(false);
        disconnect(box_->document(), nullptr, this, nullptr);
        links_.clear();
        for (QTextBlock b = box_->document()->begin(); b.isValid(); b = b.next())
            show(b);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!boxAlive())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                if (const std::optional<Span> link = linkAt(me->position().toPoint()))
                    vb::services().openUrl(targetOf(textOf(box_->document(), link->start, link->end())));
            }
            break;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            pointAtLink(me->buttons() == Qt::NoButton && linkAt(me->position().toPoint()));
            break;
        }
        case QEvent::Leave:
            pointAtLink(false);
            break;
        default:
            break;
        }
        return false;  // the box's own handlers run as well
    }

private:
    // Whether the box is whole: while it is destroyed, which destroys this hook
    // with it, its viewport still gets events.
    bool boxAlive() const { return qobject_cast<const vb::RichTextBox*>(parent()) != nullptr; }

    // The link shown under point of the viewport: the link format of the layout
    // there, as the layout shows it.
    std::optional<Span> linkAt(QPoint point) const {
        QTextDocument* doc = box_->document();
        const QScrollBar* across = box_->horizontalScrollBar();
        const int dx = box_->isRightToLeft() ? across->maximum() - across->value() : across->value();
        const QPointF at(point.x() + dx, point.y() + box_->verticalScrollBar()->value());
        const int pos = doc->documentLayout()->hitTest(at, Qt::ExactHit);
        if (pos < 0)
            return std::nullopt;
        const QTextBlock block = doc->findBlock(pos);
        const QTextLayout* layout = block.layout();
        if (!layout->preeditAreaText().isEmpty())
            return std::nullopt;  // a press ends the composing first
        const int offset = pos - block.position();
        if (offset >= block.length() - 1)
            return std::nullopt;  // the paragraph's end
        // The links come first, in order, then what an input method adds.
        const QList<QTextLayout::FormatRange> formats = layout->formats();
        const auto links = std::partition_point(formats.begin(), formats.end(),
                                                [](const auto& r) { return r.format.hasProperty(LinkMarked); });
        const auto after = std::upper_bound(formats.begin(), links, offset,
                                            [](int p, const auto& r) { return p < r.start; });
        if (after == formats.begin())
            return std::nullopt;
        const QTextLayout::FormatRange& link = *std::prev(after);
        if (offset >= link.start + link.length)
            return std::nullopt;
        return Span{block.position() + link.start, link.length, link.format};
    }

    // The pointing hand over a link, the box's own cursor elsewhere.
    void pointAtLink(bool link) {
        if (link == overLink_)
            return;
        overLink_ = link;
        QWidget* viewport = box_->viewport();
        if (link) {
            ownCursor_ = viewport->cursor();
            viewport->setCursor(Qt::PointingHandCursor);
        } else {
            viewport->setCursor(ownCursor_);
        }
    }

    // Follows a change of the text, as the document reports it: the links the
    // change reaches are found again and the paragraphs it touches show them,
    // before the change is laid out.
    void follow(int position, int removed, int added) {
        if (!boxAlive())
            return;
        QTextDocument* doc = box_->document();
        // Links the change reaches are gone; those after it move with their text.
        auto reached = std::partition_point(links_.begin(), links_.end(),
                                            [&](const Span& s) { return s.end() <= position; });
        auto after = std::partition_point(reached, links_.end(),
                                          [&](const Span& s) { return s.start < position + removed; });
        for (auto it = links_.erase(reached, after); it != links_.end(); ++it)
            it->start += added - removed;

        // Each paragraph the change touches, from the start of the first word it
        // touches to the end of the last.
        const int last = std::max(0, doc->characterCount() - 1);
        const int from = std::clamp(position, 0, last);
        const int to = std::clamp(position + added, from, last);
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock end = doc->findBlock(to).next();
        std::vector<Span> found;
        int scannedFrom = -1, scannedTo = -1;
        ++g_stats.scans;
        for (QTextBlock block = first; block.isValid() && block != end; block = block.next()) {
            const int start = block.position();
            const int stop = start + block.length() - 1;  // the paragraph's end
            const auto [a, b] = widenToWords(doc, start, stop, std::max(from, start), std::min(to, stop));
            for (const Link& l : findLinks(textOf(doc, a, b)))
                found.push_back({a + l.start, l.length, lookAt(a + l.start)});
            if (scannedFrom < 0)
                scannedFrom = a;
            scannedTo = b;
            ++g_stats.blocks;
            g_stats.characters += b - a;
        }
        // No link runs over a character that ends an address, so those in the
        // scanned range are all that lie in it.
        const auto lo = std::partition_point(links_.begin(), links_.end(),
                                             [&](const Span& s) { return s.start < scannedFrom; });
        const auto hi = std::partition_point(lo, links_.end(), [&](const Span& s) { return s.start < scannedTo; });
        links_.insert(links_.erase(lo, hi), found.begin(), found.end());

        for (QTextBlock block = first; block.isValid() && block != end; block = block.next())
            show(block);
    }

    // What a link that starts at start lays over its text: the link's look, on top
    // of the font strategy of the text there.
    QTextCharFormat lookAt(int start) const {
        QTextCursor c(box_->document());
        c.setPosition(start + 1);  // the format of the character before
        const QTextCharFormat own = c.charFormat();
        if (!own.hasProperty(QTextFormat::FontStyleStrategy))
            return look_;
        QTextCharFormat look = look_;
        look.setFontStyleStrategy(QFont::StyleStrategy(own.fontStyleStrategy() | look_.fontStyleStrategy()));
        return look;
    }

    // Shows the links of block through its layout, on top of what an input method
    // shows there of text being composed, whose place in the layout comes before
    // the document's text after it.
    void show(const QTextBlock& block) {
        QTextLayout* layout = block.layout();
        const QList<QTextLayout::FormatRange> shown = layout->formats();
        const int start = block.position(), end = start + block.length() - 1;
        const int composedAt = layout->preeditAreaPosition();
        const int composed = int(layout->preeditAreaText().size());
        QList<QTextLayout::FormatRange> formats;
        auto link = std::partition_point(links_.begin(), links_.end(),
                                         [&](const Span& s) { return s.start < start; });
        for (; link != links_.end() && link->start < end; ++link) {
            QTextLayout::FormatRange r;
            r.start = link->start - start;
            r.length = link->length;
            r.format = link->look;
            if (composed > 0) {
                if (r.start >= composedAt)
                    r.start += composed;
                else if (r.start + r.length > composedAt)
                    r.length += composed;
            }
            formats.append(r);
        }
        if (composed > 0) {
            for (const QTextLayout::FormatRange& r : shown)
                if (!r.format.hasProperty(LinkMarked))
                    formats.append(r);
        }
        if (formats == shown)
            return;
        layout->setFormats(formats);
        box_->document()->markContentsDirty(start, block.length());
    }

    vb::RichTextBox* const box_;  // the parent, which this hook does not outlive
    const QTextCharFormat look_;
    std::vector<Span> links_;  // in the text's order
    bool overLink_ = false;
    QCursor ownCursor_;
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
