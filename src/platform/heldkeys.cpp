#include "platform/heldkeys.h"
#include "platform/appeventfilter.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace vb {
namespace {

// Sees every key event on its way to each widget that is offered it: the control with the
// focus first, then its parents up to the window.
class HeldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->nativeScanCode() != 0) {
                releasedKey_ = key->nativeScanCode();
                releasedAt_ = key->timestamp();
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((!enter && key->key() != Qt::Key_Space) || !isRepeat(*key))
            return false;
        // A button (or a label that is pressed as one) presses on these keys; a window is
        // where Return and Enter go on to press the focused or the default button, when the
        // control with the focus leaves them alone, as a multi-line box does not.
        const auto* w = static_cast<const QWidget*>(watched);
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const ClickLabel*>(w) ||
            (enter && w->isWindow())) {
            key->accept();
            return true;
        }
        return false;
    }

private:
    bool isRepeat(const QKeyEvent& key) const {
        if (key.isAutoRepeat())
            return true;
        // Events made by the program itself carry no scan code.
        return key.nativeScanCode() != 0 && key.nativeScanCode() == releasedKey_ &&
               key.timestamp() == releasedAt_;
    }

    // The last key released, and when.
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace

void installHeldKeys() {
    installAppEventFilter<HeldKeys>();
}

} // namespace vb
