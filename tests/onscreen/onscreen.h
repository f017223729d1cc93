#pragma once
// Finding and driving the program's shown windows by their names, and a fixture
// with every reading registered, for the tests that go through every window.

#include "birthstar/register.h"
#include "flyingstar/register.h"
#include "ninestarki/register.h"
#include "purplestar/chart/register.h"
#include "zodiac/register.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

namespace onscreen {

inline QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

inline QWidget* shownWindow(const char* name) {
    return shownWindow(QString::fromLatin1(name));
}

template <class T = QAbstractButton> T* controlOf(const char* window, const char* name) {
    QWidget* w = shownWindow(window);
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
}

inline void typeInto(const char* window, const char* box, const char* text) {
    if (auto* e = controlOf<QLineEdit>(window, box))
        e->setText(QString::fromLatin1(text));
}

inline void clickOn(const char* window, const char* button) {
    QAbstractButton* b = controlOf(window, button);
    ASSERT_NE(b, nullptr) << window << "." << button;
    b->click();
}

class AllReadingsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ninestarki::registerReading();
        birthstar::registerReading();
        zodiac::registerReading();
        flyingstar::registerReading();
        purplestar::registerReading();
    }
};

} // namespace onscreen
