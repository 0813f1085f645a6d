/*
 * Declares a column that consists of one socket, chosen in two stages: first the dimension, then a
 * part of that dimension. For both stages there is a list value and a link value, and the link
 * picks from the list. The overridden base validators read the chosen socket, while the largest
 * Wert and the round-tube values stay with the base class.
 */
#pragma once

#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QStringList>

namespace k40 {

/// A socket as the column: a thread dimension the product allows, then a socket or drain pipe
/// of that dimension. A socket has its own length: the column length does not change it.
class Tk40SKMuffeAusf : public Tk40SKAusfuehrung {
    NL_OBJECT(Tk40SKMuffeAusf, Tk40SKAusfuehrung)
public:
    explicit Tk40SKMuffeAusf(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Sonderkonsole Muffe"); }

    void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilBreite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    double GetSchweissLaenge() override;
    int32_t GetProfilDimWert() override;
    // AHoehe has no effect on the article, as the socket is not cut to length.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData, double AHeight) override;

    // Null as long as no socket is chosen, for example when no part fits the material and
    // dimension. Callers have to test the result.
    tdb40::TBauMuffe* Muffe() const { return FSVMuffeLink->TypedObject(); }
    QString DimName() const;
    void SetDimName(const QString& AName);
    void RTTI_Lookup_DimName(QStringList& AList);
    QString MuffeName() const;
    void SetMuffeName(const QString& AName);
    void RTTI_Lookup_MuffeName(QStringList& AList);

    tdb40::TSVDimensionEnum* SVDimensionEnum() const { return FSVDimensionEnum; }
    tdb40::TSVDimensionLink* SVDimensionLink() const { return FSVDimensionLink; }
    tdb40::TSVBauMuffeEnum* SVMuffeEnum() const { return FSVMuffeEnum; }
    tdb40::TSVBauMuffeLink* SVMuffeLink() const { return FSVMuffeLink; }
    /// The socket's length (mm).
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }

private:
    void ValidateDimensionEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDimensionLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMuffeEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMuffeLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);

    // The order follows the dependence: dimension list, dimension, socket list, socket, length.
    // The constructor creates the values in this order too.
    tdb40::TSVDimensionEnum* FSVDimensionEnum;
    tdb40::TSVDimensionLink* FSVDimensionLink;
    tdb40::TSVBauMuffeEnum* FSVMuffeEnum;
    tdb40::TSVBauMuffeLink* FSVMuffeLink;
    nlib::TNLSVDouble* FSVHoehe;
};

void RegisterTypesOfTk40SKMuffeAusf();

} // namespace k40
