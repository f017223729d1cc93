#pragma once
// Where the keyboard is when a window's contents move into its scroll area: at its first
// showing, or later, when it grows while it settles or is first restored from maximized.
// Run headless and on a real X display with a window manager.

#include "platform/forms.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

// A window with a name box, a place box, a notes box and a button, and a blank whose height
// decides whether the window's contents fit the screen.
class frmScrolling : public vb::Form {
public:
    frmScrolling() {
        setObjectName(QStringLiteral("frmScrolling"));
        auto* central = new QWidget(this);
        setCentralWidget(central);
        auto* column = new QVBoxLayout(central);
        auto* label = new QLabel(QStringLiteral("&Name"), central);
        txtName = new QLineEdit(QStringLiteral("anna maria"), central);
        txtName->setObjectName(QStringLiteral("txtName"));
        label->setBuddy(txtName);
        txtPlace = new QLineEdit(QStringLiteral("bravo charlie"), central);
        txtPlace->setObjectName(QStringLiteral("txtPlace"));
        txtNotes = new QPlainTextEdit(QStringLiteral("first line\nsecond line"), central);
        txtNotes->setObjectName(QStringLiteral("txtNotes"));
        blank = new QWidget(central);
        cmdOk = new QPushButton(QStringLiteral("OK"), central);
        cmdOk->setObjectName(QStringLiteral("cmdOk"));
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(txtName),
                           static_cast<QWidget*>(txtPlace), static_cast<QWidget*>(txtNotes), blank,
                           static_cast<QWidget*>(cmdOk)})
            column->addWidget(w);
        resize(320, 300);
    }
    // Makes the contents taller than the screen's free area, or leaves them small.
    void makeTallerThanTheScreen(bool taller) {
        blank->setMinimumHeight(taller ? QGuiApplication::primaryScreen()->availableGeometry().height() + 200 : 20);
    }
    bool scrolls() const {
        return findChild<QScrollArea*>(QStringLiteral("FormScrollArea"), Qt::FindDirectChildrenOnly) != nullptr;
    }
    QLineEdit* txtName;
    QLineEdit* txtPlace;
    QPlainTextEdit* txtNotes;
    QWidget* blank;
    QPushButton* cmdOk;
};

struct KeptFocusCase {
    enum Moment { AtShow, GrownWhileSettling, RestoredFromMaximized };
    enum Focus { NotGivenYet, SelectionInABox, CursorInAMultiLineBox, ButtonAtTheBottom };
    const char* name;
    Moment moment;
    Focus focus;
};

inline const std::vector<KeptFocusCase>& keptFocusCases() {
    using C = KeptFocusCase;
    static const std::vector<C> cases = {
        {"at show, focus not given yet", C::AtShow, C::NotGivenYet},
        {"at show, a selection in a box", C::AtShow, C::SelectionInABox},
        {"at show, the cursor in a multi-line box", C::AtShow, C::CursorInAMultiLineBox},
        {"at show, the keyboard on the button at the bottom", C::AtShow, C::ButtonAtTheBottom},
        {"grown while it settles, focus not given yet", C::GrownWhileSettling, C::NotGivenYet},
        {"grown while it settles, a selection in a box", C::GrownWhileSettling, C::SelectionInABox},
        {"grown while it settles, the cursor in a multi-line box", C::GrownWhileSettling, C::CursorInAMultiLineBox},
        {"grown while it settles, the keyboard on the button at the bottom", C::GrownWhileSettling,
         C::ButtonAtTheBottom},
        {"first restored from maximized, the keyboard on the first control", C::RestoredFromMaximized, C::NotGivenYet},
        {"first restored from maximized, a selection in a box", C::RestoredFromMaximized, C::SelectionInABox},
        {"first restored from maximized, the cursor in a multi-line box", C::RestoredFromMaximized,
         C::CursorInAMultiLineBox},
        {"first restored from maximized, the keyboard on the button at the bottom", C::RestoredFromMaximized,
         C::ButtonAtTheBottom},
    };
    return cases;
}

