/*
 * Gives a special console columns of round tube, picked in two stages: the dimension enum and link
 * come first, then the tube enum and link. The overrides supply the profile values, weld length,
 * drawings and article data asked for through the base class. DimName and RohrName carry the same
 * two choices as text, each with a lookup method for the names on offer.
 */
#pragma once

#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QStringList>

namespace k40 {

/// Columns of a round tube: a dimension the product allows and that tubes marked for special
/// consoles offer, then a tube of that dimension.
class Tk40SKRohrAusf : public Tk40SKAusfuehrung {
    NL_OBJECT(Tk40SKRohrAusf, Tk40SKAusfuehrung)
public:
    explicit Tk40SKRohrAusf(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Sonderkonsole Rundrohr"); }

    void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilBreite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    double GetSchweissLaenge() override;
    int32_t GetProfilDimWert() override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData, double AHeight) override;

    // Asks the link at every call instead of keeping a pointer of its own, so a changed selection
    // shows at once.
    tdb40::TBauRohr* Rohr() const { return FSVRohrLink->TypedObject(); }
    QString DimName() const;
    void SetDimName(const QString& AName);
    // The part after RTTI_Lookup_ is the exact name of the accessor DimName; keep the two alike
    // when renaming, as for RohrName below.
    void RTTI_Lookup_DimName(QStringList& AList);
    QString RohrName() const;
    void SetRohrName(const QString& AName);
    void RTTI_Lookup_RohrName(QStringList& AList);

    tdb40::TSVDimensionEnum* SVDimensionEnum() const { return FSVDimensionEnum; }
    tdb40::TSVDimensionLink* SVDimensionLink() const { return FSVDimensionLink; }
    tdb40::TSVBauRohrEnum* SVRohrEnum() const { return FSVRohrEnum; }
    tdb40::TSVBauRohrLink* SVRohrLink() const { return FSVRohrLink; }

private:
    // These have the signature of a validate event: ASender is the value to be computed, AValid
    // reports the outcome.
    void ValidateDimensionEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDimensionLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrLink(nlib::TNLSuperValue* ASender, bool& AValid);

    // Members are initialised in this order, dimension before tube, whatever order an initialiser
    // list uses.
    tdb40::TSVDimensionEnum* FSVDimensionEnum;
    tdb40::TSVDimensionLink* FSVDimensionLink;
    tdb40::TSVBauRohrEnum* FSVRohrEnum;
    tdb40::TSVBauRohrLink* FSVRohrLink;
};

void RegisterTypesOfTk40SKRohrAusf();

} // namespace k40
