#pragma once

#include "nlib/graphics/TTDB40StyleSheet.h"

namespace kp7 {

// The application's drawing sheets: the catalogue's with smaller lettering (fonts 3 to 6 at
// 3.5) and tighter dimension chains (measure style 1). One of each lives from the application
// layer's start-up to its shutdown, appended to the catalogue sheets so that the chamber
// brushes a product registers reach them too.

class TKP7ScreenStyleSheet : public nlib::TTDB40ScreenStyleSheet {
    NL_OBJECT(TKP7ScreenStyleSheet, nlib::TTDB40ScreenStyleSheet)
public:
    explicit TKP7ScreenStyleSheet(nlib::TNLCustomNode* parent = nullptr);
};

class TKP7PrintColorStyleSheet : public nlib::TTDB40PrintColorStyleSheet {
    NL_OBJECT(TKP7PrintColorStyleSheet, nlib::TTDB40PrintColorStyleSheet)
public:
    explicit TKP7PrintColorStyleSheet(nlib::TNLCustomNode* parent = nullptr);
};

class TKP7PrintMonochromeStyleSheet : public nlib::TTDB40PrintMonochromeStyleSheet {
    NL_OBJECT(TKP7PrintMonochromeStyleSheet, nlib::TTDB40PrintMonochromeStyleSheet)
public:
    explicit TKP7PrintMonochromeStyleSheet(nlib::TNLCustomNode* parent = nullptr);
};

class TKP7PrintHYSMonochromeStyleSheet : public nlib::TTDB40PrintHYSMonochromeStyleSheet {
    NL_OBJECT(TKP7PrintHYSMonochromeStyleSheet, nlib::TTDB40PrintHYSMonochromeStyleSheet)
public:
    explicit TKP7PrintHYSMonochromeStyleSheet(nlib::TNLCustomNode* parent = nullptr);
};

/// The four sheets; nullptr before the start-up and after the shutdown.
TKP7ScreenStyleSheet* KP7ScreenStyleSheet();
TKP7PrintColorStyleSheet* KP7PrintColorStyleSheet();
TKP7PrintMonochromeStyleSheet* KP7PrintMonochromeStyleSheet();
TKP7PrintHYSMonochromeStyleSheet* KP7PrintHYSMonochromeStyleSheet();

/// Makes the four sheets (screen, colour, monochrome, separator monochrome) and appends them
/// to the catalogue sheets; nothing when they exist.
void CreateKP7StyleSheets();
/// Takes them out of the catalogue sheets again and frees them, in the same order.
void FreeKP7StyleSheets();

void RegisterTypesOfTKP7StyleSheet();

} // namespace kp7
