#pragma once

#include "k40/kammer/Tk40KammerVerbindung.h"

namespace nlib {
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauRohr;
class TBauUProfil;
class TRundrohrKammerVerbDef;
} // namespace tdb40

namespace k40 {

/// The joint of two round-tube chambers: a U profile on each chamber (chosen by the chamber's
/// definition index) and a connecting tube between them, as long as the gap less the profiles'
/// walls.
class Tk40KammerVerbindungRundrohr : public Tk40KammerVerbindung {
    NL_OBJECT(Tk40KammerVerbindungRundrohr, Tk40KammerVerbindung)
public:
    explicit Tk40KammerVerbindungRundrohr(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLGraphicGroup* CreateGraphicFront() override;
    /// The joint of a round-tube Q definition; none for other definitions.
    bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    bool CreateGraphic3D(nlib::TOCC_Assembly* AParent) override;

    nlib::TNLLinkSuperValueT<tdb40::TBauUProfil>* SVUProfilObenLink() const { return FSVUProfilObenLink; }
    nlib::TNLLinkSuperValueT<tdb40::TBauUProfil>* SVUProfilUntenLink() const { return FSVUProfilUntenLink; }
    nlib::TNLLinkSuperValueT<tdb40::TBauRohr>* SVRohrLink() const { return FSVRohrLink; }
    nlib::TNLSVDouble* SVProfilLaenge() const { return FSVProfilLaenge; }
    nlib::TNLSVDouble* SVRohrLaenge() const { return FSVRohrLaenge; }

private:
    void ValidateUProfilObenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateUProfilUntenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The U profile of the chamber by its definition index (0: the first, 1: the second).
    void ValidateUProfil(nlib::TNLSuperValue* ASender, bool& AValid, Ik40Kammer* AKammer,
                         nlib::TNLLinkSuperValueT<tdb40::TBauUProfil>* AValue);
    double KammerAbstand() const;

    nlib::TNLLinkSuperValueT<tdb40::TBauUProfil>* FSVUProfilObenLink;
    nlib::TNLLinkSuperValueT<tdb40::TBauUProfil>* FSVUProfilUntenLink;
    nlib::TNLLinkSuperValueT<tdb40::TBauRohr>* FSVRohrLink;
    nlib::TNLSVDouble* FSVProfilLaenge;
    nlib::TNLSVDouble* FSVRohrLaenge;
};

void RegisterTypesOfTk40KammerVerbindungRundrohr();

} // namespace k40
