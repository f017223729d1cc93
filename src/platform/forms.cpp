#include "platform/forms.h"
#include "platform/accessibility.h"
#include "platform/appeventfilter.h"
#include "platform/heldkeys.h"
#include "platform/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

namespace vb {
namespace {

struct Entry {
    std::type_index type;
    Form* form;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
bool g_ending = false;
bool g_ended = false;

// The keyboard is never left with a hidden window. Under X11, Qt puts off the activation of a
// window the window system has not mapped yet until it maps it, and asks for it then even where
// the window was hidden meanwhile: the window manager may still map a window shown and hidden
// in one go (as a result window's Back shows the main window and hides it again) before it sees
// it withdrawn. Qt takes its own request for the activation, and keys go to the hidden window,
// while for the window manager the window it made active stays so and nothing puts it right.
// The window shown that had the keyboard last gets it back.
void keepKeyboardOffHiddenWindows() {
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new QObject(qApp);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, installed, [](QWindow* now) {
        static std::vector<QPointer<QWindow>> had;  // the windows that had the keyboard, the last last
        if (!now)
            return;
        had.erase(std::remove_if(had.begin(), had.end(), [now](const QPointer<QWindow>& w) { return !w || w == now; }),
                  had.end());
        if (now->isVisible()) {
            had.push_back(now);
            return;
        }
        const auto shown =
            std::find_if(had.rbegin(), had.rend(), [](const QPointer<QWindow>& w) { return w->isVisible(); });
        if (shown != had.rend())
            (*shown)->requestActivate();
    });
}

// The window manager's frame around a window. A window about to be shown has
// none yet: it takes the frame of a window already on the screen.
QMargins g_frame;

} // namespace

// The frame the window manager has put around a shown window, where it is known: the
// frame of a window in its normal state, which a window is placed with. Not that of a
// maximized or full-screen window, which has fewer sides, nor of a minimized one; nor that
// of a window of ours first shown maximized until its first restore has placed it (the
// platform still has the maximized frame then). Nor while the window system reports a size
// of ours late: the platform measures a frame as the frame's present size less the
// window's, and an older size gives a frame hundreds of pixels deep.
QMargins Form::knownFrameMargins(const QWidget* w) {
    const QWindow* h = w->windowHandle();
    const QMargins m = h && w->isVisible() ? h->frameMargins() : QMargins();
    // Until the window manager has put the window in its frame, the platform may
    // report the difference between the native window's size and the widget's:
    // the window lies at the frame's top left corner then, and a side may be negative.
    if ((m.left() <= 0 && m.top() <= 0) || m.right() < 0 || m.bottom() < 0)
        return QMargins();
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return QMargins();
    if (const auto* form = qobject_cast<const Form*>(w); form && (form->placeOnRestore_ || form->reportedLate()))
        return QMargins();
    return m;
}

// The frame around a window, the frame of another window of its type while its own is not known.
QMargins Form::frameMarginsOf(const QWidget* w) {
    QMargins m = knownFrameMargins(w);
    if (!m.isNull())
        return m;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == w || !other->isVisible() || other->windowType() != w->windowType())
            continue;
        m = knownFrameMargins(other);
        if (!m.isNull()) {
            g_frame = m;
            break;
        }
    }
    return g_frame;
}

