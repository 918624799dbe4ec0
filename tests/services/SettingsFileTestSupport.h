#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServicesTestSupport.h"
#include "services/AppServices/BackgroundExecutor.h"
#include "services/Infrastructure/AppDataService.h"

namespace ServicesTest {

// A fresh data home whose product folder is "Ulzo", and the executor a
// settings service writes its file on.
class SettingsFileTest : public testing::Test {
protected:
    TempFolder dataHome;
    Vantel::Infrastructure::AppDataService dataService{dataHome.Path(), "Ulzo", std::string("VantelData")};
    std::shared_ptr<Vantel::AppServices::Core::BackgroundExecutor> executor =
        std::make_shared<Vantel::AppServices::Core::BackgroundExecutor>();
};

}  // namespace ServicesTest
