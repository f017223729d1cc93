#pragma once
// Acting on a real modal dialog from inside the test that brings it up.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs show while a timer hands the modal dialog it brings up to act, which must
// close it; whether a modal dialog came up.
inline bool withModalDialog(const std::function<void()>& show, const std::function<void(QDialog&)>& act) {
    bool up = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            up = true;
            act(*dialog);
        }
    });
    poll.start(10);
    show();
    return up;
}
