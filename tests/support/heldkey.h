#pragma once
// A key held down, as its events reach the program from the X server: a press, repeats while
// it is held, the release. Each event carries the key's X scan code and the server's time.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// How the repeats of a held key come. Qt marks a repeat as one (isAutoRepeat), but under X11
// it passes many on unmarked: a release and a press of the key at the same instant, which is
// how the X server sends a held key.
enum class Repeats { Marked, AsX11Sends };

class HeldKey {
public:
    // key: Qt::Key_Return, Qt::Key_Enter (with Qt::KeypadModifier) or Qt::Key_Space.
    HeldKey(int key, Qt::KeyboardModifiers modifiers, Repeats repeats)
        : key_(key), modifiers_(modifiers), repeats_(repeats),
          scanCode_(key == Qt::Key_Space ? 65 : key == Qt::Key_Enter ? 104 : 36),
          text_(key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r")) {}

    // Each event goes to the control that has the keyboard then: to.
    void press(QWidget* to) {
        clock_ += 100;
        send(to, QEvent::KeyPress, false);
    }
    // One repeat of the held key.
    void repeat(QWidget* to) {
        clock_ += 40;
        send(to, QEvent::KeyRelease, repeats_ == Repeats::Marked);
        send(to, QEvent::KeyPress, repeats_ == Repeats::Marked);
    }
    void release(QWidget* to) {
        clock_ += 100;
        send(to, QEvent::KeyRelease, false);
    }

private:
    void send(QWidget* to, QEvent::Type type, bool marked) {
        QKeyEvent event(type, key_, modifiers_, scanCode_, 0, 0, text_, marked);
        event.setTimestamp(clock_);
        QCoreApplication::sendEvent(to, &event);
    }

    int key_;
    Qt::KeyboardModifiers modifiers_;
    Repeats repeats_;
    quint32 scanCode_;
    QString text_;
    // The X server's clock, in milliseconds: it runs on from one held key to the next.
    static inline quint64 clock_ = 1000;
};
