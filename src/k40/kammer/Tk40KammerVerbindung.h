#pragma once

#include "k40/intf/Ik40KammerVer.h"
#include "k40/intf/Ik40KammerVerbindung.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <array>
#include <cstdint>

namespace nlib {
class TNLGraphicGroup;
class TNLSVDouble;
class TNLSuperValue;
class TOCC_Assembly;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TKammerVerbindungDef;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Kammer;

/// The base of the chamber connections (angle steels, U profiles with a connecting tube): it
/// belongs to the upper of the two chambers. Its width comes from the connection definition,
/// which every concrete kind answers; the base answers none, so its width never becomes valid.
class Tk40KammerVerbindung : public nlib::TNLCustomNode, public Ik40KammerVerbindung {
    NL_OBJECT(Tk40KammerVerbindung, nlib::TNLCustomNode)
public:
    explicit Tk40KammerVerbindung(nlib::TNLCustomNode* parent = nullptr);

    virtual void ValidateBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual nlib::TNLGraphicGroup* CreateGraphicAbove() { return nullptr; }
    virtual nlib::TNLGraphicGroup* CreateGraphicFront() { return nullptr; }
    /// False while the definition is not known; true with none for a connection without one.
    virtual bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef);
    /// Validator guard of the joint's values: true (stop) while the distributor definition is
    /// not valid; otherwise the joint definition, possibly none.
    bool AbortKammerVerbindungDef(nlib::TNLSuperValue* ASender, tdb40::TKammerVerbindungDef*& ADef);
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override {}
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent) override { return false; }

    /// Above and Front draw; any other sight nothing.
    nlib::TNLGraphicGroup* CreateGraphic2D(nlib::TNLSight ASight) override;
    /// The chamber holding the connection (EAssertionFailed "FindParentIntf=nil" without one).
    bool ValidGetKammerObenIntf(Ik40Kammer*& AKammer) const;
    /// The next chamber of the list after the holding one; none for the last.
    bool ValidGetKammerUntenIntf(Ik40Kammer*& AKammer) const;

    nlib::TNLSVDouble* SVBreite() const { return FSVBreite; }

protected:
    /// The distributor's definition (none without a distributor); false while it is not valid.
    bool ValidGetVerteilerDef(tdb40::TCustomVerteilerDef*& ADef) const;
    /// An article without size, marked "Kammerverbindung".
    static void AddArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ABauteil, int32_t AAnzahl);
    /// An article of the size in mm, marked "Kammerverbindung", with a saw job of the length and
    /// height (the handler adds none without article or for a zero cut).
    static void AddArtikelSize(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ABauteil, int32_t AAnzahl,
                               double AGroesse, double ASaegeLaenge, double ASaegeHoehe);
    /// Adds a part's drawing (taken over; none adds nothing), rotated by the angle in degrees,
    /// then moved.
    static void AddTeilGraphic(nlib::TNLGraphicGroup& AGroup, nlib::TNLGraphicGroup* AGraphic, double AWinkel, double ADX,
                               double ADY);
    /// The part of the size built into the assembly, placed at the position with the rotations
    /// A, B, C in degrees; false when the part builds nothing.
    static bool PlaceTeil3D(nlib::TOCC_Assembly* AParent, tdb40::TTDBBauteil* ABauteil, double AGroesse,
                            const std::array<double, 3>& APos, const std::array<double, 3>& ARot);

private:
    nlib::TNLSVDouble* FSVBreite;
};

void RegisterTypesOfTk40KammerVerbindung();

} // namespace k40
