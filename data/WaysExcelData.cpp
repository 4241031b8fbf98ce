/*
 * Fills one row's list of integers from the single key "value".
 */
#include "data/WaysExcelData.h"

void WaysExcelItem::Read(TableReader& r) {
    r.Read("value", value);
}
