#include "screens/SettlementRewardTally.h"

#include <gtest/gtest.h>