namespace {

// The window a newly shown window opened from: its owner, else the active window.
QWidget* openerOf(const QWidget* w) {
    QWidget* opener = w->parentWidget() ? w->parentWidget()->window() : QApplication::activeWindow();
    if (!opener || opener == w || !opener->isVisible() || opener->isMinimized())
        return nullptr;
    return opener;
}

QEvent::Type settledEvent() {
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void holdWidget(QWidget* w);

// Forgets what a layout and the layouts inside it have measured. A control given a minimum
// makes the top layout of its parent widget measure again, not the layouts inside that one,
// which would go on giving the minimum they measured before.
void forgetMeasures(QLayout* l) {
    l->invalidate();
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* inner = l->itemAt(i)->layout())
            forgetMeasures(inner);
}

void holdItem(QLayoutItem* item) {
    if (QLayout* l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            holdItem(l->itemAt(i));
    } else if (QWidget* w = item->widget(); w && !w->isHidden()) {
        holdWidget(w);
    }
}

// Lays out w's children for its present size, then holds each control placed
// by a layout at the size it has: its minimum where it has none of its own in
// that direction. A widget placing its children itself is held whole. A scroll
// area's contents scroll, whatever its size.
void holdWidget(QWidget* w) {
    if (qobject_cast<QScrollArea*>(w))
        return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // Only the page in front is laid out: the others take its place first.
        QWidget* front = tabs->currentWidget();
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            if (front && page != front)
                page->setGeometry(front->geometry());
            holdWidget(page);
        }
        tabs->updateGeometry();
        return;
    }
    if (QLayout* l = w->layout()) {
        // Set directly: a hidden widget has its resize still to come.
        l->activate();
        l->setGeometry(w->contentsRect());
        for (int i = 0; i < l->count(); ++i)
            holdItem(l->itemAt(i));
        forgetMeasures(l);
        // A minimum of its own would stand for the layout's: it holds them too.
        const QSize own = w->minimumSize();
        if (own.width() > 0 || own.height() > 0) {
            w->setMinimumSize(own.expandedTo(l->totalMinimumSize()).boundedTo(
                QSize(own.width() > 0 ? QWIDGETSIZE_MAX : 0, own.height() > 0 ? QWIDGETSIZE_MAX : 0)));
        }
        w->updateGeometry();
        return;
    }
    const QSize explicitMin = w->minimumSize();
    w->setMinimumSize(explicitMin.width() > 0 ? explicitMin.width() : w->width(),
                      explicitMin.height() > 0 ? explicitMin.height() : w->height());
}

// The keyboard focus in a window's contents, kept while they move to another parent,
// which takes the focus out of them. A line edit that loses the focus drops its selection
// (multi-line boxes keep theirs): its cursor and selection are kept too.
class KeptFocus {
public:
    KeptFocus(QWidget& window, QWidget& contents) : window_(window), contents_(contents) {
        QWidget* focus = window.focusWidget();
        if (!focus || !contents.isAncestorOf(focus))
            return;
        focus_ = focus;
        if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
            cursor_ = edit->cursorPosition();
            selectionStart_ = edit->selectionStart();
            selectionLength_ = edit->selectionLength();
        }
    }

    // Gives the focus back. Where the window had not given it yet, the keyboard starts on
    // the first control of the contents, where it starts in a window whose contents do not
    // scroll, rather than on the scroll area that now comes before them.
    void restore() {
        if (!focus_) {
            if (!window_.focusWidget())
                if (QWidget* first = firstControl())
                    first->setFocus(Qt::OtherFocusReason);
            return;
        }
        focus_->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(focus_.data())) {
            if (selectionLength_ <= 0)
                edit->setCursorPosition(cursor_);
            else if (cursor_ == selectionStart_)  // selected leftwards
                edit->setSelection(selectionStart_ + selectionLength_, -selectionLength_);
            else
                edit->setSelection(selectionStart_, selectionLength_);
        }
    }

private:
    // The control Tab reaches first in the contents.
    QWidget* firstControl() const {
        for (QWidget* w = window_.nextInFocusChain(); w != &window_; w = w->nextInFocusChain())
            if (contents_.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
                w->isEnabled() && w->isVisibleTo(&window_))
                return w;
        return nullptr;
    }

    QWidget& window_;
    QWidget& contents_;
    QPointer<QWidget> focus_;
    int cursor_ = 0;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

// The part of control the keyboard is on, in control's coordinates: a tab bar's current tab,
// else the whole control.
QRect keyboardSpot(const QWidget& control) {
    if (const auto* bar = qobject_cast<const QTabBar*>(&control); bar && bar->currentIndex() >= 0)
        return bar->tabRect(bar->currentIndex());
    return control.rect();
}

// How a view is scrolled to show a control: from its start, the same whatever sizes the view had
// on the way (a window opened or restored); or the least from where the view is (the keyboard
// moved, the user may have scrolled).
enum class Scroll { FromTheStart, Least };

