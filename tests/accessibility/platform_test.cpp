// The platform's part: what screen readers are given of plain widgets, the keys of a
// window that behaves as a dialog, and a label that takes the keyboard.
#include "platform/accessibility.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "support/heldkey.h"
#include "support/modal.h"
#include "support/scripted_services.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class Window : public vb::Form {
public:
    Window() {
        setObjectName(QStringLiteral("window"));
        auto* central = new QWidget(this);
        setCentralWidget(central);
        auto* column = new QVBoxLayout(central);
        box = new QLabel(QStringLiteral("text"), central);
        box->setFocusPolicy(Qt::StrongFocus);
        save = new QPushButton(QStringLiteral("&Save"), central);
        ok = new QPushButton(QStringLiteral("&OK"), central);
        tool = new QToolButton(central);
        tool->setText(QStringLiteral("&Tool"));
        tool->setFocusPolicy(Qt::StrongFocus);
        check = new QCheckBox(QStringLiteral("&Check"), central);
        text = new QPlainTextEdit(central);
        palace = new vb::ClickLabel(QStringLiteral("Life Palace"), central);
        palace->setKeyboardPress(true);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(save), static_cast<QWidget*>(ok),
                           static_cast<QWidget*>(tool), static_cast<QWidget*>(check), static_cast<QWidget*>(text),
                           static_cast<QWidget*>(palace)})
            column->addWidget(w);
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        connect(ok, &QPushButton::clicked, this, [this] { ++oks; });
        connect(tool, &QToolButton::clicked, this, [this] { ++tools; });
        connect(check, &QCheckBox::toggled, this, [this] { ++toggles; });
        connect(palace, &vb::ClickLabel::clicked, this, [this] { ++palaceClicks; });
    }
    QWidget* control(const char* name) const {
        const QLatin1String n(name);
        return n == QLatin1String("save")     ? static_cast<QWidget*>(save)
               : n == QLatin1String("ok")     ? static_cast<QWidget*>(ok)
               : n == QLatin1String("tool")   ? static_cast<QWidget*>(tool)
               : n == QLatin1String("check")  ? static_cast<QWidget*>(check)
               : n == QLatin1String("text")   ? static_cast<QWidget*>(text)
               : n == QLatin1String("palace") ? static_cast<QWidget*>(palace)
                                              : static_cast<QWidget*>(box);
    }
    QLabel* box;
    QPushButton* save;
    QPushButton* ok;
    QToolButton* tool;
    QCheckBox* check;
    QPlainTextEdit* text;
    vb::ClickLabel* palace;
    int saves = 0, oks = 0, tools = 0, toggles = 0, palaceClicks = 0;
};

class Platform : public FormsTest {
protected:
    // As the first window does in the program.
    void SetUp() override {
        FormsTest::SetUp();
        vb::installAccessibility();
    }
    // The window shown, with the dialog keys or not, and Save its default button or not.
    static Window& shownWindow(bool dialogKeys, bool saveIsDefault) {
        auto& w = vb::Forms::get<Window>();
        if (dialogKeys)
            w.setDialogKeys(w.ok);
        w.save->setDefault(saveIsDefault);
        w.Show();
        return w;
    }
};

