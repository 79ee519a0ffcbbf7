#pragma once
// Installs the tip manager's openers of the toolkit's own dialogs and the way a tip pops
// in (c_Base::install runs it).
void installTipOpeners();
