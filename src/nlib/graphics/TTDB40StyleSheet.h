#pragma once

#include "nlib/graphics/TNLStyleSheet.h"

#include <vector>

namespace nlib {

/// The style sheet of the parts catalogue and model drawings: the sheet's defaults plus the
/// fixed table of pens, line patterns, brushes, fonts and measure styles that the drawings
/// name by ID. The variants below change a few entries for their kind of output.
class TTDB40StyleSheet : public TNLStyleSheet {
    NL_OBJECT(TTDB40StyleSheet, TNLStyleSheet)
public:
    explicit TTDB40StyleSheet(TNLCustomNode* parent = nullptr);
};

/// The screen: the base table as it is (pen 3 stays dotted).
class TTDB40ScreenStyleSheet : public TTDB40StyleSheet {
    NL_OBJECT(TTDB40ScreenStyleSheet, TTDB40StyleSheet)
public:
    explicit TTDB40ScreenStyleSheet(TNLCustomNode* parent = nullptr) : TTDB40StyleSheet(parent) {}
};

/// Small screens: fonts 3 to 6 at 3.5 mm and a smaller measure style 1.
class TTDB40SmallScreenStyleSheet : public TTDB40ScreenStyleSheet {
    NL_OBJECT(TTDB40SmallScreenStyleSheet, TTDB40ScreenStyleSheet)
public:
    explicit TTDB40SmallScreenStyleSheet(TNLCustomNode* parent = nullptr);
};

/// Enhanced metafiles: pen 3 clear.
class TTDB40MetafileStyleSheet : public TTDB40StyleSheet {
    NL_OBJECT(TTDB40MetafileStyleSheet, TTDB40StyleSheet)
public:
    explicit TTDB40MetafileStyleSheet(TNLCustomNode* parent = nullptr);
};

/// DXF files: pen 3 clear, brushes 30 to 32 on the layer "KORplan_ISO", brushes 61 and 62 clear.
class TTDB40DXFStyleSheet : public TTDB40StyleSheet {
    NL_OBJECT(TTDB40DXFStyleSheet, TTDB40StyleSheet)
public:
    explicit TTDB40DXFStyleSheet(TNLCustomNode* parent = nullptr);
};

/// Colour print: pen 3 clear.
class TTDB40PrintColorStyleSheet : public TTDB40StyleSheet {
    NL_OBJECT(TTDB40PrintColorStyleSheet, TTDB40StyleSheet)
public:
    explicit TTDB40PrintColorStyleSheet(TNLCustomNode* parent = nullptr);
};

/// Monochrome print: monochrome mode, pen 3 clear, fonts 4 to 6 black, brushes in greys.
class TTDB40PrintMonochromeStyleSheet : public TTDB40StyleSheet {
    NL_OBJECT(TTDB40PrintMonochromeStyleSheet, TTDB40StyleSheet)
public:
    explicit TTDB40PrintMonochromeStyleSheet(TNLCustomNode* parent = nullptr);
};

/// Monochrome print of hydraulic separators: brushes 13, 15, 18, 21, 22 and 52 white.
class TTDB40PrintHYSMonochromeStyleSheet : public TTDB40PrintMonochromeStyleSheet {
    NL_OBJECT(TTDB40PrintHYSMonochromeStyleSheet, TTDB40PrintMonochromeStyleSheet)
public:
    explicit TTDB40PrintHYSMonochromeStyleSheet(TNLCustomNode* parent = nullptr);
};

/// The catalogue's sheets, one per variant, made by the graphics library's init call and
/// freed by its shutdown; nullptr before and after.
TTDB40ScreenStyleSheet* ScreenStyleSheet();
TTDB40SmallScreenStyleSheet* SmallScreenStyleSheet();
TTDB40MetafileStyleSheet* MetafileStyleSheet();
TTDB40DXFStyleSheet* DXFStyleSheet();
TTDB40PrintColorStyleSheet* PrintColorStyleSheet();
TTDB40PrintMonochromeStyleSheet* PrintMonochromeStyleSheet();
TTDB40PrintHYSMonochromeStyleSheet* PrintHYSMonochromeStyleSheet();

/// Every sheet that user brushes reach: the seven above in that order, then the sheets other
/// layers append (which stay theirs). Exists from the init call to the shutdown; asked for
/// outside that it raises an error, so that no sheet is appended where the shutdown would
/// not see it.
std::vector<TNLStyleSheet*>& CatalogueStyleSheets();

/// Removes every brush with an ID of 1000 or more from every sheet of the registry (none while
/// the sheets are not made).
void ClearUserBrushes();
/// Adds brush 1000 + AIndex with the colour to every sheet of the registry, in registry order;
/// a monochrome sheet gets the colour's grey. A sheet that holds the ID already raises the
/// brush message; the sheets before it keep their new brush, the later ones get none.
void AddUserBrush(int32_t AIndex, TColor AColor);
/// The grey of a colour: 0.299 red + 0.587 green + 0.114 blue, rounded halves to even.
TColor ColorToGrey(TColor AColor);

/// Made and freed by the graphics library's init and shutdown, in the process slot "catalogue
/// style sheets".
void CreateCatalogueStyleSheets();
void FreeCatalogueStyleSheets();

} // namespace nlib
