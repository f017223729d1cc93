#include "shell/modrtb.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace modRTB {
namespace {

constexpr int MaxLinkChars = 1023;

// Properties a link adds to the format of its text, so that the text's own
// colour and underline come back when it is no longer a link.
enum LinkProperty : int {
    LinkMarked = QTextFormat::UserProperty + 0x4c00,
    SavedForeground,
    SavedUnderline,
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

QTextCharFormat linkFormat(QTextCharFormat f, const QString& target) {
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        f.setProperty(SavedForeground, f.foreground());
    if (f.hasProperty(QTextFormat::TextUnderlineStyle))
        f.setProperty(SavedUnderline, f.property(QTextFormat::TextUnderlineStyle));
    f.setProperty(LinkMarked, true);
    f.setAnchor(true);
    f.setAnchorHref(target);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 255));
    return f;
}

// The format of a link's text as it was before it became a link.
QTextCharFormat plainFormat(QTextCharFormat f) {
    f.clearProperty(QTextFormat::IsAnchor);
    f.clearProperty(QTextFormat::AnchorHref);
    f.clearForeground();
    f.clearProperty(QTextFormat::TextUnderlineStyle);
    if (f.hasProperty(SavedForeground))
        f.setForeground(f.property(SavedForeground).value<QBrush>());
    if (f.hasProperty(SavedUnderline))
        f.setProperty(QTextFormat::TextUnderlineStyle, f.property(SavedUnderline));
    for (int p : {LinkMarked, SavedForeground, SavedUnderline})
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

// Marks the links of one paragraph, and unmarks text that no longer is one.
void relink(QTextDocument* doc, const QTextBlock& block) {
    std::vector<Stretch> stretches;  // formats without any link
    std::vector<size_t> marked;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid())
            continue;
        const bool isLink = f.charFormat().hasProperty(LinkMarked);
        if (isLink)
            marked.push_back(stretches.size());
        stretches.push_back({f.position(), f.position() + f.length(),
                          isLink ? plainFormat(f.charFormat()) : f.charFormat()});
    }
    for (size_t m : marked)
        applyFormat(doc, stretches[m].start, stretches[m].end, stretches[m].format);
    size_t p = 0;
    for (const Link& link : findLinks(block.text())) {
        const int from = block.position() + link.start;
        const int to = from + link.length;
        while (p < stretches.size() && stretches[p].end <= from)
            ++p;
        for (size_t q = p; q < stretches.size() && stretches[q].start < to; ++q)
            applyFormat(doc, std::max(from, stretches[q].start), std::min(to, stretches[q].end),
                        linkFormat(stretches[q].format, link.target));
    }
}

void unlinkAll(QTextDocument* doc) {
    std::vector<Stretch> marked;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().hasProperty(LinkMarked))
                marked.push_back({f.position(), f.position() + f.length(), plainFormat(f.charFormat())});
        }
    QTextCursor edit(doc);
    edit.beginEditBlock();
    for (const Stretch& m : marked)
        applyFormat(doc, m.start, m.end, m.format);
    edit.endEditBlock();
}

ScanStats g_stats;

class LinkHook : public QObject {
public:
    explicit LinkHook(vb::RichTextBox* box) : QObject(box), box_(box) {
        QTextDocument* doc = box->document();
        connect(doc, &QTextDocument::contentsChange, this, &LinkHook::noteChange);
        noteChange(0, 0, doc->characterCount());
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
                const QString target = box_->anchorAt(me->position().toPoint());
                if (!target.isEmpty())
                    vb::services().openUrl(target);
            }
        }
        return false;  // the box's own handlers run as well
    }

private:
    // Gathers the changed range; one scan follows when the event loop runs.
    void noteChange(int position, int removed, int added) {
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

    void scan() {
        queued_ = false;
        if (!box_ || !dirty_)
            return;
        dirty_ = false;
        QTextDocument* doc = box_->document();
        const int last = std::max(0, doc->characterCount() - 1);
        QTextBlock block = doc->findBlock(std::clamp(from_, 0, last));
        const QTextBlock end = doc->findBlock(std::clamp(to_, 0, last));
        const QSignalBlocker blocker(doc);  // marking is no change of the text
        QTextCursor edit(doc);               // one edit: laid out once
        edit.beginEditBlock();
        ++g_stats.scans;
        for (; block.isValid(); block = block.next()) {
            relink(doc, block);
            ++g_stats.blocks;
            if (block == end)
                break;
        }
        edit.endEditBlock();
    }

    QPointer<vb::RichTextBox> box_;
    bool dirty_ = false;
    bool queued_ = false;
    int from_ = 0, to_ = 0;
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
            QString target = line.mid(i, length);
            if (target.startsWith(WwwPrefix, Qt::CaseInsensitive))
                target.prepend(QStringLiteral("https://"));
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