// Scrolls bar to show the part from `from` of the given length, whole, or its start where it is
// longer than the view.
void bring(QScrollBar* bar, int from, int length, int view, Scroll how) {
    int value = bar->value();
    if (how == Scroll::FromTheStart)
        value = length > view ? from : std::max(0, from + length - view);
    else if (length > view ? from < value || from >= value + view : from < value)
        value = from;
    else if (length <= view && from + length > value + view)
        value = from + length - view;
    bar->setValue(value);
}

// Scrolls each scroll area control lies in within its window, the innermost first and up to
// last (null: all), to show the part of control the keyboard is on: in each, as much of it as
// the areas inside show. (Not ensureWidgetVisible, which brings only a text box's cursor into
// the view, centres a control wider than the view, and leaves margins.)
void showInViews(QWidget& control, Scroll how, const QScrollArea* last = nullptr) {
    const QWidget* in = &control;
    QRect spot = keyboardSpot(control);
    for (QWidget* p = control.parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&control))
            continue;
        const QRect at(in->mapTo(area->widget(), spot.topLeft()), spot.size());
        bring(area->horizontalScrollBar(), at.left(), at.width(), area->viewport()->width(), how);
        bring(area->verticalScrollBar(), at.top(), at.height(), area->viewport()->height(), how);
        const QRect shown =
            QRect(area->widget()->mapTo(area->viewport(), at.topLeft()), at.size()) & area->viewport()->rect();
        if (area == last || shown.isEmpty())
            return;
        in = area->viewport();
        spot = shown;
    }
}

// Keeps what the keyboard is on in the views of our windows when it moves: by Tab, Shift+Tab,
// a mnemonic or the arrow keys on a tab bar, or by the window's own code (to a box to fill in).
// Not by a click, where scrolling would move the control from under the pointer; nor as the
// keyboard comes back with the window's activation, the view as the user left it.
class FollowKeyboard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if ((t != QEvent::FocusIn && t != QEvent::KeyPress) || !watched->isWidgetType() ||
            !qobject_cast<const Form*>(static_cast<QWidget*>(watched)->window()))
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (t == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason)
                showInViews(*w, Scroll::Least);
        } else if (auto* bar = qobject_cast<QTabBar*>(w); bar && t == QEvent::KeyPress && bar->hasFocus()) {
            // Once the key is handled, where it moved the tab bar to another tab.
            const int current = bar->currentIndex();
            QMetaObject::invokeMethod(
                bar,
                [bar, current] {
                    if (bar->hasFocus() && bar->currentIndex() != current)
                        showInViews(*bar, Scroll::Least);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

// The scroll area a window's contents move into. Once the window has opened, been restored
// or had its contents moved in, it keeps the control with the keyboard in its view: then,
// as the view changes size (the window placed, framed, restored), and when the keyboard
// comes back to the window with its activation; until the user scrolls the view or moves
// the keyboard within the window (the view then follows the keyboard: FollowKeyboard).
class Form::ContentsArea : public QScrollArea {
public:
    explicit ContentsArea(QWidget* parent) : QScrollArea(parent) {
        for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
            connect(bar, &QAbstractSlider::actionTriggered, this, [this] { keep_ = false; });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (!now || now->window() != window())
                return;
            if (old && old->window() == window())
                keep_ = false;
            else
                reveal();
        });
    }

    void keepFocusInView() {
        keep_ = true;
        reveal();
    }

protected:
    bool viewportEvent(QEvent* event) override {
        const bool handled = QScrollArea::viewportEvent(event);
        if (event->type() == QEvent::Resize)
            reveal();  // once the scroll bars have the new view's range
        return handled;
    }

    // Tab only moves the keyboard, which the view has followed then (FollowKeyboard): not
    // QScrollArea's ensureWidgetVisible after it, which would scroll again by its own measure.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    // The whole control (a tab bar's current tab), or its top left corner where it is larger
    // than the view, here and in the scroll areas inside, scrolled the least from the top left.
    void reveal() {
        QWidget* focus = window()->focusWidget();
        if (keep_ && focus && widget() && widget()->isAncestorOf(focus))
            showInViews(*focus, Scroll::FromTheStart, this);
    }

    bool keep_ = false;
};

QRect placeWindowFrame(QSize frameSize, const QRect& opener, const QRect& available) {
    QRect r(QPoint(), frameSize);
    r.moveCenter(opener.isValid() ? opener.center() : available.center());
    // Right and bottom edges first, so that a window too large for the area keeps
    // its top left corner (and title bar) in it.
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

Form::Form(QWidget* parent) : QMainWindow(parent) {
    installAccessibility();
    installHeldKeys();
    keepKeyboardOffHiddenWindows();
    installAppEventFilter<FollowKeyboard>();
}

Form::~Form() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.form == this; }),
            r.end());
}

