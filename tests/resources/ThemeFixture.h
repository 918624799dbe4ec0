#pragma once

#include <gtest/gtest.h>

#include "resources/AppTheme.h"

// Every test starts from the installed theme in its first-run variant, Dark.
class ThemeTest : public testing::Test {
protected:
    void SetUp() override {
        Ulzo::Resources::AppTheme::Instance().Install();
        Ulzo::Resources::AppTheme::Instance().SetVariant(Ulzo::DialogServices::ThemeVariant::Dark);
    }
    void TearDown() override {
        Ulzo::Resources::AppTheme::Instance().SetVariant(Ulzo::DialogServices::ThemeVariant::Dark);
    }
};
