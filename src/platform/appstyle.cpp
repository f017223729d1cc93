/*
 * Puts a proxy over the default style that hands out the two tool bar extension arrows as icons
 * resolved on first use. AppStyle::standardIcon wraps those two requests in a DeferredStandardIcon
 * holding the base style, the pixmap id, a copy of the option and the widget, and passes every
 * other request straight to QProxyStyle. The first paint, size or pixmap query on such an icon
 * asks the base style once and caches the result in state shared with all clones.
 */
#include "platform/appstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <memory>
#include <optional>

namespace vb {
namespace {

// An icon that asks its style for the real icon the first time it is drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : state_(std::make_shared<State>()) {
        state_->style = style;
        state_->which = which;
        // Copied, since the caller's option need not outlive the icon.
        if (option)
            state_->option = *option;
        state_->widget = widget;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // size is in device pixels.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // The overflow arrows exist in every style; answering does not need the files.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    struct State {
        QPointer<QStyle> style;
        QStyle::StandardPixmap which = QStyle::SP_CustomBase;
        std::optional<QStyleOption> option;
        QPointer<const QWidget> widget;
        QIcon icon;
        bool resolved = false;
    };

    // Resolves at most once: resolved is set before the call, so if the style has been deleted
    // meanwhile the icon stays empty rather than being retried.
    const QIcon& icon() {
        State& s = *state_;
        if (!s.resolved) {
            s.resolved = true;
            if (s.style)
                s.icon = s.style->standardIcon(s.which, s.option ? &*s.option : nullptr, s.widget);
        }
        return s.icon;
    }

    // Shared by clones, so the files are read once per icon.
    std::shared_ptr<State> state_;
};

} // namespace

AppStyle::AppStyle() = default;

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    // Only these two are deferred; the deferred icon asks baseStyle() rather than this proxy, so
    // resolving it does not come back here.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
    return QProxyStyle::standardIcon(which, option, widget);
}

void installAppStyle() {
    QApplication::setStyle(new AppStyle);
}

} // namespace vb
