/*
 * Declares the flange variant of the decoupling, which replaces the base's height rule and its
 * empty drawing, article and 3-D hooks. A catalogue flange is chosen through an enum value and a
 * link value; the overrides reach it through VorschweissFlansch, while an editor can work with its
 * name instead.
 */
#pragma once

#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"

#include <QStringList>

namespace k40 {

/// Two welding-neck flanges of the round-tube column's dimension, sealing faces towards the
/// damping layer between them.
class Tk40SKFlanschEntkopplung : public Tk40SKEntkopplung {
    NL_OBJECT(Tk40SKFlanschEntkopplung, Tk40SKEntkopplung)
public:
    explicit Tk40SKFlanschEntkopplung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Flansch"); }

    // Runs through the event the base constructor binds, since that binding goes through the
    // virtual method.
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    // Null while no flange is linked, so callers test the result before using it.
    tdb40::TBauVorschweissFlansch* VorschweissFlansch() const { return FSVVorschweissFlanschLink->TypedObject(); }
    QString VorschweissFlanschName() const;
    // Changes the link, not the flange itself.
    void SetVorschweissFlanschName(const QString& AName);
    void RTTI_Lookup_VorschweissFlanschName(QStringList& AList);

    tdb40::TSVBauVorschweissFlanschEnum* SVVorschweissFlanschEnum() const { return FSVVorschweissFlanschEnum; }
    tdb40::TSVBauVorschweissFlanschLink* SVVorschweissFlanschLink() const { return FSVVorschweissFlanschLink; }

private:
    // Private, because these two are reached through the events bound in the constructor.
    void ValidateVorschweissFlanschEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVorschweissFlanschLink(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVBauVorschweissFlanschEnum* FSVVorschweissFlanschEnum;
    // Holds the one chosen flange; its validator depends on the enum above.
    tdb40::TSVBauVorschweissFlanschLink* FSVVorschweissFlanschLink;
};

void RegisterTypesOfTk40SKFlanschEntkopplung();

} // namespace k40
