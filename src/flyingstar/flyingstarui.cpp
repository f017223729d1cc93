/*
 * Builds small pieces shared by the Flying Star windows: fonts, named plain-text labels, palette
 * colours, the hidden menu and the offer frame.
 */
#include "flyingstar/flyingstarui.h"
#include "shell/modhelp.h"
#include "shell/shellui.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace flyingstar::ui {

QFont verdana(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& color) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Plain text, so a caption holding < or & is shown as written rather than read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    // The default invalid colour leaves the inherited palette untouched.
    if (color.isValid())
        setTextColor(l, color);
    return l;
}

void setTextColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    // Both roles are set so that labels (WindowText) and text-entry widgets (Text) take the
    // colour; textColor reads WindowText back.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

QColor textColor(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

void setBackground(QWidget* w, const QColor& color) {
    // Without auto-fill a child widget does not paint its Window colour, so the background would
    // not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

void addMakeMoneyMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QStringLiteral("Make Money &Online"));
    menu->setObjectName(QStringLiteral("mkmoney"));
    QAction* action = menu->menuAction();
    action->setObjectName(QStringLiteral("mkmoney"));
    action->setVisible(false);
    // A top-level menu with no items reports a click through its action.
    QObject::connect(action, &QAction::triggered, bar, [] { modHelp::GoToFullyBrandedPage(); });
}

QWidget* makeOfferLabels(QWidget* parent) {
    return shell::makeOfferFrame(parent, true, true).frame;
}

} // namespace flyingstar::ui
