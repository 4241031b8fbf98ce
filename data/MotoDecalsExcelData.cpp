/*
 * Fills a decal row's picture name from its img column.
 */
#include "data/MotoDecalsExcelData.h"

void MotoDecalsExcelItem::Read(TableReader& r) {
    r.Read("img", img);
}
