#pragma once
// One motorbike as the game uses it: a copy of its motorbike-table row, carrying the id it was
// asked for.

#include "data/MotorPropertiesExcelData.h"

struct MotorDefinition : MotorPropertiesExcelItem {};
