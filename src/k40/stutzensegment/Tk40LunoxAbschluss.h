#pragma once

#include "k40/stutzensegment/Tk40StuAbschluss.h"

namespace tdb40 {
class TBauFlanschStutzen;
class TBauGewindeStutzen;
class TTDBBauteil;
} // namespace tdb40

namespace k40 {

/// The end piece of a nozzle of the LUNOX double-chamber manifold: a prefabricated part whose
/// connection diameter is the manifold definition's LUNOX connection diameter. Any other
/// definition is a strict error that stops the change.
class Tk40LunoxAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(Tk40LunoxAbschluss, Tk40StuAbschluss)
public:
    explicit Tk40LunoxAbschluss(nlib::TNLCustomNode* parent = nullptr);

    /// 0 whatever the part.
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSchutzkappeLink(nlib::TNLSuperValue* ASender, bool& AValid) override;

    virtual void ValidateLunoxAnschlussDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLSVDouble* SVLunoxAnschlussDurchm() const { return FSVLunoxAnschlussDurchm; }

protected:
    /// Sets a value from the part (waiting for its link), 0 without part.
    void FromTeil(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSuperValue* ALink, tdb40::TTDBBauteil* ATeil,
                  double AWert);
    /// The part's drawing, 3-D node and articles (after the cap).
    nlib::TNLGraphicGroup* TeilGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight, tdb40::TTDBBauteil* ATeil);
    void TeilGraphic3D(nlib::Tk40GraphicData3D& AData, tdb40::TTDBBauteil* ATeil);
    void TeilArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ATeil);

private:
    nlib::TNLSVDouble* FSVLunoxAnschlussDurchm;
};

/// The LUNOX flanged nozzle for the nozzle's dimension, pressure and target height.
class Tk40LunoxFlanschAbschluss : public Tk40LunoxAbschluss {
    NL_OBJECT(Tk40LunoxFlanschAbschluss, Tk40LunoxAbschluss)
public:
    explicit Tk40LunoxFlanschAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauFlanschStutzenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauFlanschStutzen>* SVBauFlanschStutzenLink() const { return FSVBauFlanschStutzenLink; }

private:
    nlib::TNLLinkSuperValueT<tdb40::TBauFlanschStutzen>* FSVBauFlanschStutzenLink;
};

/// The LUNOX threaded nozzle for the nozzle's dimension and target height.
class Tk40LunoxGewindeAbschluss : public Tk40LunoxAbschluss {
    NL_OBJECT(Tk40LunoxGewindeAbschluss, Tk40LunoxAbschluss)
public:
    explicit Tk40LunoxGewindeAbschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    double GetDurchmBeiHoehe(double AHoehe) const override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    virtual void ValidateBauGewindeStutzenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLLinkSuperValueT<tdb40::TBauGewindeStutzen>* SVBauGewindeStutzenLink() const { return FSVBauGewindeStutzenLink; }

private:
    nlib::TNLLinkSuperValueT<tdb40::TBauGewindeStutzen>* FSVBauGewindeStutzenLink;
};

void RegisterTypesOfTk40LunoxAbschluss();

} // namespace k40
