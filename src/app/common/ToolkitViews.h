#pragma once
// Registers the view classes of the toolkit's own layouts (c_Base::install runs it).
void registerToolkitViews();
