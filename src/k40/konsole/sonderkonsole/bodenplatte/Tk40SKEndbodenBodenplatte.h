/*
 * Declares a foot plate variant whose part is an end cap held in a link value. Endboden() asks the
 * link at each call instead of keeping its own pointer to the part, so code that goes through it
 * sees the current choice. The overrides fill the hooks of Tk40SKBodenplatte for height, drawings,
 * article data and the 3D model. The validators stay private, while outside code reaches the
 * values themselves through the SV accessors.
 */
#pragma once

#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"

#include <QStringList>

namespace nlib {
// The forward declaration is enough because this header only stores and returns the pointer; code
// that reads the value has to include its full type.
class TNLSVBoolean;
}

namespace k40 {

/// An end-cap plate as the foot, with an optional middle hole and none, two or four fixing
/// holes around its centre.
class Tk40SKEndbodenBodenplatte : public Tk40SKBodenplatte {
    NL_OBJECT(Tk40SKEndbodenBodenplatte, Tk40SKBodenplatte)
public:
    explicit Tk40SKEndbodenBodenplatte(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Endboden"); }

    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData) override;
    void MakeGraphic2DDetail(tdb40::Tk40GraphicData2D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    // Can be null while no end cap is linked, so check the result before reading sizes from it.
    tdb40::TBauEndboden* Endboden() const { return FSVEndbodenLink->TypedObject(); }
    QString EndbodenName() const;
    void SetEndbodenName(const QString& AName);
    void RTTI_Lookup_EndbodenName(QStringList& AList);

    tdb40::TSVBauEndbodenEnum* SVEndbodenEnum() const { return FSVEndbodenEnum; }
    tdb40::TSVBauEndbodenLink* SVEndbodenLink() const { return FSVEndbodenLink; }
    nlib::TNLSVBoolean* SVEndbodenDrehen() const { return FSVEndbodenDrehen; }
    nlib::TNLSVDouble* SVMittelBohrungDurchm() const { return FSVMittelBohrungDurchm; }
    Tk40SVSKBohrungAnzahlTyp* SVBohrungAnzahlTyp() const { return FSVBohrungAnzahlTyp; }
    nlib::TNLSVDouble* SVBohrungDurchm() const { return FSVBohrungDurchm; }
    nlib::TNLSVDouble* SVBohrungAbstandLaengs() const { return FSVBohrungAbstandLaengs; }
    nlib::TNLSVDouble* SVBohrungAbstandQuer() const { return FSVBohrungAbstandQuer; }

private:
    void ValidateEndbodenEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateEndbodenLink(nlib::TNLSuperValue* ASender, bool& AValid);
    TSKBohrbild Bohrbild() const;

    // These raw pointers have no initialisers here, so the constructor has to set each one before
    // an accessor such as Endboden() goes through it.
    tdb40::TSVBauEndbodenEnum* FSVEndbodenEnum;
    tdb40::TSVBauEndbodenLink* FSVEndbodenLink;
    nlib::TNLSVBoolean* FSVEndbodenDrehen;
    nlib::TNLSVDouble* FSVMittelBohrungDurchm;
    Tk40SVSKBohrungAnzahlTyp* FSVBohrungAnzahlTyp;
    nlib::TNLSVDouble* FSVBohrungDurchm;
    nlib::TNLSVDouble* FSVBohrungAbstandLaengs;
    nlib::TNLSVDouble* FSVBohrungAbstandQuer;
};

void RegisterTypesOfTk40SKEndbodenBodenplatte();

} // namespace k40
