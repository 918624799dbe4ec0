#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServicesTestSupport.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"

namespace ServicesTest {

// A fresh data home whose product folder is "Ulzo", and the executor a
// settings service writes its file on.
class SettingsFileTest : public testing::Test {
protected:
    TempFolder dataHome;
    Ulzo::Services::AppDataService dataService{dataHome.Path(), "Ulzo", std::string("VantelData")};
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
};

}  // namespace ServicesTest
