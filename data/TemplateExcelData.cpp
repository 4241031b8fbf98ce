/*
 * Fills one row from its JSON members; absent keys keep their defaults.
 */
#include "data/TemplateExcelData.h"

void TemplateExcelItem::Read(TableReader& r) {
    r.Read("type", type);
    r.Read("value", value);
    r.Read("des", des);
}
