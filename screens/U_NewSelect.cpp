#include "screens/U_NewSelect.h"

void U_NewSelect::Awake() { BaseUI::Awake(); }
