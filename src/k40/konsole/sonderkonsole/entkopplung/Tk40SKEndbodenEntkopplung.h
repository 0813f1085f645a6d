/*
 * Declares a decoupling of two end caps in which the cap fixes both outline and thickness, so the
 * user sets only the turn and the holes. The caps on offer depend on the console's profile and
 * material, which makes the list part of the validation chain: list, then link, then height.
 * Drawings, article data and model read the linked cap at each call.
 */
#pragma once

#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"

#include <QStringList>

namespace nlib {
// Only pointers to this type appear below, so the full definition is left to the code that reads
// the flag.
class TNLSVBoolean;
}

namespace k40 {

/// Two end-cap plates with four bolt holes at the chosen distance from the edges; the end caps
/// offered are those a little larger than the column profile.
class Tk40SKEndbodenEntkopplung : public Tk40SKEntkopplung {
    NL_OBJECT(Tk40SKEndbodenEntkopplung, Tk40SKEntkopplung)
public:
    explicit Tk40SKEndbodenEntkopplung(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Endboden"); }

    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    // Null until a cap is linked; sizes and graphics may be read only after a check.
    tdb40::TBauEndboden* Endboden() const { return FSVEndbodenLink->TypedObject(); }
    QString EndbodenName() const;
    void SetEndbodenName(const QString& AName);
    void RTTI_Lookup_EndbodenName(QStringList& AList);

    tdb40::TSVBauEndbodenEnum* SVEndbodenEnum() const { return FSVEndbodenEnum; }
    tdb40::TSVBauEndbodenLink* SVEndbodenLink() const { return FSVEndbodenLink; }
    nlib::TNLSVBoolean* SVEndbodenDrehen() const { return FSVEndbodenDrehen; }
    nlib::TNLSVDouble* SVBohrungDurchm() const { return FSVBohrungDurchm; }
    nlib::TNLSVDouble* SVBohrungAbstand() const { return FSVBohrungAbstand; }

private:
    void ValidateEndbodenEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    // Keeps the link in step with the list, but does not pick a substitute when the chosen cap
    // drops out of it.
    void ValidateEndbodenLink(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVBauEndbodenEnum* FSVEndbodenEnum;
    tdb40::TSVBauEndbodenLink* FSVEndbodenLink;
    // Turns the cap by 90 degrees about the column axis, so its height then lies across the front
    // view.
    nlib::TNLSVBoolean* FSVEndbodenDrehen;
    nlib::TNLSVDouble* FSVBohrungDurchm;
    // Measured from each edge of the cap to the hole centres, with one value for both directions.
    nlib::TNLSVDouble* FSVBohrungAbstand;
};

void RegisterTypesOfTk40SKEndbodenEntkopplung();

} // namespace k40
