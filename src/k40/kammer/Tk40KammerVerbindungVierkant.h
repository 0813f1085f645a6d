#pragma once

#include "k40/kammer/Tk40KammerVerbindung.h"
#include "tdb40/types/TDB40Types.h"

namespace nlib {
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauWinkelstahl;
class TVierkantKammerVerbDef;
} // namespace tdb40

namespace k40 {

/// The joint of two square chambers by angle steel: the angle part and the length of one piece
/// come from the joint definition. Never made itself: its definition lookup answers none.
class Tk40KammerVerbindungVierkant : public Tk40KammerVerbindung {
    NL_OBJECT(Tk40KammerVerbindungVierkant, Tk40KammerVerbindung)
public:
    explicit Tk40KammerVerbindungVierkant(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLLinkSuperValueT<tdb40::TBauWinkelstahl>* SVWinkelstueckLink() const { return FSVWinkelstueckLink; }
    nlib::TNLSVDouble* SVWinkelstueckLaenge() const { return FSVWinkelstueckLaenge; }
    tdb40::TBauWinkelstahl* Winkelstahl() const;

protected:
    /// The definition as a square joint's, or none.
    tdb40::TVierkantKammerVerbDef* VierkantDef();
    /// The chamber's gap to the chamber below (mm).
    double KammerAbstand() const;
    /// ACount pieces of the angle: sized by the definition's angle length when the part is sold
    /// by length, else plain.
    void AddWinkelArtikel(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl);

private:
    void ValidateWinkelstueckLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateWinkelstueckLaenge(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauWinkelstahl>* FSVWinkelstueckLink;
    nlib::TNLSVDouble* FSVWinkelstueckLaenge;
};

/// Two angle pieces screwed to the chambers, one above and one below the gap, with the
/// definition's screw sets.
class Tk40KammerVerbindungVierkantVerschraubt : public Tk40KammerVerbindungVierkant {
    NL_OBJECT(Tk40KammerVerbindungVierkantVerschraubt, Tk40KammerVerbindungVierkant)
public:
    using Tk40KammerVerbindungVierkant::Tk40KammerVerbindungVierkant;

    nlib::TNLGraphicGroup* CreateGraphicAbove() override;
    nlib::TNLGraphicGroup* CreateGraphicFront() override;
    /// The screwed joint of a Typ Q definition; none for other definitions.
    bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent) override;
};

using TSVWinkelStMontageTyp = nlib::TNLSuperValueT<tdb40::Tk40WinkelStMontageTyp>;

/// One angle piece welded between the chambers, lying flat or standing on its edge.
class Tk40KammerVerbindungVierkantVerschweisst : public Tk40KammerVerbindungVierkant {
    NL_OBJECT(Tk40KammerVerbindungVierkantVerschweisst, Tk40KammerVerbindungVierkant)
public:
    explicit Tk40KammerVerbindungVierkantVerschweisst(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* CreateGraphicAbove() override;
    nlib::TNLGraphicGroup* CreateGraphicFront() override;
    /// The welded joint of a Typ Q or Typ Q boiler definition; none for other definitions.
    bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent) override;

    TSVWinkelStMontageTyp* SVMontageTyp() const { return FSVMontageTyp; }

private:
    void ValidateMontageTyp(nlib::TNLSuperValue* ASender, bool& AValid);

    TSVWinkelStMontageTyp* FSVMontageTyp;
};

void RegisterTypesOfTk40KammerVerbindungVierkant();

} // namespace k40
