/*
 * Copies one buff row's columns into the fields of the same names.
 */
#include "data/BuffExcelData.h"

void BuffExcelItem::Read(TableReader& r) {
    r.Read("type", type);
    r.Read("valueType", valueType);
    r.Read("value", value);
    r.Read("isPercent", isPercent);
    r.Read("weight", weight);
    r.Read("limit", limit);
}
