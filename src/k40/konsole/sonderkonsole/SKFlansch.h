#pragma once

// What the flange decoupling and the flange base plate share: the welding-neck flanges of the
// round-tube column's dimension, and the sheet-cut plate's parts and outline.

#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"

#include <initializer_list>

namespace nlib {
class TNLCustomNode;
class TNLGraphicGroup;
class TNLSuperValue;
class TOCC_WiredPart;
} // namespace nlib

namespace k40 {

/// The flange list of a part of a special console: with a round-tube execution the
/// material's welding-neck flanges of the tube's dimension, over the nominal-pressure kinds in
/// their order; otherwise empty. False while an input is not valid.
bool SKValidateFlanschEnum(nlib::TNLCustomNode* ANode, nlib::TNLSuperValue* ASender, bool& AValid,
                           tdb40::TSVBauVorschweissFlanschEnum* AEnum);

/// The sheet-cut list of a plate of a special console: the material's sheet cuts in database
/// order; empty, with the strict error, for a material that is neither steel nor stainless.
void SKValidateBlechzuschnittEnum(nlib::TNLCustomNode* ANode, nlib::TNLSuperValue* ASender, bool& AValid,
                                  tdb40::TSVBauBlechzuschnittEnum* AEnum);

/// The L x B plate centred on the column axis with corners rounded by R (a rectangle for R 0),
/// as a closed polygon of the group.
void SKBlechOutline2D(nlib::TNLGraphicGroup* AGroup, double AL, double AB, double AR);
/// The same outline as wire points (x, y, r), a point with r > 0 the centre of a corner arc.
void SKBlechWire(nlib::TOCC_WiredPart* APart, double AL, double AB, double AR);

} // namespace k40
