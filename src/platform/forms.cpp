#include "platform/forms.h"
#include "platform/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>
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

// The window manager's frame, learnt from the first window shown with one. A
// window about to be shown has no frame yet, so it is placed with this one.
QMargins g_frame;

QMargins frameMarginsOf(const QWidget* w) {
    if (const QWindow* h = w->windowHandle()) {
        const QMargins m = h->frameMargins();
        if (!m.isNull())
            return m;
    }
    return g_frame;
}

// The window a newly shown window opened from: its owner, else the active window.
QWidget* openerOf(const QWidget* w) {
    QWidget* opener = w->parentWidget() ? w->parentWidget()->window() : QApplication::activeWindow();
    if (!opener || opener == w || !opener->isVisible() || opener->isMinimized())
        return nullptr;
    return opener;
}

} // namespace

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

Form::Form(QWidget* parent) : QMainWindow(parent) {}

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
    services().runModal(*this);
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
    if (placed_ || !isWindow() || event->spontaneous())
        return;
    placed_ = true;
    checkFrame_ = true;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        placeOnRestore_ = true;  // the screen places it; its own size waits for a restore
    else
        placeOnScreen();
}

void Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !placeOnRestore_ || !isVisible())
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // Restored for the first time: its design size, title bar on the screen.
    placeOnRestore_ = false;
    resize(designSize_.isValid() ? designSize_ : size());
    placeOnScreen();
}

bool Form::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (checkFrame_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) {
        const QWindow* handle = windowHandle();
        const QMargins m = handle ? handle->frameMargins() : QMargins();
        if (!m.isNull()) {
            // The frame is known now: learn it, and pull the window back onto the
            // screen when the frame it was placed with was smaller.
            checkFrame_ = false;
            g_frame = m;
            const QScreen* s = screen();
            if (s && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                !s->availableGeometry().contains(frameGeometry()))
                placeOnScreen();
        }
    }
    return handled;
}

void Form::placeOnScreen() {
    QWidget* opener = openerOf(this);
    const QScreen* s = opener ? opener->screen() : screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect available = s->availableGeometry();
    const QMargins m = frameMarginsOf(this);
    // Not larger than the area with the frame, nor smaller than the window allows.
    const QSize room(available.width() - m.left() - m.right(), available.height() - m.top() - m.bottom());
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSize());
    if (fitted != size())
        resize(fitted);
    const QSize outer(width() + m.left() + m.right(), height() + m.top() + m.bottom());
    const QRect frame = placeWindowFrame(outer, opener ? opener->frameGeometry() : QRect(), available);
    move(frame.topLeft());  // a window's position is its frame's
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
