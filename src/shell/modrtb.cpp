#include "shell/modrtb.h"
#include "platform/richtextbox.h"
#include "platform/services.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace modRTB {
namespace {

constexpr int MaxLinkChars = 1023;

// Web addresses: http(s)://... or www....; trailing punctuation is not part of one.
const QRegularExpression& addressPattern() {
    static const QRegularExpression re(
        QStringLiteral(R"((?:https?://|www\.)[^\s<>"]+)"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString trimTrailingPunctuation(QString s) {
    while (!s.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(s.back()))
        s.chop(1);
    return s;
}

class LinkHook : public QObject {
public:
    explicit LinkHook(vb::RichTextBox* box) : QObject(box), box_(box) {
        connect(box->document(), &QTextDocument::contentsChange, this, &LinkHook::markLinks,
                Qt::QueuedConnection);
        markAll();
        box->viewport()->installEventFilter(this);
    }

    void detach() {
        if (box_) {
            box_->viewport()->removeEventFilter(this);
            disconnect(box_->document(), nullptr, this, nullptr);
        }
        deleteLater();
    }

    // The address under a viewport point, or the empty text.
    QString addressAt(const QPoint& viewportPos) const {
        const QTextCursor c = box_->cursorForPosition(viewportPos);
        const QTextBlock block = c.block();
        const int offset = c.position() - block.position();
        auto it = addressPattern().globalMatch(block.text());
        while (it.hasNext()) {
            const auto m = it.next();
            const QString addr = trimTrailingPunctuation(m.captured());
            if (offset >= m.capturedStart() && offset < m.capturedStart() + addr.size())
                return addr;
        }
        return QString();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                const QString addr = addressAt(me->position().toPoint());
                if (!addr.isEmpty() && addr.size() <= MaxLinkChars) {
                    QString target = addr;
                    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
                        target.prepend(QStringLiteral("https://"));
                    vb::services().openUrl(target);
                }
            }
        }
        return false;  // the box's own handlers run as well
    }

private:
    void markLinks(int, int, int) { markAll(); }

    void markAll() {
        if (!box_)
            return;
        QTextDocument* doc = box_->document();
        const QSignalBlocker blocker(doc);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            auto it = addressPattern().globalMatch(b.text());
            while (it.hasNext()) {
                const auto m = it.next();
                const QString addr = trimTrailingPunctuation(m.captured());
                QTextCursor c(doc);
                c.setPosition(b.position() + int(m.capturedStart()));
                c.setPosition(b.position() + int(m.capturedStart()) + int(addr.size()), QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setAnchor(true);
                f.setAnchorHref(addr);
                f.setFontUnderline(true);
                f.setForeground(QColor(0, 0, 255));
                c.mergeCharFormat(f);
            }
        }
    }

    QPointer<vb::RichTextBox> box_;
};

QPointer<vb::RichTextBox> g_box;
QPointer<LinkHook> g_hook;

} // namespace

void EnableUrlDetect(vb::RichTextBox* box, QWidget* form) {
    (void)form;
    if (g_hook)
        g_hook->detach();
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

} // namespace modRTB