// Escape closes the window as its close box does (here: unloads it); Return and Enter press
// the focused button, else OK while it is shown and enabled; with a modifier, or without the
// dialog keys, nothing happens.
TEST_F(Platform, DialogKeys) {
    struct Row {
        const char* name;
        bool dialogKeys;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* focus;  // "box", "save" or "ok"
        bool okShown, okEnabled;
        int saves, oks;
        bool closed;
    };
    const Row rows[] = {
        {"Escape", true, Qt::Key_Escape, Qt::NoModifier, "box", true, true, 0, 0, true},
        {"Escape on a button", true, Qt::Key_Escape, Qt::NoModifier, "save", true, true, 0, 0, true},
        {"Escape without dialog keys", false, Qt::Key_Escape, Qt::NoModifier, "box", true, true, 0, 0, false},
        {"Return", true, Qt::Key_Return, Qt::NoModifier, "box", true, true, 0, 1, false},
        {"Enter on the keypad", true, Qt::Key_Enter, Qt::KeypadModifier, "box", true, true, 0, 1, false},
        {"Return on Save", true, Qt::Key_Return, Qt::NoModifier, "save", true, true, 1, 0, false},
        {"Return, OK hidden", true, Qt::Key_Return, Qt::NoModifier, "box", false, true, 0, 0, false},
        {"Return, OK disabled", true, Qt::Key_Return, Qt::NoModifier, "box", true, false, 0, 0, false},
        {"Ctrl+Return", true, Qt::Key_Return, Qt::ControlModifier, "box", true, true, 0, 0, false},
        {"Return without dialog keys", false, Qt::Key_Return, Qt::NoModifier, "box", true, true, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& w = vb::Forms::get<Window>();
        if (row.dialogKeys)
            w.setDialogKeys(w.ok);
        w.ok->setVisible(row.okShown);
        w.ok->setEnabled(row.okEnabled);
        w.Show();
        QWidget* focus = QLatin1String(row.focus) == QLatin1String("save") ? static_cast<QWidget*>(w.save)
                                                                            : static_cast<QWidget*>(w.box);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(row.key), row.modifiers);
        EXPECT_EQ(w.saves, row.saves);
        EXPECT_EQ(w.oks, row.oks);
        EXPECT_EQ(!isLoaded(&w), row.closed);
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In every window, Return and Enter press the push or tool button that has the focus, once per
// key press, as Space does: a default button, which takes Return itself, is not pressed twice,
// and a dialog's OK is pressed only where no button has the focus. A check box and a
// multi-line box keep Return for themselves.
TEST_F(Platform, ReturnAndEnterPressTheFocusedButton) {
    struct Row {
        const char* name;
        bool dialogKeys;
        bool saveIsDefault;
        const char* focus;  // "box", "save", "tool", "check" or "text"
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int saves, oks, tools;
        bool checked;
        int lineBreaks;  // in the multi-line box
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    const Row rows[] = {
        {"Return on a button", false, false, "save", Qt::Key_Return, none, false, 1, 0, 0, false, 0},
        {"Enter on a button", false, false, "save", Qt::Key_Enter, keypad, false, 1, 0, 0, false, 0},
        {"Return on a tool button", false, false, "tool", Qt::Key_Return, none, false, 0, 0, 1, false, 0},
        {"Enter on a tool button", false, false, "tool", Qt::Key_Enter, keypad, false, 0, 0, 1, false, 0},
        {"Return on a default button", false, true, "save", Qt::Key_Return, none, false, 1, 0, 0, false, 0},
        {"Return on a button of a dialog", true, false, "save", Qt::Key_Return, none, false, 1, 0, 0, false, 0},
        {"Return on a dialog's default OK", true, false, "ok", Qt::Key_Return, none, false, 0, 1, 0, false, 0},
        {"Enter outside the buttons of a dialog", true, false, "box", Qt::Key_Enter, keypad, false, 0, 1, 0, false, 0},
        {"Return held down", false, false, "save", Qt::Key_Return, none, true, 0, 0, 0, false, 0},
        {"Return held down in a dialog", true, false, "box", Qt::Key_Return, none, true, 0, 0, 0, false, 0},
        {"Shift+Return on a button", false, false, "save", Qt::Key_Return, Qt::ShiftModifier, false, 0, 0, 0, false, 0},
        {"Return outside the buttons", false, false, "box", Qt::Key_Return, none, false, 0, 0, 0, false, 0},
        {"Return on a check box", false, false, "check", Qt::Key_Return, none, false, 0, 0, 0, false, 0},
        {"Return in a multi-line box of a dialog", true, false, "text", Qt::Key_Return, none, false, 0, 0, 0, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window& w = shownWindow(row.dialogKeys, row.saveIsDefault);
        QWidget* focus = w.control(row.focus);
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(w.focusWidget(), focus);
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString(), row.autoRepeat);
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, row.key, row.modifiers, QString(), row.autoRepeat);
        QCoreApplication::sendEvent(focus, &release);
        EXPECT_EQ(w.saves, row.saves);
        EXPECT_EQ(w.oks, row.oks);
        EXPECT_EQ(w.tools, row.tools);
        EXPECT_EQ(w.check->isChecked(), row.checked);
        EXPECT_EQ(w.text->toPlainText().count(QLatin1Char('\n')), row.lineBreaks);
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Qt's own dialogs over such a window keep their keys: Return presses the focused button
    // of a message box, else its default one.
    auto& w = vb::Forms::get<Window>();
    w.Show();
    for (const bool onNo : {true, false}) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Save?"),
                        QMessageBox::Yes | QMessageBox::No, &w);
        box.setDefaultButton(QMessageBox::Yes);
        int yes = 0, no = 0;
        QObject::connect(box.button(QMessageBox::Yes), &QAbstractButton::clicked, [&] { ++yes; });
        QObject::connect(box.button(QMessageBox::No), &QAbstractButton::clicked, [&] { ++no; });
        box.show();
        QWidget* focus = onNo ? box.button(QMessageBox::No) : static_cast<QWidget*>(&box);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(no, onNo ? 1 : 0);
        EXPECT_EQ(yes, onNo ? 0 : 1);
        EXPECT_EQ(w.saves + w.oks + w.tools, 0);
    }
}

// A held Return, Enter or Space presses once, however its repeats come: a repeat presses no
// button, no dialog's OK and no default button, in our windows and in Qt's own dialogs alike,
// and a new press needs the key released first. A multi-line box takes every repeat.
TEST_F(Platform, AHeldKeyPressesOnce) {
    struct Row {
        const char* name;
        bool dialogKeys;
        bool saveIsDefault;
        const char* focus;  // a control of the window, or "Qt's box" or "Qt's OK" of a QDialog over it
        int key;
        Qt::KeyboardModifiers modifiers;
        Repeats repeats;
        int presses;     // of any button (a check box: its toggles), by the press and three repeats
        int lineBreaks;  // in the multi-line box
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    const Repeats x11 = Repeats::AsX11Sends, marked = Repeats::Marked;
    const Row rows[] = {
        {"Return on a button", false, false, "save", Qt::Key_Return, none, x11, 1, 0},
        {"Return on a button, marked repeats", false, false, "save", Qt::Key_Return, none, marked, 1, 0},
        {"Return on a default button", false, true, "save", Qt::Key_Return, none, marked, 1, 0},
        {"Enter on a default button", false, true, "save", Qt::Key_Enter, keypad, x11, 1, 0},
        {"Return on a tool button", false, false, "tool", Qt::Key_Return, none, x11, 1, 0},
        {"Return on a dialog's default OK", true, false, "ok", Qt::Key_Return, none, marked, 1, 0},
        {"Return outside the buttons of a dialog", true, false, "box", Qt::Key_Return, none, x11, 1, 0},
        {"Enter outside the buttons of a dialog", true, false, "box", Qt::Key_Enter, keypad, marked, 1, 0},
        {"Return on a label that takes the keyboard", false, false, "palace", Qt::Key_Return, none, x11, 1, 0},
        {"Space on a button", false, false, "save", Qt::Key_Space, none, x11, 1, 0},
        {"Space on a button, marked repeats", false, false, "save", Qt::Key_Space, none, marked, 1, 0},
        {"Space on a check box", false, false, "check", Qt::Key_Space, none, x11, 1, 0},
        {"Space on a label that takes the keyboard", false, false, "palace", Qt::Key_Space, none, x11, 1, 0},
        {"Return in a box of Qt's own dialog", false, false, "Qt's box", Qt::Key_Return, none, marked, 1, 0},
        {"Return on Qt's own dialog's default button", false, false, "Qt's OK", Qt::Key_Return, none, x11, 1, 0},
        {"Return in a multi-line box", false, false, "text", Qt::Key_Return, none, x11, 0, 4},
        {"Return in a multi-line box, marked repeats", false, false, "text", Qt::Key_Return, none, marked, 0, 4},
        {"Return in a multi-line box of a dialog", true, false, "text", Qt::Key_Return, none, x11, 0, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window& w = shownWindow(row.dialogKeys, row.saveIsDefault);
        // Qt's own dialog, over the window: a box, and an OK that is its default button.
        auto* dialog = new QDialog(&w);
        auto* dialogBox = new QLineEdit(dialog);
        auto* dialogOk = new QPushButton(QStringLiteral("OK"), dialog);
        dialogOk->setDefault(true);
        auto* dialogColumn = new QVBoxLayout(dialog);
        dialogColumn->addWidget(dialogBox);
        dialogColumn->addWidget(dialogOk);
        int dialogOks = 0;
        QObject::connect(dialogOk, &QPushButton::clicked, [&] { ++dialogOks; });
        const QLatin1String focusName(row.focus);
        QWidget* focus = focusName == QLatin1String("Qt's box")  ? static_cast<QWidget*>(dialogBox)
                         : focusName == QLatin1String("Qt's OK") ? static_cast<QWidget*>(dialogOk)
                                                                 : w.control(row.focus);
        if (focus->window() == dialog)
            dialog->show();
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focus->window()->focusWidget(), focus);
        auto presses = [&] { return w.saves + w.oks + w.tools + w.toggles + w.palaceClicks + dialogOks; };
        auto lineBreaks = [&] { return int(w.text->toPlainText().count(QLatin1Char('\n'))); };

        HeldKey held(row.key, row.modifiers, row.repeats);
        held.press(focus);
        for (int i = 0; i < 3; ++i)
            held.repeat(focus);
        held.release(focus);
        EXPECT_EQ(presses(), row.presses) << "held";
        EXPECT_EQ(lineBreaks(), row.lineBreaks) << "held";
        // Released, the key presses again.
        held.press(focus);
        held.release(focus);
        EXPECT_EQ(presses(), 2 * row.presses) << "pressed again";
        EXPECT_EQ(lineBreaks(), row.lineBreaks + (row.lineBreaks > 0 ? 1 : 0)) << "pressed again";
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs keys while every modal dialog they bring up is closed as soon as it is up; how many
// came up.
int dialogsClosedWhile(const std::function<void()>& keys) {
    int up = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            ++up;
            dialog->reject();
        }
    });
    poll.start(10);
    keys();
    return up;
}

// Held on a button whose press opens a message box (the real one the program shows), Return
// or Enter opens one box: its repeats press neither the box's OK nor, once the box is gone, the
// button again. The key released, a new press presses the box's OK.
TEST_F(Platform, AHeldReturnOpensOneMessageBox) {
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Repeats repeats;
    };
    const Row rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, Repeats::AsX11Sends},
        {"Return, marked repeats", Qt::Key_Return, Qt::NoModifier, Repeats::Marked},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, Repeats::AsX11Sends},
        {"Enter, marked repeats", Qt::Key_Enter, Qt::KeypadModifier, Repeats::Marked},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& w = vb::Forms::get<Window>();
        w.Show();
        int boxes = 0, boxOks = 0;
        QObject::connect(w.save, &QPushButton::clicked, &w, [&] {
            ++boxes;
            vb::MessageBoxRequest request;
            request.text = QStringLiteral("Please Specify Your Sex");
            request.icon = vb::MsgIcon::Information;
            vb::QtServices().messageBox(request);
        });
        w.save->setFocus(Qt::TabFocusReason);
        HeldKey held(row.key, row.modifiers, row.repeats);
        bool onOk = false, openWhileHeld = false, closedByNewPress = false;
        const bool opened = withModalDialog([&] { held.press(w.save); }, [&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
            // Keys go where the keyboard is: on the box's OK once the box is the active window.
            onOk = ok && QTest::qWaitFor([&] { return dialog.isVisible() && QApplication::focusWidget() == ok; });
            if (onOk) {
                QObject::connect(ok, &QAbstractButton::clicked, [&] { ++boxOks; });
                // The key is still down: its repeats reach the box.
                for (int i = 0; i < 3; ++i)
                    held.repeat(ok);
                openWhileHeld = dialog.isVisible();
                held.release(ok);
                held.press(ok);
                closedByNewPress = openWhileHeld && !dialog.isVisible();
            }
            if (dialog.isVisible())
                dialog.reject();
        });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(onOk) << "the box did not open with the keyboard on its OK";
        EXPECT_TRUE(openWhileHeld) << "a repeat pressed the box's OK";
        EXPECT_TRUE(closedByNewPress);
        EXPECT_EQ(boxOks, 1);
        // The new press is held in turn: its repeats reach the button again.
        EXPECT_EQ(w.focusWidget(), w.save);
        const int more = dialogsClosedWhile([&] {
            for (int i = 0; i < 3; ++i)
                held.repeat(w.save);
            held.release(w.save);
        });
        EXPECT_EQ(more, 0) << "a repeat pressed the button again";
        EXPECT_EQ(boxes, 1);
        vb::Forms::resetForTests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A label made to take the keyboard is clicked by Return, Enter and Space, once per press;
