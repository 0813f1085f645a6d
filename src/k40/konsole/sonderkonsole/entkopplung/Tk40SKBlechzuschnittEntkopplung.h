/*
 * Declares a decoupling of two sheet plates whose outline is set by the user and whose thickness
 * comes from the linked sheet. The part is chosen through a pair of values, one with the sheets on
 * offer and one with the link, and the five sizes are plain number values beside it. Height,
 * drawings, article data and the 3D model are computed from these values at each call, so the
 * class stores no geometry of its own.
 */
#pragma once

#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"
#include "tdb40/bauteil/TDB40BauteilBlechzuschnitt.h"

#include <QStringList>

namespace k40 {

/// Two plates cut from sheet to L x B, centred on the column axis, with corners rounded by R
/// and four bolt holes at the chosen distance from the edges.
class Tk40SKBlechzuschnittEntkopplung : public Tk40SKEntkopplung {
    NL_OBJECT(Tk40SKBlechzuschnittEntkopplung, Tk40SKEntkopplung)
public:
    explicit Tk40SKBlechzuschnittEntkopplung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Blechzuschnitt"); }

    // Hands the sheet thickness to the base class, which is asked to set the height; a missing
    // sheet counts as thickness 0.
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Drawn from the values alone, also without a sheet.
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) override;
    // Needs a linked sheet, since the plates are drawn here with their thickness.
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    // Null while no sheet is linked; the callers in this class test for that before they read the
    // thickness.
    tdb40::TBauBlechzuschnitt* Blechzuschnitt() const { return FSVBlechzuschnittLink->TypedObject(); }
    QString BlechzuschnittName() const;
    void SetBlechzuschnittName(const QString& AName);
    void RTTI_Lookup_BlechzuschnittName(QStringList& AList);

    tdb40::TSVBauBlechzuschnittEnum* SVBlechzuschnittEnum() const { return FSVBlechzuschnittEnum; }
    tdb40::TSVBauBlechzuschnittLink* SVBlechzuschnittLink() const { return FSVBlechzuschnittLink; }
    nlib::TNLSVDouble* SVLaenge() const { return FSVLaenge; }
    nlib::TNLSVDouble* SVBreite() const { return FSVBreite; }
    nlib::TNLSVDouble* SVEckRadius() const { return FSVEckRadius; }
    nlib::TNLSVDouble* SVBohrungDurchm() const { return FSVBohrungDurchm; }
    nlib::TNLSVDouble* SVBohrungAbstand() const { return FSVBohrungAbstand; }

private:
    void ValidateBlechzuschnittEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBlechzuschnittLink(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVBauBlechzuschnittEnum* FSVBlechzuschnittEnum;
    tdb40::TSVBauBlechzuschnittLink* FSVBlechzuschnittLink;
    // Length and width are full sizes; the drawing code halves them to work from the centre.
    nlib::TNLSVDouble* FSVLaenge;
    nlib::TNLSVDouble* FSVBreite;
    nlib::TNLSVDouble* FSVEckRadius;
    nlib::TNLSVDouble* FSVBohrungDurchm;
    // Distance from each edge to the hole centres, the same in both directions, so it should stay
    // below half the shorter side.
    nlib::TNLSVDouble* FSVBohrungAbstand;
};

void RegisterTypesOfTk40SKBlechzuschnittEntkopplung();

} // namespace k40
