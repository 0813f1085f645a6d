#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNodeSuperValueT.h"
#include "nlib/core/NLib5Types.h"

#include <cstdint>

namespace nlib {
class TNLActionSuperValue;
class TNLGraphicGroup;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TOCC_Assembly;
class Tk40GraphicData3D;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauCustomRohr;
class TCustomVerteilerDef;
class TDurchmesserHuelseDef;
class THuelseDef;
class THuelseDefGrp;
class TLaengeHuelseDef;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Kammer;
class Ik40Product;
class Ik40Stutzen;
class Ik40Verteiler;
class Tk40Bohrung;

/// A sleeve through which a nozzle passes a chamber it does not connect to: a piece of tube
/// welded through both walls of the crossed chamber and standing out by an overhang. It takes
/// its overhangs from the sleeve rules of the product definition (the drain rules for drains
/// and vents, by the test pressure against the rules' limit), owns the bores in both walls and
/// lies along the nozzle at the crossed chamber's wall. The kinds choose the part.
class Tk40Huelse : public nlib::TNLCustomNode {
    NL_OBJECT(Tk40Huelse, nlib::TNLCustomNode)
public:
    explicit Tk40Huelse(nlib::TNLCustomNode* parent = nullptr);
    Tk40Huelse(nlib::TNLCustomNode* parent, int32_t AKammerIndex);

    /// "Hülse Kammer %d" of the chamber's number (index + 1).
    QString GetName() override;

    /// The chamber the sleeve crosses.
    int32_t KammerIndex() const { return FKammerIndex; }
    void SetKammerIndex(int32_t AKammerIndex) { FKammerIndex = AKammerIndex; }

    nlib::TNLSVBoolean* SVTempData() const { return FSVTempData; }
    nlib::TNLSVDouble* SVSollLaenge() const { return FSVSollLaenge; }
    /// The overhang outside the crossed chamber.
    nlib::TNLSVDouble* SVOffset() const { return FSVOffset; }
    /// The height of the crossed chamber's wall on the nozzle's side.
    nlib::TNLSVDouble* SVAbsPosZ() const { return FSVAbsPosZ; }
    /// The same, from the face the nozzle sits on.
    nlib::TNLSVDouble* SVRelPosZ() const { return FSVRelPosZ; }
    nlib::TNLSVDouble* SVIstLaenge() const { return FSVIstLaenge; }
    /// Its outer diameter (mm).
    nlib::TNLSVDouble* SVDurchm() const { return FSVDurchm; }
    nlib::TNLSVDouble* SVWandst() const { return FSVWandst; }
    nlib::TNLActionSuperValue* SVBohrung1() const { return FSVBohrung1; }
    nlib::TNLActionSuperValue* SVBohrung2() const { return FSVBohrung2; }
    /// The bores in the wall on the nozzle's side and in the opposite wall, or none.
    Tk40Bohrung* Bohrung1() const;
    Tk40Bohrung* Bohrung2() const;

    // What the last validation of the rules found; none outside a product.
    Ik40Verteiler* TempVerteiler() const { return FTempVerteiler; }
    Ik40Kammer* TempKammer() const { return FTempKammer; }
    Ik40Stutzen* TempStutzen() const { return FTempStutzen; }
    tdb40::TCustomVerteilerDef* TempVerteilerDef() const { return FTempVerteilerDef; }
    tdb40::THuelseDefGrp* TempHuelseDefGrp() const { return FTempHuelseDefGrp; }
    tdb40::THuelseDef* TempHuelseDef() const { return FTempHuelseDef; }
    tdb40::TDurchmesserHuelseDef* TempDurchmesserHuelseDef() const { return FTempDurchmesserHuelseDef; }
    tdb40::TLaengeHuelseDef* TempLaengeHuelseDef() const { return FTempLaengeHuelseDef; }

    virtual void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The bores seen from the side, both with brush 24, the far one moved by the chamber's
    /// wall less its height.
    virtual nlib::TNLGraphicGroup* DoCreateGraphic(nlib::TNLSight ASight);
    /// Its part in the current assembly; nothing in the base.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) {}
    /// Both bores as cut-outs of the crossed chamber when it has that index: the near one
    /// lifted to the chamber's height plus the overlap and turned about X, the far one as it
    /// lies.
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex);
    /// Its articles; nothing in the base.
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) {}

    /// DoCreateGraphic, moved by the relative height in the front and back views.
    nlib::TNLGraphicGroup* CreateGraphic(nlib::TNLSight ASight, int32_t ABrushID);

protected:
    Ik40Product* Product() const;
    /// The chamber of the index in the product; false while it cannot be told.
    bool ValidGetKammer(Ik40Kammer*& AKammer) const;

