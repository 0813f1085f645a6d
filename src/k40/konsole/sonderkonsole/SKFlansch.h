#pragma once

// What the flange decoupling and the flange base plate share: the welding-neck flanges of the
// round-tube column's dimension, and the sheet-cut plate's parts and outline.

#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace nlib {
class TNLCustomNode;
class TOCC_PrismPart;
class TNLGraphicGroup;
class TNLSuperValue;
class TOCC_WiredPart;
} // namespace nlib

namespace k40 {

class Ik40ArtikelHandler;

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
/// The plate's outline in the top view: a sub-group of AGroup with the brush of the node's
/// material (stainless or steel) holding SKBlechOutline2D.
void SKBlechUmriss2D(nlib::TNLGraphicGroup* AGroup, const nlib::TNLCustomNode* ANode, double AL, double AB, double AR);
/// A plate in the front view: the rectangle AHalbeBreite to either side of the axis between
/// the heights AOben and AUnten, as a polygon of the group.
void SKPlatte2D(nlib::TNLGraphicGroup* AGroup, double AHalbeBreite, double AOben, double AUnten);
/// The detail measures of a plate 2 AC x 2 AD with corners rounded by AR, centred on the axis:
/// the corner radius (when not zero) and the outline's length and width on level ALevel.
void SKEckRadiusMass(nlib::TNLGraphicGroup* AMeasure, double AC, double AD, double AR);
void SKUmrissMasse(nlib::TNLGraphicGroup* AMeasure, double AC, double AD, double AR, int32_t ALevel);
/// The sheet-cut article of AAnzahl plates L x B; none for a plate without area.
void SKBlechArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TBauBlechzuschnitt* ABlech, int32_t AAnzahl, double AL,
                    double AB);
/// Four holes at the corners (AX0, AY0) and (AX1, AY1) of a rectangle: lower left, lower right,
/// upper left, upper right.
inline std::array<std::pair<double, double>, 4> SKVierBohrungen(double AX0, double AY0, double AX1, double AY1)
{
    return {std::pair{AX0, AY0}, std::pair{AX1, AY0}, std::pair{AX0, AY1}, std::pair{AX1, AY1}};
}
/// Those holes of diameter ADurchm: circles in a sub-group of AGroup with brush 4, and in the
/// plate's solid (nothing for a diameter of zero).
void SKVierBohrungen2D(nlib::TNLGraphicGroup* AGroup, const std::array<std::pair<double, double>, 4>& APunkte,
                       double ADurchm);
void SKVierBohrungen3D(nlib::TOCC_PrismPart* APart, const std::array<std::pair<double, double>, 4>& APunkte,
                       double ADurchm);
/// An end cap's top view (drawn from its corner, AB x AH) placed centred on the column axis,
/// turned by 90 degrees when ADrehen.
void SKEndbodenLage2D(nlib::TNLGraphicGroup* AGroup, bool ADrehen, double AB, double AH);
/// A part's graphic added to the group and mirrored upside down (as hanging from y = 0); none
/// without a graphic.
void SKAddGespiegelt(nlib::TNLGraphicGroup* AGroup, nlib::TNLGraphicGroup* AGraphic);

/// The same outline as wire points (x, y, r), a point with r > 0 the centre of a corner arc.
void SKBlechWire(nlib::TOCC_WiredPart* APart, double AL, double AB, double AR);

} // namespace k40
