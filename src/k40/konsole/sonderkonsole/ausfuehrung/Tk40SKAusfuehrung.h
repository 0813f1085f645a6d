#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

namespace nlib {
class TNLSuperValue;
class TNLSVDouble;
class TNLSVInteger;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
class TTDBBauteil;
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;
class Tk40Artikel;

/// The profile both columns of a special console are made of: it picks its catalogue part by
/// the product's material and publishes the profile's measures and how far a column reaches
/// into the curve of a round-tube distributor (the saddle). For a column length it draws,
/// builds and hands in the column. This base has no part: its measures stay 0.
class Tk40SKAusfuehrung : public nlib::TNLNode {
    NL_OBJECT(Tk40SKAusfuehrung, nlib::TNLNode)
public:
    explicit Tk40SKAusfuehrung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QString::fromUtf8("Sonderkonsole Ausführung"); }

    virtual void ValidateMaxDimWert(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateProfilBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateProfilWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRundrohrDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRundrohrSattelHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight) {}
    virtual void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight) {}
    /// The outer circumference of the column part.
    virtual double GetSchweissLaenge() { return 0.0; }
    virtual int32_t GetProfilDimWert() { return 0; }
    /// The column's article for AAnzahl consoles and the column length AHoehe (mm).
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe) {}
    /// The column of length AHeight, its top at z = 0, in the current assembly.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData, double AHeight) {}

    /// The top view or the front view by the record's view direction; other views draw nothing.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData, double AHeight);

    double SchweissLaenge() { return GetSchweissLaenge(); }
    int32_t ProfilDimWert() { return GetProfilDimWert(); }

    nlib::TNLSVInteger* SVMaxDimWert() const { return FSVMaxDimWert; }
    nlib::TNLSVDouble* SVProfilLaenge() const { return FSVProfilLaenge; }
    nlib::TNLSVDouble* SVProfilBreite() const { return FSVProfilBreite; }
    nlib::TNLSVDouble* SVProfilWandst() const { return FSVProfilWandst; }
    nlib::TNLSVDouble* SVRundrohrDurchm() const { return FSVRundrohrDurchm; }
    nlib::TNLSVDouble* SVRundrohrSattelHoehe() const { return FSVRundrohrSattelHoehe; }

protected:
    /// The product's material value (none without a product) and its material (wsNone then).
    nlib::TNLSuperValue* SKWerkstoffValue() const;
    tdb40::TWerkstoffTyp SKWerkstoff() const;
    /// A column measure taken from the part: the double value ASender set to AWert, validated.
    static void SetProfilWert(nlib::TNLSuperValue* ASender, bool& AValid, double AWert);
    /// The article of AAnzahl columns of length AHoehe (mm) cut from the part ATeil, under the
    /// execution's name.
    Tk40Artikel* AddSaeulenArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TTDBBauteil* ATeil, int32_t AAnzahl,
                                   double AHoehe);

private:
    nlib::TNLSVInteger* FSVMaxDimWert;
    nlib::TNLSVDouble* FSVProfilLaenge;
    nlib::TNLSVDouble* FSVProfilBreite;
    nlib::TNLSVDouble* FSVProfilWandst;
    nlib::TNLSVDouble* FSVRundrohrDurchm;
    nlib::TNLSVDouble* FSVRundrohrSattelHoehe;
};

/// The value of a special console that holds its column execution.
using Tk40SVSKAusfuehrung = nlib::TNLObjectSuperValueT<Tk40SKAusfuehrung>;

void RegisterTypesOfTk40SKAusfuehrung();

} // namespace k40
