#include "shell/frmabout.h"
#include "shell/frmmain.h"
#include "shell/shellui.h"
#include "support/scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

class AboutWindow : public FormsTest {};

// A reading window with the standard Help menu and an entry of its own.
class frmReading : public vb::Form {
public:
    frmReading() {
        shell::addStandardHelpMenu(menuBar(), shell::UpdateItem::SoftwareUpdate);
        txtName = new QLineEdit(this);
        setCentralWidget(txtName);
        resize(700, 500);
    }
    QLineEdit* txtName;
};

} // namespace

TEST_F(AboutWindow, OpensModallyOverTheWindowWhoseMenuWasUsed) {
    frmMain& main = vb::Forms::get<frmMain>();
    frmReading& reading = vb::Forms::get<frmReading>();
    main.Show();
    reading.Show();
    reading.txtName->setText(QStringLiteral("ANNA"));
    for (vb::Form* asker : {static_cast<vb::Form*>(&reading), static_cast<vb::Form*>(&main)}) {
        SCOPED_TRACE(asker->objectName().toStdString());
        // The other window is the active one: the menu used decides.
        (asker == &main ? static_cast<QWidget*>(&reading) : &main)->activateWindow();
        QCoreApplication::processEvents();
        QWidget* parent = nullptr;
        QRect frame;
        sv.modalScripts.push_back([&](QWidget& w) {
            QCoreApplication::processEvents();
            EXPECT_EQ(w.objectName(), QStringLiteral("frmAbout"));
            EXPECT_TRUE(w.isWindow());
            parent = w.parentWidget();
            frame = w.frameGeometry();
            w.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        asker->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        EXPECT_EQ(parent, asker);
        EXPECT_LE((frame.center() - asker->frameGeometry().center()).manhattanLength(), 2);
        EXPECT_FALSE(vb::Forms::isLoaded<frmAbout>());
        EXPECT_TRUE(asker->isVisible());
    }
    // The reading window is as it was.
    EXPECT_EQ(reading.txtName->text(), QStringLiteral("ANNA"));
}

TEST_F(AboutWindow, WithoutAMenuItBelongsToTheActiveWindow) {
    frmMain& main = vb::Forms::get<frmMain>();
    main.Show();
    main.activateWindow();
    QCoreApplication::processEvents();
    QWidget* parent = nullptr;
    sv.modalScripts.push_back([&](QWidget& w) {
        parent = w.parentWidget();
        static_cast<vb::Form&>(w).Unload();
    });
    shell::showAbout();
    EXPECT_EQ(parent, &main);
}

TEST_F(AboutWindow, EscapeOrReturnClosesIt) {
    frmMain& main = vb::Forms::get<frmMain>();
    main.Show();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        bool shown = false;
        sv.modalScripts.push_back([&](QWidget& w) {
            shown = true;
            w.activateWindow();
            QCoreApplication::processEvents();
            QWidget* focus = w.focusWidget() ? w.focusWidget() : &w;
            QTest::keyClick(focus, key);
            QCoreApplication::processEvents();
        });
        main.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(vb::Forms::isLoaded<frmAbout>());
    }
}
