#pragma once
// A headless engine for the core tests. The harness registers the game's components and drops
// every plain singleton before and after each engine, so no test sees another's listeners, cache
// entries or routine host.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

class CoreFixture : public ::testing::Test {
protected:
    test::TestEngine engine;
};