void Form::Show() {
    if (Forms::ending() || unloaded_)
        return;
    show();
    raise();
    activateWindow();
}

void Form::ShowModal() {
    if (Forms::ending() || unloaded_)
        return;
    modal_ = true;
    const QPointer<Form> self(this);
    services().runModal(*this);
    if (self)  // the modal run may have ended with the window destroyed
        modal_ = false;
}

void Form::ShowModal(QWidget* owner) {
    if (owner && !Forms::ending() && !unloaded_ && owner->window() != this &&
        parentWidget() != owner->window()) {
        // A dialog of its owner: the window manager keeps it over the owner.
        setParent(owner->window(), (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    }
    ShowModal();
}

void Form::Hide() {
    hide();
}

void Form::Unload() {
    Forms::unload(this);
}

void Form::setDialogKeys(QAbstractButton* ok) {
    dialogKeys_ = true;
    ok_ = ok;
    if (auto* button = qobject_cast<QPushButton*>(ok))
        button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Keys the control with the focus left alone: a button presses only on Space, a dialog's
    // default button on Return too, and pressed that way it never passes the key on.
    if (dialogKeys_ && event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QWidget* focus = focusWidget();
        QAbstractButton* focused = qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus)
                                       ? static_cast<QAbstractButton*>(focus)
                                       : nullptr;
        QAbstractButton* target = focused ? focused : dialogKeys_ ? ok_.data() : nullptr;
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_ || unloaded_ || Forms::ending()) {
        event->accept();
        return;
    }
    // The close box unloads; the window itself decides whether that is cancelled.
    event->ignore();
    Forms::unload(this);
}

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        emit hiddenOrUnloaded();
}

void Form::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        keepFocusInView();  // opened again
    if (placed_ || !isWindow() || event->spontaneous())
        return;
    placed_ = true;
    // The native window may still be at the size it was made at, resized only now that it is
    // shown; the window system may report that size after the window manager has framed the
    // window at its present one: a size asked before the last.
    const QSize made = windowHandle() ? windowHandle()->geometry().size() : QSize();
    // Grown to hold its controls first: a growth before it is placed needs no care.
    holdControlsAtDesignSize();
    checkFrame_ = true;
    asked_.clear();
    if (made.isValid() && made != size())
        asked_.push_back(made);
    asked_.push_back(size());  // the size the window system has it at, or is asked for
    // Texts written just after the showing may still grow the window: it stays
    // centred until the events already queued are handled.
    settling_ = true;
    QCoreApplication::postEvent(this, new QEvent(settledEvent()), Qt::LowEventPriority);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        placeOnRestore_ = true;  // the screen places it; its own size waits for a restore
    else
        placeOnScreen();
}

void Form::holdControlsAtDesignSize() {
    QWidget* central = centralWidget();
    QLayout* top = layout();
    if (!central || !top)
        return;
    // A window shown maximized is laid out at its design size for the measure; and
    // never below its layout's minimum, where controls would be held cut.
    const bool atDesign = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    top->invalidate();
    const QSize design =
        (atDesign || !designSize_.isValid() ? size() : designSize_).expandedTo(top->totalMinimumSize());
    if (design != size())
        top->setGeometry(QRect(QPoint(), design));
    holdWidget(central);
    if (design != size())
        top->setGeometry(rect());
    // The window's minimum size now holds them: at once, not after the layouts' events.
    top->invalidate();
    top->activate();
}