private:
    void ValidateTempData(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateSollLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAbsPosZ(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRelPosZ(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateBohrung2(nlib::TNLSuperValue* ASender, bool& AValid);
    void MakeBohrung(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLActionSuperValue* AValue, bool AGegenseite);

    int32_t FKammerIndex = 0;
    nlib::TNLSVBoolean* FSVTempData;
    nlib::TNLSVDouble* FSVSollLaenge;
    nlib::TNLSVDouble* FSVOffset;
    nlib::TNLSVDouble* FSVAbsPosZ;
    nlib::TNLSVDouble* FSVRelPosZ;
    nlib::TNLSVDouble* FSVIstLaenge;
    nlib::TNLSVDouble* FSVDurchm;
    nlib::TNLSVDouble* FSVWandst;
    nlib::TNLActionSuperValue* FSVBohrung1;
    nlib::TNLActionSuperValue* FSVBohrung2;

    Ik40Verteiler* FTempVerteiler = nullptr;
    Ik40Kammer* FTempKammer = nullptr;
    Ik40Stutzen* FTempStutzen = nullptr;
    tdb40::TCustomVerteilerDef* FTempVerteilerDef = nullptr;
    tdb40::THuelseDefGrp* FTempHuelseDefGrp = nullptr;
    tdb40::THuelseDef* FTempHuelseDef = nullptr;
    tdb40::TDurchmesserHuelseDef* FTempDurchmesserHuelseDef = nullptr;
    tdb40::TLaengeHuelseDef* FTempLaengeHuelseDef = nullptr;
};

/// A sleeve whose part the sleeve calculation picks: the nozzle tube's diameter plus the
/// rules' allowance inside, at least the rules' smallest outer diameter, of the target length
/// within the rules' tolerance. Without rules the allowance, minimum and tolerance are 0.
class Tk40StandardHuelse : public Tk40Huelse {
    NL_OBJECT(Tk40StandardHuelse, Tk40Huelse)
public:
    explicit Tk40StandardHuelse(nlib::TNLCustomNode* parent = nullptr);
    Tk40StandardHuelse(nlib::TNLCustomNode* parent, int32_t AKammerIndex);

    nlib::TNLActionSuperValue* SVCalcHuelse() const { return FSVCalcHuelse; }

    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The bores and the part, the part moved by the overhang less the length in side views.
    nlib::TNLGraphicGroup* DoCreateGraphic(nlib::TNLSight ASight) override;
    /// The part, at the relative height less the length plus the overhang.
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    void Create();
    void ValidateCalcHuelse(nlib::TNLSuperValue* ASender, bool& AValid);
    void FromCalc(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* AValue, int AWhich);

    nlib::TNLActionSuperValue* FSVCalcHuelse;
};

/// The sleeve of a square TypQ connection.
class Tk40VierkantHuelse : public Tk40StandardHuelse {
    NL_OBJECT(Tk40VierkantHuelse, Tk40StandardHuelse)
public:
    using Tk40StandardHuelse::Tk40StandardHuelse;
};

/// The sleeve of a round-tube TypQ connection.
class Tk40RundrohrHuelse : public Tk40StandardHuelse {
    NL_OBJECT(Tk40RundrohrHuelse, Tk40StandardHuelse)
public:
    using Tk40StandardHuelse::Tk40StandardHuelse;
};

/// The sleeve of an automatic nozzle: the part its automatic-nozzle definition names, as long
/// as the chamber the nozzle sits on is high; it draws no bores.
class Tk40AutoStutzenHuelse : public Tk40Huelse {
    NL_OBJECT(Tk40AutoStutzenHuelse, Tk40Huelse)
public:
    explicit Tk40AutoStutzenHuelse(nlib::TNLCustomNode* parent = nullptr);
    Tk40AutoStutzenHuelse(nlib::TNLCustomNode* parent, int32_t AKammerIndex);

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* SVBauHuelseLink() const { return FSVBauHuelseLink; }

    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* DoCreateGraphic(nlib::TNLSight ASight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

private:
    void Create();
    void ValidateBauHuelseLink(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* FSVBauHuelseLink;
};

/// The list value of a connection's sleeves.
class Tk40SVHuelseList : public nlib::TNLListNodeSuperValueT<Tk40Huelse> {
    NL_OBJECT(Tk40SVHuelseList, nlib::TNLListNodeSuperValueT<Tk40Huelse>)
public:
    using nlib::TNLListNodeSuperValueT<Tk40Huelse>::TNLListNodeSuperValueT;
};

void RegisterTypesOfTk40Huelse();

} // namespace k40
