/*
 * Fills one handlebar row, each field from the column of the same name.
 */
#include "data/MotoHandsExcelData.h"

void MotoHandsExcelItem::Read(TableReader& r) {
    r.Read("tex_name", tex_name);
    r.Read("spr_name", spr_name);
    r.Read("price", price);
}
