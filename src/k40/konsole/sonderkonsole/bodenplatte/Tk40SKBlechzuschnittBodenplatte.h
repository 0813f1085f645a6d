/*
 * Declares the base plate whose size is entered freely and whose sheet supplies the thickness. An
 * enum and a link choose the sheet, and the remaining values describe outline and holes. The
 * private Bohrbild() gathers the hole values for the drawing methods, so these share one
 * description of the pattern.
 */
#pragma once

#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"

#include <QStringList>

namespace k40 {

/// A plate cut from sheet to L x B with rounded corners, centred on the column axis, with an
/// optional middle hole and none, two or four fixing holes.
class Tk40SKBlechzuschnittBodenplatte : public Tk40SKBodenplatte {
    NL_OBJECT(Tk40SKBlechzuschnittBodenplatte, Tk40SKBodenplatte)
public:
    explicit Tk40SKBlechzuschnittBodenplatte(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Blechzuschnitt"); }

    // The height equals the thickness of the chosen sheet.
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Drawn from the values alone, also without a sheet.
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) override;
    // Draws nothing without a sheet, since the thickness would be unknown.
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) override;
    // The top view with measures added; the measures need a sheet.
    void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    // Null while no sheet is linked.
    tdb40::TBauBlechzuschnitt* Blechzuschnitt() const { return FSVBlechzuschnittLink->TypedObject(); }
    QString BlechzuschnittName() const;
    void SetBlechzuschnittName(const QString& AName);
    void RTTI_Lookup_BlechzuschnittName(QStringList& AList);

    tdb40::TSVBauBlechzuschnittEnum* SVBlechzuschnittEnum() const { return FSVBlechzuschnittEnum; }
    tdb40::TSVBauBlechzuschnittLink* SVBlechzuschnittLink() const { return FSVBlechzuschnittLink; }
    nlib::TNLSVDouble* SVLaenge() const { return FSVLaenge; }
    nlib::TNLSVDouble* SVBreite() const { return FSVBreite; }
    nlib::TNLSVDouble* SVEckRadius() const { return FSVEckRadius; }
    nlib::TNLSVDouble* SVMittelBohrungDurchm() const { return FSVMittelBohrungDurchm; }
    Tk40SVSKBohrungAnzahlTyp* SVBohrungAnzahlTyp() const { return FSVBohrungAnzahlTyp; }
    nlib::TNLSVDouble* SVBohrungDurchm() const { return FSVBohrungDurchm; }
    nlib::TNLSVDouble* SVBohrungAbstandLaengs() const { return FSVBohrungAbstandLaengs; }
    nlib::TNLSVDouble* SVBohrungAbstandQuer() const { return FSVBohrungAbstandQuer; }

private:
    void ValidateBlechzuschnittEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBlechzuschnittLink(nlib::TNLSuperValue* ASender, bool& AValid);
    // Returned by value, so later changes to the inputs do not reach a pattern already fetched.
    TSKBohrbild Bohrbild() const;

    tdb40::TSVBauBlechzuschnittEnum* FSVBlechzuschnittEnum;
    tdb40::TSVBauBlechzuschnittLink* FSVBlechzuschnittLink;
    nlib::TNLSVDouble* FSVLaenge;
    nlib::TNLSVDouble* FSVBreite;
    // The radius applies to the outline; it plays no part in placing the holes.
    nlib::TNLSVDouble* FSVEckRadius;
    // Zero means that there is no middle hole.
    nlib::TNLSVDouble* FSVMittelBohrungDurchm;
    Tk40SVSKBohrungAnzahlTyp* FSVBohrungAnzahlTyp;
    // With zero, the solid gets no fixing holes, whatever number is chosen.
    nlib::TNLSVDouble* FSVBohrungDurchm;
    // Distances run from hole centre to hole centre, not from the plate's centre: 120 puts the
    // holes at -60 and 60.
    nlib::TNLSVDouble* FSVBohrungAbstandLaengs;
    nlib::TNLSVDouble* FSVBohrungAbstandQuer;
};

void RegisterTypesOfTk40SKBlechzuschnittBodenplatte();

} // namespace k40
