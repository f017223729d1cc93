#include "platform/accessibility.h"
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPicture>
#include <QTimer>
#include <unordered_map>

namespace vb {
namespace {

// A caption as read: its mnemonic marks gone, "&&" read as one ampersand.
QString withoutMnemonics(const QString& caption) {
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        read += caption[i];
    }
    return read;
}

bool hasChildWidgets(const QWidget* w) {
    for (const QObject* child : w->children())
        if (child->isWidgetType())
            return true;
    return false;
}

// A widget that only holds others or draws lines: nothing of its own to read.
bool isPlainHolder(const QWidget* w) {
    const QMetaObject* type = w->metaObject();
    if (type == &QGroupBox::staticMetaObject)
        return static_cast<const QGroupBox*>(w)->title().isEmpty();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject;
}

// The children Qt gives screen readers (QAccessibleWidget's own choice: no windows, focus
// frames, menus or Qt's inner helpers), less those that are not read.
QWidgetList readChildren(const QWidget* parent) {
    QWidgetList out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w))
            continue;
        const QString name = w->objectName();
        if (name == QLatin1String("qt_rubberband") || name == QLatin1String("qt_qmainwindow_extended_splitter") ||
            name == QLatin1String("qt_spinbox_lineedit") || isUnread(w))
            continue;
        out.append(w);
    }
    return out;
}

// Interfaces made for a widget that may be in its destructor already, after it has told the
// accessibility cache it is gone (Qt's own factory checks for this, which only Qt can): these
// are deleted when the widget's destruction ends, if the cache has not deleted them by then.
class LateCleanup : public QObject {
public:
    static LateCleanup& instance() {
        static LateCleanup* cleanup = new LateCleanup(qApp);
        return *cleanup;
    }
    void watch(QWidget* w, QAccessibleInterface* iface) {
        interfaces_[w] = iface;
        w->installEventFilter(this);
    }
    void forget(QObject* w) { interfaces_.erase(w); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Destroy) {
            const auto it = interfaces_.find(watched);
            if (it != interfaces_.end())
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(it->second));
        }
        return false;
    }

private:
    using QObject::QObject;
    std::unordered_map<QObject*, QAccessibleInterface*> interfaces_;
};

// A container as Qt shows it, without the children that are not read.
class QuietContainer : public QAccessibleWidget {
public:
    QuietContainer(QWidget* w, QAccessible::Role role, bool watched)
        : QAccessibleWidget(w, role), watched_(watched ? w : nullptr) {
        if (watched_)
            LateCleanup::instance().watch(w, this);
    }
    ~QuietContainer() override {
        if (watched_)
            LateCleanup::instance().forget(watched_);
    }
    int childCount() const override { return int(readChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = readChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(readChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QObject* watched_;
};

// A group box as Qt shows it (named by its title, the label of what it holds), without
// the children that are not read.
class QuietGroup : public QuietContainer {
public:
    explicit QuietGroup(QWidget* w) : QuietContainer(w, QAccessible::Grouping, false) {}
    QString text(QAccessible::Text t) const override {
        QString text = QuietContainer::text(t);
        if (text.isEmpty() && t == QAccessible::Name)
            text = withoutMnemonics(static_cast<QGroupBox*>(widget())->title());
        return text;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto out = QuietContainer::relations(match);
        if (match & QAccessible::Label)
            for (QWidget* child : readChildren(widget()))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
                    out.append({iface, QAccessible::Label});
        return out;
    }
};

// A pick list: its name is what it is, its value the entry it shows. Qt names it by its
// value on Linux, so that its label is only a relation.
class PickList : public QAccessibleWidget {
public:
    explicit PickList(QWidget* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);  // the name: its own, else its buddy's caption
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool open = list()->view()->isVisible();
        s.expandable = true;
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// A label that takes the keyboard: a button, pressed as it is clicked.
class PressLabel : public QAccessibleWidget {
public:
    explicit PressLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Name)
            text = static_cast<QLabel*>(widget())->text();
        return text;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Later, as a button's press is: what it opens may wait for the user, and the
        // screen reader waits for this call to return.
        auto* label = static_cast<ClickLabel*>(widget());
        QTimer::singleShot(0, label, &ClickLabel::clicked);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("QComboBox"))
        return static_cast<QComboBox*>(w)->isEditable() ? nullptr : new PickList(w);
    if (className == QLatin1String("vb::ClickLabel"))
        return w->focusPolicy() & Qt::TabFocus ? new PressLabel(w) : nullptr;
    if (className == QLatin1String("QGroupBox"))
        return static_cast<QGroupBox*>(w)->isCheckable() ? nullptr : new QuietGroup(w);
    if (className == QLatin1String("QFrame"))
        return new QuietContainer(w, QAccessible::Border, false);
    // Every widget is a plain QWidget while it is destroyed.
    if (className == QLatin1String("QWidget"))
        return new QuietContainer(w, QAccessible::Client, true);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    // Asked before Qt's factory, which QApplication installed.
    QAccessible::installFactory(&factory);
}

bool isUnread(const QWidget* w) {
    if (!w->accessibleName().isEmpty() || (w->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const bool picture = !label->pixmap().isNull() || label->movie() || !label->picture().isNull();
        return !hasChildWidgets(label) && (picture || label->text().trimmed().isEmpty());
    }
    if (!isPlainHolder(w))
        return false;
    for (const QObject* child : w->children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow() &&
            !isUnread(static_cast<const QWidget*>(child)))
            return false;
    return true;
}

} // namespace vb
