#pragma once
#include <gtest/gtest.h>
#include <string>

// Why the tests have no X desktop; empty when they have one.
const std::string& desktopUnavailable();

// Base's tests, skipped with the reason where there is no X desktop.
template <class Base> class OnDesktop : public Base {
protected:
    void SetUp() override {
        if (!desktopUnavailable().empty())
            GTEST_SKIP() << "No X display with a window manager: " << desktopUnavailable();
        Base::SetUp();
    }
};
