/*
 * Fills one traffic car row by passing each field to the reader under its key.
 */
#include "data/TrafficCarExcelData.h"

void TrafficCarExcelItem::Read(TableReader& r) {
    r.Read("indexID", indexID);
    r.Read("namer", namer);
    r.Read("xxx", xxx);
}