// Opens the window as the case says, with the focus put where it says before its contents
// move; then checks that they moved into the scroll area when the case says, and that the
// keyboard is where it was put (the first control where it was put nowhere), with the text
// cursor and selection as they were: a typed letter takes the selection's place; and that
// the control with the keyboard shows whole, scrolled into the view where it was not. settle
// lets the window system show, place or restore the window; activate makes it the active
// window.
inline void expectKeptFocus(const KeptFocusCase& c, const std::function<void(frmScrolling&)>& settle,
                            const std::function<void(frmScrolling&)>& activate) {
    SCOPED_TRACE(c.name);
    frmScrolling& w = vb::Forms::get<frmScrolling>();
    QWidget* expected = w.txtName;
    const auto putFocus = [&] {
        if (c.focus == KeptFocusCase::SelectionInABox) {
            expected = w.txtPlace;
            w.txtPlace->setFocus(Qt::TabFocusReason);
            w.txtPlace->setSelection(7, -5);  // "avo c", selected leftwards: the cursor at 2
        } else if (c.focus == KeptFocusCase::CursorInAMultiLineBox) {
            expected = w.txtNotes;
            w.txtNotes->setFocus(Qt::TabFocusReason);
            QTextCursor cursor = w.txtNotes->textCursor();
            cursor.setPosition(3);
            cursor.setPosition(8, QTextCursor::KeepAnchor);  // "st li"
            w.txtNotes->setTextCursor(cursor);
        } else if (c.focus == KeptFocusCase::ButtonAtTheBottom) {
            expected = w.cmdOk;  // below the blank, out of the view at the top
            w.cmdOk->setFocus(Qt::TabFocusReason);
        }
    };
    switch (c.moment) {
    case KeptFocusCase::AtShow:
        w.makeTallerThanTheScreen(true);
        putFocus();
        w.Show();
        break;
    case KeptFocusCase::GrownWhileSettling:
        w.makeTallerThanTheScreen(false);
        w.Show();
        EXPECT_FALSE(w.scrolls()) << "the window scrolls before it grows";
        putFocus();
        w.makeTallerThanTheScreen(true);
        // Laid out before the window has settled: the layouts' requests, which go up one
        // layout at a time, before anything else queued.
        for (int level = 0; level < 3; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(w.scrolls()) << "the contents did not move while the window settles";
        break;
    case KeptFocusCase::RestoredFromMaximized:
        w.makeTallerThanTheScreen(true);
        w.showMaximized();
        settle(w);
        activate(w);
        EXPECT_FALSE(w.scrolls()) << "the window scrolls before it is restored";
        putFocus();
        w.showNormal();
        break;
    }
    settle(w);
    activate(w);
    EXPECT_TRUE(w.scrolls()) << "the contents are not in a scroll area";
    // Taller than the free area, the window fills its height and no more, frame included:
    // the frame the platform has now (QWidget's keeps the first it measured, which may be
    // one the window manager had not finished).
    const QRect area = w.screen()->availableGeometry();
    const QRect frame = w.windowHandle()->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " in " << area.width() << "x" << area.height();
    EXPECT_EQ(frame.height(), area.height())
        << "the window's height, frame included: " << w.height() << " and a frame of "
        << frame.height() - w.height();
    const auto nameOf = [](const QWidget* f) {
        return f ? (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName())
                       .toStdString()
                 : std::string("nothing");
    };
    EXPECT_EQ(nameOf(w.focusWidget()), nameOf(expected)) << "the window's keyboard";
    EXPECT_EQ(nameOf(QApplication::focusWidget()), nameOf(expected)) << "the program's keyboard";
    if (QScrollArea* scroller = w.findChild<QScrollArea*>(QStringLiteral("FormScrollArea"));
        scroller && w.focusWidget()) {
        const QWidget* view = scroller->viewport();
        const QRect at(w.focusWidget()->mapTo(view, QPoint(0, 0)), w.focusWidget()->size());
        EXPECT_TRUE(view->rect().contains(at))
            << nameOf(w.focusWidget()) << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
            << at.height() << " in a view of " << view->width() << "x" << view->height();
    }
    if (c.focus == KeptFocusCase::SelectionInABox) {
        EXPECT_EQ(w.txtPlace->selectedText().toStdString(), "avo c");
        EXPECT_EQ(w.txtPlace->cursorPosition(), 2);
    } else if (c.focus == KeptFocusCase::CursorInAMultiLineBox) {
        EXPECT_EQ(w.txtNotes->textCursor().anchor(), 3);
        EXPECT_EQ(w.txtNotes->textCursor().position(), 8);
    }
    if (QWidget* focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_X);
    const QString typed = c.focus == KeptFocusCase::SelectionInABox        ? w.txtPlace->text()
                          : c.focus == KeptFocusCase::CursorInAMultiLineBox ? w.txtNotes->toPlainText()
                                                                            : w.txtName->text();
    const char* expectedText = c.focus == KeptFocusCase::SelectionInABox        ? "brxharlie"
                               : c.focus == KeptFocusCase::CursorInAMultiLineBox ? "firxne\nsecond line"
                               : c.focus == KeptFocusCase::ButtonAtTheBottom     ? "anna maria"  // on the button
                                                                                 : "anna mariax";
    EXPECT_EQ(typed.toStdString(), expectedText) << "after a typed x";
}