void Form::fitMinimumInto(const QSize& room) {
    if (!scroller_) {
        const QSize held = minimumSize();
        QWidget* central = centralWidget();
        if (!central || (held.width() <= room.width() && held.height() <= room.height()))
            return;
        heldContents_ = QWidgetItem(central).minimumSize();
        chrome_ = held - heldContents_;
        KeptFocus focus(*this, *central);
        takeCentralWidget();
        scroller_ = new ContentsArea(this);
        scroller_->setObjectName(QStringLiteral("FormScrollArea"));
        // A stop of Tab's, where the arrow keys scroll: read as what it holds.
        scroller_->setAccessibleName(QStringLiteral("Window contents"));
        scroller_->setFrameShape(QFrame::NoFrame);
        // The contents take the whole window where it is larger than they need.
        scroller_->setWidgetResizable(true);
        scroller_->setWidget(central);
        setCentralWidget(scroller_);
        scroller_->show();  // now, not after the events queued: the layout counts it
        focus.restore();
        keepFocusInView();
    }
    // The scroll area's minimum, through the layout, makes the window's: the contents
    // whole where the room holds them, with a scroll bar where not. A scroll bar in one
    // direction takes room from the other.
    const QSize view = (room - chrome_).expandedTo(QSize(0, 0));
    const int barWidth = scroller_->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroller_->horizontalScrollBar()->sizeHint().height();
    bool across = heldContents_.width() > view.width();
    const bool down =
        heldContents_.height() > view.height() || (across && heldContents_.height() + barHeight > view.height());
    across = across || (down && heldContents_.width() + barWidth > view.width());
    const QSize bars(down ? barWidth : 0, across ? barHeight : 0);
    scroller_->setMinimumSize((heldContents_ + bars).boundedTo(view));
    layout()->invalidate();
    layout()->activate();
    // Inside the layout's own activation (it grew the window to contents that grew while the
    // window settles), the minimum it set counts as the window's own until it returns, and
    // the activation here keeps it: set from the layout here.
    const QSize fits = layout()->totalMinimumSize();
    if (minimumSize() != fits)
        setMinimumSize(fits);
}

void Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    const Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    if (windowState() & notNormal)
        return;
    if (placeOnRestore_) {
        // Restored for the first time: its design size, title bar on the screen. Placed with
        // the frame of a window shown in its normal state, and judged again once the window
        // manager has put it in that frame.
        checkFrame_ = true;
        asked_.clear();
        requested_ = QRect();
        resize(designSize_.isValid() ? designSize_ : size());
        placeOnScreen();
        placeOnRestore_ = false;
    }
    if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & notNormal)
        keepFocusInView();  // restored
}

bool Form::event(QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == settledEvent()) {
        settling_ = false;
        return true;
    }
    if (t == QEvent::DeferredDelete)
        return QMainWindow::event(event);  // deletes this window
    const bool handled = QMainWindow::event(event);
    if (checkFrame_ && (t == QEvent::Move || t == QEvent::Resize)) {
        // Placed or moved here, or reported by the window system, which may still
        // report a geometry asked for before the last one. Noted before a growth
        // places the window, so that the size grown to comes before the size placed.
        if (!event->spontaneous()) {
            requested_ = geometry();
            if (t == QEvent::Resize) {
                asked_.erase(std::remove(asked_.begin(), asked_.end(), size()), asked_.end());
                asked_.push_back(size());
            }
        } else {
            if (geometry() == requested_)
                requested_ = QRect();
            // Reported in the order asked: what was asked before this size is past.
            const auto at = std::find(asked_.begin(), asked_.end(), size());
            if (at != asked_.end())
                asked_.erase(asked_.begin(), at);
        }
    }
    if (settling_ && !placing_ && t == QEvent::Resize && isVisible() && !reportedLate() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QSize old = static_cast<QResizeEvent*>(event)->oldSize();
        if (old.isValid())
            placeOnScreen(QRect(geometry().topLeft(), old).marginsAdded(frameMarginsOf(this)));
    }
    // The frame is judged from what the window system reports, its reports of the window's
    // geometry and its activation: not at a request of ours, around which the platform may
    // still measure the frame the window had before.
    if (checkFrame_ && isVisible() &&
        (((t == QEvent::Move || t == QEvent::Resize) && event->spontaneous()) || t == QEvent::WindowActivate)) {
        const QMargins m = knownFrameMargins(this);
        if (!m.isNull()) {
            // The frame is known now: when it is larger than the one the window
            // was placed with, pull the window back wholly onto the screen. Judged
            // where the window is going: a geometry asked for and not reported yet.
            // When it is smaller than the one its contents were fitted into a scroll
            // area with, fit them into the room the window has.
            checkFrame_ = false;
            asked_.clear();
            g_frame = m;
            const QScreen* s = screen();
            const QRect frame = (requested_.isValid() ? requested_ : geometry()).marginsAdded(m);
            requested_ = QRect();
            const bool roomier =
                scroller_ && (m.left() + m.right() < fittedFrame_.left() + fittedFrame_.right() ||
                              m.top() + m.bottom() < fittedFrame_.top() + fittedFrame_.bottom());
            if (s && (!s->availableGeometry().contains(frame) || roomier))
                placeOnScreen(frame);
        }
    }
    return handled;
}

