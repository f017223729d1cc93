#pragma once
// An event filter that sees the events of every object in the application.

#include <QApplication>
#include <QPointer>

namespace vb {

// Puts one Filter (a QObject taking its parent, with an eventFilter) on the whole
// application, once a QApplication exists; again does nothing.
template <class Filter>
void installAppEventFilter() {
    static QPointer<Filter> installed;
    if (installed || !qApp)
        return;
    installed = new Filter(qApp);
    qApp->installEventFilter(installed);
}

} // namespace vb