// an ordinary one, a held key or a key with Ctrl clicks nothing.
TEST_F(Platform, KeyboardPressOfALabel) {
    struct Row {
        const char* name;
        bool keyboard;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int clicks;
    };
    const Row rows[] = {
        {"Return", true, Qt::Key_Return, Qt::NoModifier, false, 1},
        {"Enter", true, Qt::Key_Enter, Qt::KeypadModifier, false, 1},
        {"Space", true, Qt::Key_Space, Qt::NoModifier, false, 1},
        {"held Space", true, Qt::Key_Space, Qt::NoModifier, true, 0},
        {"Ctrl+Return", true, Qt::Key_Return, Qt::ControlModifier, false, 0},
        {"a letter", true, Qt::Key_A, Qt::NoModifier, false, 0},
        {"Return on a mouse-only label", false, Qt::Key_Return, Qt::NoModifier, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vb::ClickLabel label(QStringLiteral("Life Palace"));
        label.setKeyboardPress(row.keyboard);
        EXPECT_EQ(bool(label.focusPolicy() & Qt::TabFocus), row.keyboard);
        int clicks = 0;
        QObject::connect(&label, &vb::ClickLabel::clicked, [&] { ++clicks; });
        QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers, QString(), row.autoRepeat);
        QCoreApplication::sendEvent(&label, &press);
        EXPECT_EQ(clicks, row.clicks);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), row.keyboard ? QAccessible::Button : QAccessible::StaticText);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Life Palace"));
    }
}

