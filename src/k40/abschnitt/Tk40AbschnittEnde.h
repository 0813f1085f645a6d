#pragma once

#include "k40/intf/Ik40AbschnittEnde.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLSVDouble;
class TNLSuperValue;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
class Tk40SVPosition3D;
} // namespace tdb40

namespace k40 {

class Ik40Stutzen;

/// The boundary of a section at one of its two sides: how far the outermost nozzle of a row
/// stands from it, how far insulation and cladding are set back there, and where the outermost
/// nozzle on its end face ends. The kinds of end follow the link on that side; every end knows
/// the side it stands on.
class Tk40AbschnittEnde : public nlib::TNLCustomNode, public Ik40AbschnittEnde {
    NL_OBJECT(Tk40AbschnittEnde, nlib::TNLCustomNode)
public:
    explicit Tk40AbschnittEnde(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }

    nlib::TNLSVDouble* GetSVStuAbstand() const override { return FSVStuAbstand; }
    nlib::TNLSVDouble* GetSVDefaultStuAbstand() const override { return FSVDefaultStuAbstand; }
    nlib::TNLSVDouble* GetSVIsoOffset() const override { return FSVIsoOffset; }
    nlib::TNLSVDouble* GetSVMFIsoBlechOffset() const override { return FSVMFIsoBlechOffset; }
    tdb40::Tk40SVPosition3D* GetSVPrimaryOutsideStuPos() const override { return FSVPrimaryOutsideStuPos; }
    tdb40::Tk40SVPosition3D* GetSVSecondaryOutsideStuPos() const override { return FSVSecondaryOutsideStuPos; }
    bool ValidGetFirstStutzenIntf(Ik40Stutzen*& AStutzen) override;
    bool ValidGetFirstStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;

    /// In a distributor the definition's end distance of this side; 0 elsewhere and while the
    /// distributor links no definition.
    virtual void ValidateDefaultStuAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The default, or the user's distance, never below 0.
    virtual void ValidateStuAbstand(nlib::TNLSuperValue* ASender, bool& AValid);
    /// As it stands.
    virtual void ValidateIsoOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The insulation offset.
    virtual void ValidateMFIsoBlechOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The default position: no nozzle on the end face.
    virtual void ValidatePrimaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateSecondaryOutsideStuPos(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual double GetGraphicOffset() { return 0; }
    /// Nothing is drawn or built for an end.
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}

protected:
    /// The side's caption as the end names read it ("links", "rechts" ...).
    QString SeiteCaption() const;
    static void SetDouble(nlib::TNLSuperValue* ASender, bool& AValid, double AValue);
    /// The default position into the value being validated, valid.
    static void SetDefaultPosition(nlib::TNLSuperValue* ASender, bool& AValid);

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
    nlib::TNLSVDouble* FSVStuAbstand;
    nlib::TNLSVDouble* FSVDefaultStuAbstand;
    nlib::TNLSVDouble* FSVIsoOffset;
    nlib::TNLSVDouble* FSVMFIsoBlechOffset;
    tdb40::Tk40SVPosition3D* FSVPrimaryOutsideStuPos;
    tdb40::Tk40SVPosition3D* FSVSecondaryOutsideStuPos;
};

/// The value that holds a section's end object at one side. Whatever end class it is given,
/// the new object gets the value's side, so no end stands on the wrong side.
class TSVAbschnittEnde : public nlib::TNLObjectSuperValueT<Tk40AbschnittEnde> {
    NL_OBJECT(TSVAbschnittEnde, nlib::TNLObjectSuperValueT<Tk40AbschnittEnde>)
public:
    using nlib::TNLObjectSuperValueT<Tk40AbschnittEnde>::TNLObjectSuperValueT;

    nlib::TNLSide GetSeite() const { return FSeite; }
    void SetSeite(nlib::TNLSide ASeite) { FSeite = ASeite; }

    void SetObjectClass(const nlib::TypeInfo* objectClass) override;

private:
    nlib::TNLSide FSeite = nlib::TNLSide::Left;
};

void RegisterTypesOfTk40AbschnittEnde();

} // namespace k40
