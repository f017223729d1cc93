#pragma once
// The window runtime: one instance per window type, loaded on first reference,
// shown modeless or modal, hidden with its state kept, unloaded on close.
// A window's first showing places it wholly on the screen; from then on it can
// not be made smaller than the size that holds its controls at their design size.
// Where that size is larger than the screen's free area, the window's contents
// scroll instead, and it can be made as small as that area, though no smaller than
// holds them whole in a direction in which the area has room for them; when it
// opens, is restored or its contents move into the scroll area, they are scrolled to
// show the control with the keyboard. Wherever the keys move the keyboard in a window,
// the view of each scroll area it lies in follows it.
// The keyboard never stays with a hidden window: where the window system activates a window
// after it was hidden, the shown window that had the keyboard before gets it back.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <typeindex>
#include <vector>

class QAbstractButton;
class QScreen;

namespace vb {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void Show();          // modeless; brings a shown window to the front
    void ShowModal();     // returns once the window is hidden or unloaded
    // Modal over owner, which owns it until it is unloaded.
    void ShowModal(QWidget* owner);
    void Hide();
    void Unload();        // same as Forms::unload(this)

    // In every window, Return and Enter press the push or tool button that has the focus, once
    // per key press, as Space does; held down, they press once (platform/heldkeys.h). The keys
    // of a dialog add: Escape does what the close box does; Return and Enter press ok where no
    // button has the focus (where given, while it is shown and enabled).
    void setDialogKeys(QAbstractButton* ok = nullptr);

    bool isUnloading() const { return unloading_; }
    bool isModalRunning() const { return modal_; }
    // The size the window was designed at, taken when it loads; a window first
    // shown maximized takes it when it is restored.
    QSize designSize() const { return designSize_; }

    // Handlers a window may override.
    virtual void Form_Load() {}
    // Set cancel to keep the window loaded.
    virtual void Form_Unload(int& cancel) { (void)cancel; }

signals:
    void hiddenOrUnloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Forms;
    // Centres the window over the window that opened it (or on the screen) and
    // keeps it, frame included, within the screen's available area.
    void placeOnScreen();
    // The same centred on centreOn (invalid: the screen) of screen s (null: its own).
    void placeOnScreen(const QRect& centreOn, const QScreen* s = nullptr);
    // First shown: every control placed by a layout keeps at least the size it
    // has at the window's design size, so the window's minimum size holds them.
    void holdControlsAtDesignSize();
    // Where the minimum size that holds the controls is larger than room (the free
    // area without the frame): the central widget goes into a scroll area, and the
    // window's minimum is that size with the scroll bars it needs, no larger than room.
    void fitMinimumInto(const QSize& room);
    // Where the contents scroll: the control with the keyboard is brought into view, and
    // kept there as the view settles, until the user scrolls or moves the keyboard.
    void keepFocusInView();
    bool unloading_ = false;
    bool unloaded_ = false;
    bool modal_ = false;
    bool placed_ = false;
    bool checkFrame_ = false;     // the window manager's frame is not judged yet
    // Meanwhile: the geometry last asked of the window system, until it reports it; and the
    // sizes asked of it that it has not reported yet, the last asked last.
    QRect requested_;
    std::vector<QSize> asked_;
    // Meanwhile, whether the window has a size the window system reported late: one asked
    // for before the last. The frame the platform measures from that size and the frame's
    // present one is no frame, and the window is not where it is going.
    bool reportedLate() const;
    // The frame the window manager has put around a shown window w, where it is known; and
    // w's frame, estimated from another window's while its own is not known.
    static QMargins knownFrameMargins(const QWidget* w);
    static QMargins frameMarginsOf(const QWidget* w);
    bool placeOnRestore_ = false; // first shown maximized, never placed
    bool settling_ = false;       // just shown: a growth keeps it centred
    bool placing_ = false;        // placeOnScreen is moving or resizing it
    QSize designSize_;
    bool dialogKeys_ = false;
    QPointer<QAbstractButton> ok_;
    // Once the contents scroll: the scroll area holding the central widget, the
    // central widget's minimum size that holds its controls, and what the window
    // adds around it (menu bar, margins).
    class ContentsArea;
    ContentsArea* scroller_ = nullptr;
    QSize heldContents_;
    QSize chrome_;
    QMargins fittedFrame_;  // the frame the window was last fitted with, known or estimated
};

// Where a window whose outer (frame) size is frameSize goes: centred over opener
// (a frame geometry; invalid: none), else over available, then moved wholly into
// available; a window larger than available keeps its top left corner in it.
QRect placeWindowFrame(QSize frameSize, const QRect& opener, const QRect& available);

class Forms {
public:
    // The single instance of T, created and loaded (Form_Load) on first reference.
    template <class T> static T& get() {
        if (Form* f = findByType(typeid(T)))
            return static_cast<T&>(*f);
        T* created = new T();
        load(typeid(T), created);
        return *created;
    }
    // The instance of T when loaded, else null. Never loads.
    template <class T> static T* find() { return static_cast<T*>(findByType(typeid(T))); }
    template <class T> static bool isLoaded() { return findByType(typeid(T)) != nullptr; }
    template <class T> static void unload() {
        if (Form* f = findByType(typeid(T)))
            unload(f);
    }

    // Runs Form_Unload; unless cancelled, removes the window and destroys it later.
    // Returns true when the window is gone.
    static bool unload(Form* form);
    // Loaded windows, in load order.
    static std::vector<Form*> loaded();

    // Program end: unloads every window (ignoring cancels), then ends the program
    // through the services. While ending, windows are neither loaded nor shown.
    static void endProgram();
    static bool ending();
    static bool ended();
    // Tests: forget an ended program and every window, to start afresh.
    static void resetForTests();

private:
    static Form* findByType(std::type_index type);
    static void load(std::type_index type, Form* form);
};

} // namespace vb