void Form::keepFocusInView() {
    if (scroller_)
        scroller_->keepFocusInView();
}

bool Form::reportedLate() const {
    return checkFrame_ && !asked_.empty() && size() != asked_.back() &&
           std::find(asked_.begin(), asked_.end(), size()) != asked_.end();
}

void Form::placeOnScreen() {
    QWidget* opener = openerOf(this);
    // Its rectangle with its frame, the frame estimated while not known yet.
    placeOnScreen(opener ? opener->geometry().marginsAdded(frameMarginsOf(opener)) : QRect(),
                  opener ? opener->screen() : nullptr);
}

void Form::placeOnScreen(const QRect& centreOn, const QScreen* s) {
    if (!s)
        s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect available = s->availableGeometry();
    const QMargins m = frameMarginsOf(this);
    fittedFrame_ = m;
    placing_ = true;
    // Not larger than the area with the frame, nor smaller than the window allows.
    const QSize room(available.width() - m.left() - m.right(), available.height() - m.top() - m.bottom());
    fitMinimumInto(room);
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    const QRect frame = placeWindowFrame(QRect(QPoint(), size()).marginsAdded(m).size(), centreOn, available);
    // Placed by its client area: a frame position is honoured only once the
    // frame is known, which is not the case before the first showing.
    setGeometry(QRect(frame.topLeft() + QPoint(m.left(), m.top()), size()));
    placing_ = false;
}

Form* Forms::findByType(std::type_index type) {
    for (const Entry& e : registry())
        if (e.type == type && !e.form->unloaded_)
            return e.form;
    return nullptr;
}

void Forms::load(std::type_index type, Form* form) {
    if (g_ending || g_ended) {
        // Nothing comes back while the program ends: a detached, unloaded instance.
        form->unloaded_ = true;
        form->deleteLater();
        return;
    }
    registry().push_back({type, form});
    form->designSize_ = form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint();
    form->Form_Load();
}

bool Forms::unload(Form* form) {
    if (!form || form->unloading_ || form->unloaded_)
        return form == nullptr || form->unloaded_;
    form->unloading_ = true;
    int cancel = 0;
    form->Form_Unload(cancel);
    if (cancel && !ending()) {
        form->unloading_ = false;
        return false;
    }
    form->unloaded_ = true;
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [form](const Entry& e) { return e.form == form; }),
            r.end());
    form->hide();
    emit form->hiddenOrUnloaded();
    form->deleteLater();
    return true;
}

std::vector<Form*> Forms::loaded() {
    std::vector<Form*> out;
    for (const Entry& e : registry())
        if (!e.form->unloaded_)
            out.push_back(e.form);
    return out;
}

void Forms::endProgram() {
    if (g_ending || g_ended)
        return;  // a nested call: the sweep already under way finishes the job
    g_ending = true;
    // Each loaded window is unloaded once, in load order. A window already being
    // unloaded (the closing window whose close box started the end) is finished by
    // the call that started its unload. Nothing loads while ending, so this ends.
    for (;;) {
        Form* next = nullptr;
        for (Form* f : loaded())
            if (!f->unloading_) {
                next = f;
                break;
            }
        if (!next)
            break;
        unload(next);
    }
    g_ending = false;
    g_ended = true;
    services().endProgram();
}

bool Forms::ending() {
    return g_ending || g_ended;
}

bool Forms::ended() {
    return g_ended;
}

void Forms::resetForTests() {
    std::vector<Form*> left = loaded();
    g_ending = true;
    for (Form* f : left)
        unload(f);
    g_ending = false;
    g_ended = false;
}

} // namespace vb
