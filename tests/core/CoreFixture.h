#pragma once
// A headless engine with the core components registered and every plain singleton dropped before
// and after each test, so no test sees another's listeners, cache entries or routine host.

#include "core/RegisterCore.h"
#include "core/SingletonRegistry.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        SingletonRegistry::DestroyAll();
        RegisterCore(engine.engine().Registry());
    }
    ~CoreFixture() override { SingletonRegistry::DestroyAll(); }

    test::TestEngine engine;
};
