#pragma once

#include "k40/intf/Ik40FernoFlanschStutzenAutoStuAbschluss.h"
#include "k40/intf/Ik40RedStueckAutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"

namespace tdb40 {
class TBauFERNORedStueck;
class TBauFernoFlanschStutzen;
class TBauGewindeStutzen;
class TBauMuffe;
class TBauOvalFlansch;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

/// The end piece of an automatic nozzle: one catalogue part that the nozzle's automatic-nozzle
/// definition names, which gives the segment its sizes, length, volume and surface.
class Tk40AutoStuAbschluss : public Tk40StuAbschluss, public virtual Ik40AutoStuAbschluss {
    NL_OBJECT(Tk40AutoStuAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;

protected:
    /// The part the nozzle's definition names: error 101 unless the definition sets a part on
    /// the chamber, 102 when the part is not of the class (an empty part only when allowed).
    /// Waits for the definition link and keeps the value while it did not change; true when
    /// the caller is to set the part.
    bool ValidDefinitionPart(nlib::TNLSuperValue* ASender, bool& AValid, const nlib::TypeInfo& AKlasse,
                             bool AEmptyAllowed, tdb40::TTDBBauteil*& ATeil);
    /// The part's 3-D node into the current assembly; none without part or assembly.
    static nlib::TOCC_Node* AddPart3D(nlib::Tk40GraphicData3D& AData, tdb40::TTDBBauteil* ATeil);
};

/// The threaded nozzle the definition names.
class Tk40GewindeAutoStuAbschluss : public Tk40AutoStuAbschluss {
    NL_OBJECT(Tk40GewindeAutoStuAbschluss, Tk40AutoStuAbschluss)
public:
    explicit Tk40GewindeAutoStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;

    virtual void ValidateBauGewindeStutzenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauGewindeStutzen>* SVBauGewindeStutzenLink() const { return FSVBauGewindeStutzenLink; }

private:
    void FromPart(nlib::TNLSuperValue* ASender, bool& AValid, double (*AWert)(tdb40::TBauGewindeStutzen*));
    nlib::TNLLinkSuperValueT<tdb40::TBauGewindeStutzen>* FSVBauGewindeStutzenLink;
};

/// The oval-flange nozzle the definition names; its volume and surface scale with the
/// nozzle's actual height.
class Tk40OvalflanschAutoStuAbschluss : public Tk40AutoStuAbschluss {
    NL_OBJECT(Tk40OvalflanschAutoStuAbschluss, Tk40AutoStuAbschluss)
public:
    explicit Tk40OvalflanschAutoStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauOvalflanschLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauOvalFlansch>* SVBauOvalflanschLink() const { return FSVBauOvalflanschLink; }

private:
    void Scaled(nlib::TNLSuperValue* ASender, bool& AValid, bool AVolumen);
    nlib::TNLLinkSuperValueT<tdb40::TBauOvalFlansch>* FSVBauOvalflanschLink;
};

/// The socket the definition names (none allowed); a vertical connection socket gives the
/// segment no end-A sizes and tells the double-chamber end cap to take it into account.
class Tk40MuffeAutoStuAbschluss : public Tk40AutoStuAbschluss, public virtual Ik40MuffeAutoStuAbschluss {
    NL_OBJECT(Tk40MuffeAutoStuAbschluss, Tk40AutoStuAbschluss)
public:
    explicit Tk40MuffeAutoStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIsVertAnschlMuffe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    /// The cap (none unless a kind looks one up), then the socket.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauMuffeLink(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateMuffeLaenge(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* SVBauMuffeLink() const { return FSVBauMuffeLink; }
    nlib::TNLSVDouble* SVMuffeLaenge() const { return FSVMuffeLaenge; }
    nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* GetSVBauMuffeLink() const override { return FSVBauMuffeLink; }

protected:
    /// The socket's 3-D node in an assembly "Muffe".
    void MakeMuffe3D(nlib::Tk40GraphicData3D& AData);

private:
    nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* FSVBauMuffeLink;
    nlib::TNLSVDouble* FSVMuffeLaenge;
};

/// The socket with a FERNO flange connector on top, found by the socket's thread, the nozzle's
/// dimension and pressure in the flanged-valve series F4.
class Tk40FernoFlanschStutzenAutoStuAbschluss : public Tk40MuffeAutoStuAbschluss,
                                                public virtual Ik40FernoFlanschStutzenAutoStuAbschluss {
    NL_OBJECT(Tk40FernoFlanschStutzenAutoStuAbschluss, Tk40MuffeAutoStuAbschluss)
public:
    explicit Tk40FernoFlanschStutzenAutoStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauFernoFlanschStutzenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauFernoFlanschStutzen>* SVBauFernoFlanschStutzenLink() const
    {
        return FSVBauFernoFlanschStutzenLink;
    }
    tdb40::TBauFernoFlanschStutzen* BauFernoFlanschStutzen() const;
    tdb40::TBauFernoFlanschStutzen* GetBauFernoFlanschStutzen() const override { return BauFernoFlanschStutzen(); }

private:
    nlib::TNLLinkSuperValueT<tdb40::TBauFernoFlanschStutzen>* FSVBauFernoFlanschStutzenLink;
};

/// The socket with a FERNO thread reducer on top.
class Tk40RedStueckAutoStuAbschluss : public Tk40MuffeAutoStuAbschluss, public virtual Ik40RedStueckAutoStuAbschluss {
    NL_OBJECT(Tk40RedStueckAutoStuAbschluss, Tk40MuffeAutoStuAbschluss)
public:
    explicit Tk40RedStueckAutoStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauFERNORedStueckLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauFERNORedStueck>* SVBauFERNORedStueckLink() const
    {
        return FSVBauFERNORedStueckLink;
    }
    tdb40::TBauFERNORedStueck* BauFERNORedStueck() const;
    tdb40::TBauFERNORedStueck* GetBauFERNORedStueck() const override { return BauFERNORedStueck(); }

private:
    nlib::TNLLinkSuperValueT<tdb40::TBauFERNORedStueck>* FSVBauFERNORedStueckLink;
};

void RegisterTypesOfTk40AutoStuAbschluss();

} // namespace k40
