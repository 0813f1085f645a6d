/*
 * Exposes a chamber mostly through value objects instead of plain numbers: its definition and
 * type, the profile's measures, the joint, the position in Y and Z and figures such as
 * cross-section and circumference. The getters are const and return pointers to these objects, so
 * a caller reads the number from the object and not from the chamber. Two further operations,
 * which are not const, build the 2-D drawing and the 3-D part for a length the caller passes in.
 */
#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLSuperValueT.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cstdint>

namespace nlib {
class TNLActionSuperValue;
class TNLGraphicGroup;
template<class T>
class TNLLinkSuperValueT;
class TNLSVBoolean;
class TNLSVColor;
class TNLSVDouble;
class TNLSVInteger;
class TNLSVIntegerEnum;
class TNLSVString;
enum class TNLSight : uint8_t;
template<class T>
class TNLSuperValueT;
class TOCC_Assembly;
class TOCC_Node;
} // namespace nlib

namespace tdb40 {
class TKammerDef;
class TSVKammerAusf;
class TSVKammerTyp;
enum class Tk40KammerVerbTyp : uint8_t;
} // namespace tdb40

namespace k40 {

using TSVKammerVerbTyp = nlib::TNLSuperValueT<tdb40::Tk40KammerVerbTyp>;

/// A chamber as the nodes below and beside it read it.
class Ik40Kammer {
public:
    virtual tdb40::TSVKammerAusf* GetSVKammerAusf() const = 0;
    virtual nlib::TNLSVIntegerEnum* GetSVKammerDefIndexEnum() const = 0;
    virtual nlib::TNLSVInteger* GetSVKammerDefIndex() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TKammerDef>* GetSVKammerDef() const = 0;
    // A value object apart from GetSVKammerTyp; code that wants the chamber's own type and not the
    // default has to read that one.
    virtual tdb40::TSVKammerTyp* GetSVDefaultKammerTyp() const = 0;
    virtual tdb40::TSVKammerTyp* GetSVKammerTyp() const = 0;
    virtual nlib::TNLSVString* GetSVKammerName() const = 0;
    virtual nlib::TNLSVString* GetSVKammerShortName() const = 0;
    virtual nlib::TNLSVColor* GetSVKammerColor() const = 0;
    // An action, not a measure: Ik40ArtikelHandler::AddCalculateArtikel takes this type and asks
    // the action for its articles.
    virtual nlib::TNLActionSuperValue* GetSVCalcProfil() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichteHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichteBreite() const = 0;
    // Offered beside the general clear height, so a caller has to choose which of the two it
    // reads; the clear width is split the same way.
    virtual nlib::TNLSVDouble* GetSVLichteHoeheCProfil() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichteBreiteCProfil() const = 0;
    virtual nlib::TNLSVDouble* GetSVWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxRadiusAussen() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxRadiusInnen() const = 0;
    virtual nlib::TNLSVDouble* GetSVRadius1() const = 0;
    virtual nlib::TNLSVDouble* GetSVRadius2() const = 0;
    virtual nlib::TNLSVDouble* GetSVZwischenblWandst() const = 0;
    // The alias above wraps the enum, so the joint kind is read as a Tk40KammerVerbTyp and not as
    // an integer.
    virtual TSVKammerVerbTyp* GetSVKammerVerbTyp() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerVerbBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstand() const = 0;
    // Y has only a low and a high value, while Z also has a centre. Code that needs the middle in
    // Y has to form it from both ends: low 20 and high 100 give 60.
    virtual nlib::TNLSVDouble* GetSVLowY() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighY() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichterQuerschnitt() const = 0;
    virtual nlib::TNLSVDouble* GetSVAussenUmfang() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxFertigungLaenge() const = 0;
    virtual nlib::TNLSVBoolean* GetSVProfilGeschlossen() const = 0;
    /// The profile's drawing for the sight (owned by the caller); none without a profile.
    virtual nlib::TNLGraphicGroup* CreateProfilGraphic2D(nlib::TNLSight ASight, double ALaenge) = 0;
    /// The chamber's 3-D part of the length in the parent, coloured as the chamber.
    virtual bool CreateGraphic3D(nlib::TOCC_Assembly* AParent, nlib::TOCC_Node*& ANode, double ALaenge) = 0;

protected:
    // Protected and not virtual, so deleting through an Ik40Kammer pointer does not compile; a
    // chamber has to be destroyed through its concrete type.
    ~Ik40Kammer() = default;
};

} // namespace k40