// What a container gives screen readers: labels with a picture or no text are left out,
// unless named; a plain holder of only such labels is left out too; a titled group is kept.
TEST_F(Platform, PicturesAndEmptyLabelsAreLeftOut) {
    QWidget holder;
    auto add = [&](QWidget* w, const char* name) {
        w->setParent(&holder);
        w->setObjectName(QLatin1String(name));
        return w;
    };
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    auto* pictureLabel = new QLabel;
    pictureLabel->setPixmap(picture);
    add(pictureLabel, "picture");
    auto* namedPicture = new QLabel;
    namedPicture->setPixmap(picture);
    namedPicture->setAccessibleName(QStringLiteral("The sign"));
    add(namedPicture, "named picture");
    add(new QLabel(QString()), "empty");
    add(new QLabel(QStringLiteral("  ")), "blank");
    add(new QLabel(QStringLiteral("Name")), "text");
    auto* lines = add(new QFrame, "lines");
    lines->setMinimumSize(10, 10);
    auto* untitled = add(new QGroupBox, "untitled holder of a picture");
    auto* inUntitled = new QLabel(untitled);
    inUntitled->setPixmap(picture);
    auto* titled = add(new QGroupBox(QStringLiteral("&Details")), "titled group of a picture");
    auto* inTitled = new QLabel(titled);
    inTitled->setPixmap(picture);
    auto* withChild = add(new QLabel(QString()), "empty label holding a label");
    new QLabel(QStringLiteral("2"), withChild);
    auto* button = add(new QPushButton, "button without a caption");  // read: it takes the focus
    (void)button;

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&holder);
    ASSERT_NE(iface, nullptr);
    QStringList read;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(iface->indexOfChild(child), i);
        read << child->object()->objectName();
    }
    EXPECT_EQ(read, (QStringList{QStringLiteral("named picture"), QStringLiteral("text"),
                                 QStringLiteral("titled group of a picture"),
                                 QStringLiteral("empty label holding a label"),
                                 QStringLiteral("button without a caption")}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(titled)->text(QAccessible::Name), QStringLiteral("Details"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(titled)->childCount(), 0);
}

// A pick list is named by its own name, else by its label; its value is the entry shown.
TEST_F(Platform, PickListsAreNamedByTheirLabelNotTheirEntry) {
    QWidget holder;
    auto* label = new QLabel(QStringLiteral("&Day"), &holder);
    QComboBox* day = vb::makePickList(&holder, QStringLiteral("day"), {QStringLiteral("1"), QStringLiteral("12")});
    label->setBuddy(day);
    QComboBox* month = vb::makePickList(&holder, QStringLiteral("month"), {QStringLiteral("May")});
    month->setAccessibleName(QStringLiteral("Month of birth"));
    day->setCurrentIndex(1);
    QAccessibleInterface* dayRead = QAccessible::queryAccessibleInterface(day);
    EXPECT_EQ(dayRead->role(), QAccessible::ComboBox);
    EXPECT_EQ(dayRead->text(QAccessible::Name), QStringLiteral("Day"));
    EXPECT_EQ(dayRead->text(QAccessible::Value), QStringLiteral("12"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(month)->text(QAccessible::Name), QStringLiteral("Month of birth"));
    EXPECT_TRUE(dayRead->state().collapsed);
    EXPECT_TRUE(dayRead->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

} // namespace
