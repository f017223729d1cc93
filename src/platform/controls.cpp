#include "platform/controls.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vb {

QString arrayName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void ClickLabel::setLinkStyle(bool on) {
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* parent, KeyPressHandler h) : QObject(parent), handler_(std::move(h)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            code = 13;
        else if (key->key() == Qt::Key_Backspace)
            code = 8;
        else if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32 &&
                 !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            code = key->text().at(0).unicode();
        else
            return false;  // navigation, Delete, shortcuts: not a typed character
        const int original = code;
        handler_(code);
        if (code == 0)
            return true;
        if (code == original)
            return false;
        // The handler changed the key: type the new character instead.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(code)));
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }

private:
    KeyPressHandler handler_;
};

class FocusFilter : public QObject {
public:
    FocusFilter(QObject* parent, QEvent::Type type, std::function<void()> h)
        : QObject(parent), type_(type), handler_(std::move(h)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void onKeyPress(QWidget* widget, KeyPressHandler handler) {
    widget->installEventFilter(new KeyPressFilter(widget, std::move(handler)));
}

void onGotFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, QEvent::FocusIn, std::move(handler)));
}

void onLostFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusFilter(widget, QEvent::FocusOut, std::move(handler)));
}

QComboBox* makePickList(QWidget* parent, const QString& objectName, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    list->addItems(items);
    return list;
}

bool setListText(QComboBox* list, const QString& text) {
    const int idx = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (idx < 0)
        return false;
    list->setCurrentIndex(idx);
    return true;
}

void setTextLimit(QLineEdit* box, int length) {
    box->setMaxLength(length);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        QString whole;
        whole.reserve(text.size());
        const int cursor = box->cursorPosition();
        int removedBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool pairStart = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const bool pairEnd = c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate();
            if (c.isSurrogate() && !pairStart && !pairEnd) {
                if (i < cursor)
                    ++removedBeforeCursor;
                continue;
            }
            whole.append(c);
        }
        if (whole.size() != text.size()) {
            box->setText(whole);
            box->setCursorPosition(cursor - removedBeforeCursor);
        }
    });
}

QAction* addMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                     std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    QObject::connect(action, &QAction::triggered, menu, [h = std::move(handler)] { h(); });
    return action;
}

QString Trim(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

} // namespace vb
