/*
 * Declares the square and rectangular tube columns, whose selection needs one stage only: an enum
 * of tubes and a link to one of them. Beside these stands a turn flag, which the profile values
 * and the drawings both consult. The name accessors reach the same link by text.
 */
#pragma once

#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"

#include <QStringList>

namespace nlib {
// Only pointers to it occur here, so the declaration is enough; code that reads the flag needs the
// full header.
class TNLSVBoolean;
}

namespace k40 {

/// Columns of a square or rectangular tube of the material's profile list; turning the profile
/// turns it by 90 degrees about the column axis.
class Tk40SKVierkantrohrAusf : public Tk40SKAusfuehrung {
    NL_OBJECT(Tk40SKVierkantrohrAusf, Tk40SKAusfuehrung)
public:
    explicit Tk40SKVierkantrohrAusf(nlib::TNLCustomNode* parent = nullptr);

    QString GetName() override { return QStringLiteral("Sonderkonsole Vierkantrohr"); }

    // With the flag set, length and width change places; the wall thickness does not change.
    void ValidateProfilLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilBreite(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateProfilWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AData, double AHeight) override;
    double GetSchweissLaenge() override;
    /// The side of the square of the same cross-section, to whole millimetres.
    int32_t GetProfilDimWert() override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl, double AHoehe) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData, double AHeight) override;

    // Null as long as the link has no tube, so test the result before use.
    tdb40::TBauVierkantrohr* Vierkantrohr() const { return FSVVierkantrohrLink->TypedObject(); }
    QString VierkantrohrName() const;
    void SetVierkantrohrName(const QString& AName);
    void RTTI_Lookup_VierkantrohrName(QStringList& AList);

    tdb40::TSVBauVierkantrohrEnum* SVVierkantrohrEnum() const { return FSVVierkantrohrEnum; }
    tdb40::TSVBauVierkantrohrLink* SVVierkantrohrLink() const { return FSVVierkantrohrLink; }
    nlib::TNLSVBoolean* SVProfilDrehen() const { return FSVProfilDrehen; }

private:
    void ValidateVierkantrohrEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateVierkantrohrLink(nlib::TNLSuperValue* ASender, bool& AValid);
    // Shorthand for the flag's current value, read anew at each call.
    bool Gedreht() const;

    // Created with this node as their first argument; the class itself does not delete them.
    tdb40::TSVBauVierkantrohrEnum* FSVVierkantrohrEnum;
    tdb40::TSVBauVierkantrohrLink* FSVVierkantrohrLink;
    nlib::TNLSVBoolean* FSVProfilDrehen;
};

void RegisterTypesOfTk40SKVierkantrohrAusf();

} // namespace k40
