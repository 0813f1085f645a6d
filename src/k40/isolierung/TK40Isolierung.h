#pragma once

#include "k40/intf/IK40Isolierung.h"
#include "nlib/core/TNLCustomNode.h"
#include "tdb40/types/K40Types.h"

#include <QStringList>

namespace nlib {
class TNLGraphicGroup;
struct TNLRect2d;
class TNLSVBoolean;
class TNLSVDouble;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TIsoDef;
class TSVIsolierungTyp;
class TSVIsolierungTypEnum;
class TTDB40MFIsoParam;
} // namespace tdb40

namespace k40 {

/// The insulation of a product: which insulation it gets (preset by the application type,
/// replaced with a question when the product no longer offers it), its definition, thickness
/// and mineral-fibre sheet values. Outside a product it keeps what it is given.
class TK40Isolierung : public nlib::TNLNode, public virtual IK40Isolierung {
    NL_OBJECT(TK40Isolierung, nlib::TNLNode)
public:
    explicit TK40Isolierung(nlib::TNLCustomNode* parent = nullptr);

    /// The definition's name; "ohne Isolierung" without one.
    QString GetName() override;

    virtual void ValidateIsolierungTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsolierungTyp(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateIsoDef(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDicke(nlib::TNLSuperValue* ASender, bool& AValid);
    /// Count 0, size 0, unit pieces, empty texts: false.
    bool GetAuTextArtikelData(int32_t AIndex, int32_t& AAnzahl, double& AGroesse,
                              tdb40::Tk40AuTxtMengenEinheit& AMengenEinheit, QString& ABezeichnung,
                              QString& AArtikelNr) override;

    /// The outline of the product in the front view (chamber length by total height) grown by
    /// the thickness, as one closed polygon in a block group whose data is the insulation:
    /// brush 32 for the mineral-fibre kinds, 31 for the others; none without insulation. The
    /// caller owns the group.
    nlib::TNLGraphicGroup* GetGraphic();
    /// The thickness measured at the next level (the level grows by one) across the right edge
    /// of the drawing's rectangle, 1 mm beyond the line it measures; none without insulation.
    nlib::TNLGraphicGroup* GetMeasure(const nlib::TNLRect2d& AGraphicRect, int32_t& ALevel);

    /// The caption of the choice holding the type; empty when the list lacks it.
    QString IsolierungTypName() const;
    /// A caption of the choices sets the type; any other text changes nothing.
    void SetIsolierungTypName(const QString& AName);
    void RTTI_Lookup_IsolierungTypName(QStringList& AItems) const;
    bool RTTI_Visible_SVMFIsoHalbSchalenZuschn() const;
    bool RTTI_Visible_SVMFIsoViertelSchalenZuschn() const;
    bool RTTI_Visible_SVMFIsoZuschnDrehen() const;

    tdb40::TSVIsolierungTypEnum* SVIsolierungTypEnum() const { return FSVIsolierungTypEnum; }
    tdb40::TSVIsolierungTyp* SVIsolierungTyp() const { return FSVIsolierungTyp; }
    nlib::TNLLinkSuperValueT<tdb40::TIsoDef>* SVIsoDef() const { return FSVIsoDef; }
    nlib::TNLSVBoolean* SVIsMF() const { return FSVIsMF; }
    nlib::TNLSVBoolean* SVIsPU() const { return FSVIsPU; }
    nlib::TNLSVBoolean* SVIsPUshade() const { return FSVIsPUshade; }
    nlib::TNLSVDouble* SVDicke() const { return FSVDicke; }
    nlib::TNLSVDouble* SVBreite() const { return FSVBreite; }
    nlib::TNLSVDouble* SVHoehe() const { return FSVHoehe; }
    nlib::TNLSVDouble* SVMFIsoHalbSchalenZuschn() const { return FSVMFIsoHalbSchalenZuschn; }
    nlib::TNLSVDouble* SVMFIsoViertelSchalenZuschn() const { return FSVMFIsoViertelSchalenZuschn; }
    nlib::TNLSVBoolean* SVMFIsoZuschnDrehen() const { return FSVMFIsoZuschnDrehen; }
    nlib::TNLSVDouble* SVMFIsoMaxLaenge() const { return FSVMFIsoMaxLaenge; }
    nlib::TNLSVDouble* SVMFIsoMinRohrAbst() const { return FSVMFIsoMinRohrAbst; }

    tdb40::TSVIsolierungTypEnum* GetSVIsolierungTypEnum() const override { return FSVIsolierungTypEnum; }
    tdb40::TSVIsolierungTyp* GetSVIsolierungTyp() const override { return FSVIsolierungTyp; }
    nlib::TNLLinkSuperValueT<tdb40::TIsoDef>* GetSVIsoDef() const override { return FSVIsoDef; }
    nlib::TNLSVBoolean* GetSVIsMF() const override { return FSVIsMF; }
    nlib::TNLSVBoolean* GetSVIsPU() const override { return FSVIsPU; }
    nlib::TNLSVBoolean* GetSVIsPUshade() const override { return FSVIsPUshade; }
    nlib::TNLSVDouble* GetSVDicke() const override { return FSVDicke; }
    nlib::TNLSVDouble* GetSVBreite() const override { return FSVBreite; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return FSVHoehe; }
    nlib::TNLSVDouble* GetSVMFIsoHalbSchalenZuschn() const override { return FSVMFIsoHalbSchalenZuschn; }
    nlib::TNLSVDouble* GetSVMFIsoViertelSchalenZuschn() const override { return FSVMFIsoViertelSchalenZuschn; }
    nlib::TNLSVBoolean* GetSVMFIsoZuschnDrehen() const override { return FSVMFIsoZuschnDrehen; }
    nlib::TNLSVDouble* GetSVMFIsoMaxLaenge() const override { return FSVMFIsoMaxLaenge; }
    nlib::TNLSVDouble* GetSVMFIsoMinRohrAbst() const override { return FSVMFIsoMinRohrAbst; }

protected:
    /// The MF parameters of the product's database; none without them.
    tdb40::TTDB40MFIsoParam* MFIsoParam() const;
    /// Whether the insulation sits in a product (its rules need one).
    bool HasProduct() const;

private:
    void ValidateIsMF(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsPU(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIsPUshade(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBreite(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateHoehe(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMFIsoHalbSchalenZuschn(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMFIsoViertelSchalenZuschn(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMFIsoZuschnDrehen(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMFIsoMaxLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateMFIsoMinRohrAbst(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVIsolierungTypEnum* FSVIsolierungTypEnum;
    tdb40::TSVIsolierungTyp* FSVIsolierungTyp;
    nlib::TNLLinkSuperValueT<tdb40::TIsoDef>* FSVIsoDef;
    nlib::TNLSVBoolean* FSVIsMF;
    nlib::TNLSVBoolean* FSVIsPU;
    nlib::TNLSVBoolean* FSVIsPUshade;
    nlib::TNLSVDouble* FSVDicke;
    nlib::TNLSVDouble* FSVBreite;
    nlib::TNLSVDouble* FSVHoehe;
    nlib::TNLSVDouble* FSVMFIsoHalbSchalenZuschn;
    nlib::TNLSVDouble* FSVMFIsoViertelSchalenZuschn;
    nlib::TNLSVBoolean* FSVMFIsoZuschnDrehen;
    nlib::TNLSVDouble* FSVMFIsoMaxLaenge;
    nlib::TNLSVDouble* FSVMFIsoMinRohrAbst;
};

void RegisterTypesOfTK40Isolierung();

} // namespace k40
