#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLPoint2d.h"

#include <cstdint>
#include <vector>

namespace nlib {
class TNLGraphicGroup;
class TNLSuperValue;
class TNLSVDouble;
class TOCC_PrismPart;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
}

namespace k40 {

class Ik40ArtikelHandler;

/// How many fixing holes a base plate has: none, two on a diagonal, four.
enum class Tk40SKBohrungAnzahlTyp : uint8_t { None, Zwei, Vier };
NL_DECLARE_TYPE(Tk40SKBohrungAnzahlTyp)

/// "Keine", "Zwei", "Vier".
QString SKBohrungAnzahlTypText(Tk40SKBohrungAnzahlTyp ATyp);
/// The fixing holes' centres from the plate's centre, the distances between them along and
/// across: two from lower left to upper right, four at the corners of that rectangle.
std::vector<nlib::TNLPoint2d> SKBohrungPunkte(Tk40SKBohrungAnzahlTyp ATyp, double AAbstandLaengs, double AAbstandQuer);

/// The hole pattern of a plate for its drawings: a sub-group with brush 4 holding the middle
/// hole (when its diameter is not zero) and the fixing holes as circles around (ACx, ACy).
struct TSKBohrbild {
    double MittelDurchm = 0;
    Tk40SKBohrungAnzahlTyp Anzahl = Tk40SKBohrungAnzahlTyp::None;
    double Durchm = 0;
    double AbstandLaengs = 0;
    double AbstandQuer = 0;
};
void SKBohrbild2D(nlib::TNLGraphicGroup* AGroup, const TSKBohrbild& ABild, double ACx, double ACy);
/// The same holes cut into the plate's solid, around (ACx, ACy) of the part's own frame; a
/// diameter of zero cuts nothing.
void SKBohrbild3D(nlib::TOCC_PrismPart* APart, const TSKBohrbild& ABild, double ACx, double ACy);
/// The detail measures of a plate centred and not turned (c, d its half length and width,
/// R its corner radius): middle hole, outline on level 1 without fixing holes and 2 with them,
/// the fixing holes on level 1.
void SKBohrbildMasse(nlib::TNLGraphicGroup* AMeasure, const TSKBohrbild& ABild, double AC, double AD, double AR);

/// The value holding the number of fixing holes; it starts as None.
class Tk40SVSKBohrungAnzahlTyp : public nlib::TNLSuperValueT<Tk40SKBohrungAnzahlTyp> {
    NL_OBJECT(Tk40SVSKBohrungAnzahlTyp, nlib::TNLSuperValueT<Tk40SKBohrungAnzahlTyp>)
public:
    using nlib::TNLSuperValueT<Tk40SKBohrungAnzahlTyp>::TNLSuperValueT;
};

/// The foot of a special console under its lower column, with which the console is fixed to
/// the floor. Its drawings have the plate's top at y = 0. This base has no part: height 0.
class Tk40SKBodenplatte : public nlib::TNLNode {
    NL_OBJECT(Tk40SKBodenplatte, nlib::TNLNode)
public:
    explicit Tk40SKBodenplatte(nlib::TNLCustomNode* parent = nullptr);

    virtual void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) {}
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) {}
    virtual void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) {}
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) {}

    /// The top view or the front view by the record's view direction.
    void MakeMainGraphic2D(tdb40::Tk40GraphicData2D& AData);
    void MakeDetailGraphic2D(tdb40::Tk40GraphicData2D& AData) { MakeGraphic2DDetail(AData); }

    /// The plate's height (mm).
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }

private:
    nlib::TNLSVDouble* FSVHoehe;
};

/// The value of a special console that holds its base plate, or none.
using Tk40SVSKBodenplatte = nlib::TNLObjectSuperValueT<Tk40SKBodenplatte>;

void RegisterTypesOfTk40SKBodenplatte();

} // namespace k40
