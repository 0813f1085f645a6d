#pragma once

#include "k40/intf/Ik40RundrohrStuAnschluss.h"
#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <QStringList>

namespace nlib {
class TNLActionSuperValue;
class TNLSVAction;
template<class T>
class TNLLinkSuperValueT;
class TNLSVInteger;
class TOCC_Assembly;
} // namespace nlib

namespace tdb40 {
class TBauCustomRohr;
class TSVRundrohrAnschlussTyp;
class TSVRundrohrAnschlussTypEnum;
} // namespace tdb40

// The connection segments: the first segment of every nozzle, joining the chamber, and its
// kinds by chamber and wall. The kinds' own rules (bores, sleeves, tubes) come with them.

namespace k40 {

class Tk40CalcZwischenrohr;
class Tk40Huelse;
class Tk40SVHuelseList;

/// The connection of a nozzle to its chamber (slot 0): the piece of nozzle tube that joins
/// the chamber, with the bore in the chamber wall and the sleeves through the chambers the
/// nozzle passes. Its end A is the nozzle's absolute placement; the tube reaches the offset
/// back from there towards the chamber. The kinds choose the bore and the sleeves.
class Tk40StuAnschluss : public Tk40StutzenSegment, public virtual Ik40StuAnschluss {
    NL_OBJECT(Tk40StuAnschluss, Tk40StutzenSegment)
public:
    explicit Tk40StuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    QString GetShortName() const override;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Anschluss; }

    /// The offset the drawings and cut-outs use: the value of SVOffset here.
    virtual double GetOffset() const;
    virtual void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateUeberstand(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAnschlussLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateStutzenInnenDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAufsatzDurchm(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBohrungWandst(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHuelseList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateHuelseCount(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The bore's cutter in the chamber's body, for the connection chamber of that index only
    /// and only for a bore wider than 0.001 mm; the overlap is the chamber's inner radius.
    virtual void AddKammerSubtrahendAnschluss(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex);
    /// The sleeves' cut-outs in the chamber of that index.
    virtual void AddKammerSubtrahendDurchf(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex);
    bool IterateBohrung(const Tk40BohrungMethod& AMethode) override;
    /// As IterateBohrung, but false as soon as the bore value, the sleeve list or a sleeve's
    /// bore value is not valid.
    virtual bool IterateValidBohrung(const Tk40BohrungMethod& AMethode);

    /// The nozzle's absolute placement.
    void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// End A moved by the length beyond the offset along its local Z.
    void ValidateMatrixB(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSattelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSattelFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The water in the bore minus what the sleeves take out of their chambers.
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The nozzle's cross-section and both circles of every sleeve, taken from the surface.
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// The bore seen from the side (moved back by the offset) and every sleeve.
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    /// From above the nozzle group lies at the depth of end A.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AData) override;
    /// The sleeves in an assembly "Hülsen".
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;

    /// The sleeves' articles.
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

    /// Sets 0; false while the sleeve list is not valid; true with 0 beyond the sleeves;
    /// otherwise the diameter of the sleeve at that place (false while it is not valid).
    bool ValidGetHuelseDurchm(int32_t AKammerIndex, double& ADurchm) const;
    /// The largest sleeve diameter, 0 without sleeves.
    bool ValidGetHuelseMaxDurchm(double& ADurchm) const;

    nlib::TNLSVDouble* GetSVOffset() const override { return FSVOffset; }
    nlib::TNLSVDouble* GetSVUeberstand() const override { return FSVUeberstand; }
    nlib::TNLSVDouble* GetSVAnschlussLaenge() const override { return FSVAnschlussLaenge; }
    nlib::TNLSVDouble* GetSVStutzenDurchm() const override { return FSVStutzenDurchm; }
    nlib::TNLSVDouble* GetSVStutzenWandst() const override { return FSVStutzenWandst; }
    nlib::TNLSVDouble* GetSVStutzenInnenDurchm() const override { return FSVStutzenInnenDurchm; }
    nlib::TNLSVDouble* GetSVBohrungWandst() const override { return FSVBohrungWandst; }
    nlib::TNLSVDouble* GetSVAufsatzDurchm() const override { return FSVAufsatzDurchm; }
    nlib::TNLActionSuperValue* GetSVBohrung1() const override { return FSVBohrung1; }
    Tk40Bohrung* GetBohrung1() const override;

    nlib::TNLSVDouble* SVOffset() const { return FSVOffset; }
    nlib::TNLSVDouble* SVUeberstand() const { return FSVUeberstand; }
    nlib::TNLSVDouble* SVAnschlussLaenge() const { return FSVAnschlussLaenge; }
    nlib::TNLSVDouble* SVStutzenDurchm() const { return FSVStutzenDurchm; }
    nlib::TNLSVDouble* SVStutzenWandst() const { return FSVStutzenWandst; }
    nlib::TNLSVDouble* SVStutzenInnenDurchm() const { return FSVStutzenInnenDurchm; }
    nlib::TNLSVDouble* SVAufsatzDurchm() const { return FSVAufsatzDurchm; }
    nlib::TNLSVDouble* SVBohrungWandst() const { return FSVBohrungWandst; }
    nlib::TNLActionSuperValue* SVBohrung1() const { return FSVBohrung1; }
    Tk40SVHuelseList* SVHuelseList() const { return FSVHuelseList; }
    nlib::TNLSVInteger* SVHuelseCount() const { return FSVHuelseCount; }
    Tk40Bohrung* Bohrung1() const { return GetBohrung1(); }
    int32_t HuelseCount() const;
    Tk40Huelse* Huelse(int32_t AIndex) const;

protected:
    /// The square bore rule: a bore of the class (set-on, double-chamber set-on or through) in
    /// the connection or the set-on chamber, none without chamber; false while an input waits.
    bool MakeVierkantBohrung(nlib::TNLSuperValue* ASender, const nlib::TypeInfo& AClass, bool AAufsatz);
    /// The end cap's wall thickness of the nozzle's chamber end; false while it waits.
    bool StirnBohrungWandst(nlib::TNLSuperValue* ASender);
    /// The sleeves for the chambers the nozzle passes on its face: from the top down to its
    /// chamber, from the bottom up to it; none on other sides (the list stays). Only chambers
    /// whose section chamber reaches the nozzle's X get one when asked.
    bool MakeHuelseList(nlib::TNLSuperValue* ASender, bool& AValid, Tk40Huelse* (*AMake)(int32_t AKammerIndex), bool AReachX);
    /// Sets the calculation into the value (which runs it) unless the segment is outside a product.
    static void SetCalc(nlib::TNLActionSuperValue* AValue, nlib::TNLSVAction* ACalc);

private:
    void BohrungStep(Tk40Bohrung* ABohrung, bool& AAbort);

    nlib::TNLSVDouble* FSVOffset;
    nlib::TNLSVDouble* FSVUeberstand;
    nlib::TNLSVDouble* FSVAnschlussLaenge;
    nlib::TNLSVDouble* FSVStutzenDurchm;
    nlib::TNLSVDouble* FSVStutzenWandst;
    nlib::TNLSVDouble* FSVStutzenInnenDurchm;
    nlib::TNLSVDouble* FSVAufsatzDurchm;
    nlib::TNLSVDouble* FSVBohrungWandst;
    nlib::TNLActionSuperValue* FSVBohrung1;
    Tk40SVHuelseList* FSVHuelseList;
    nlib::TNLSVInteger* FSVHuelseCount;
    /// The abort flag of the running IterateValidBohrung.
    bool tmpAbort = false;
    const Tk40BohrungMethod* tmpMethode = nullptr;
};

class Tk40RundrohrStuAnschluss : public Tk40StuAnschluss, public Ik40RundrohrStuAnschluss {
    NL_OBJECT(Tk40RundrohrStuAnschluss, Tk40StuAnschluss)
public:
    explicit Tk40RundrohrStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    void ValidateSattelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSattelFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateRundrohrAnschlussTypEnum(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateRundrohrAnschlussTyp(nlib::TNLSuperValue* ASender, bool& AValid);

    tdb40::TSVRundrohrAnschlussTyp* GetSVRundrohrAnschlussTyp() const override { return FSVRundrohrAnschlussTyp; }
    tdb40::TSVRundrohrAnschlussTypEnum* SVRundrohrAnschlussTypEnum() const { return FSVRundrohrAnschlussTypEnum; }
    tdb40::TSVRundrohrAnschlussTyp* SVRundrohrAnschlussTyp() const { return FSVRundrohrAnschlussTyp; }

    /// The display text of the kind; writing a text of the choice list sets that kind, an
    /// empty text returns to the database's kind.
    QString RundrohrAnschlTypText() const;
    void SetRundrohrAnschlTypText(const QString& AText);
    void RTTI_Lookup_RundrohrAnschlTypText(QStringList& AList);
    /// The text's default state is the kind's automatic mode.
    void RTTI_ValueState_RundrohrAnschlTypText(nlib::TNLValueStateRec& AValueState);

protected:
    /// The round-tube bore rule: the bore class of the kind in the connection chamber.
    bool MakeRundrohrBohrung(nlib::TNLSuperValue* ASender);

private:
    tdb40::TSVRundrohrAnschlussTypEnum* FSVRundrohrAnschlussTypEnum;
    tdb40::TSVRundrohrAnschlussTyp* FSVRundrohrAnschlussTyp;
};

/// The connection on the shell of a round separator: a connection nozzle whose nozzle tube
/// passes through the vessel gets a saddled through-bore sized for the tube.
class Tk40HYSRundrohrStuAnschluss : public Tk40RundrohrStuAnschluss {
    NL_OBJECT(Tk40HYSRundrohrStuAnschluss, Tk40RundrohrStuAnschluss)
public:
    using Tk40RundrohrStuAnschluss::Tk40RundrohrStuAnschluss;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection of a round-tube TypQ distributor passing other chambers.
/// The nozzle tube starts at its own chamber, behind the sleeves, and is a catalogue tube cut
/// to the nozzle's target connection length (only above 5 mm).
class Tk40MultiRundrohrStuAnschluss : public Tk40RundrohrStuAnschluss {
    NL_OBJECT(Tk40MultiRundrohrStuAnschluss, Tk40RundrohrStuAnschluss)
public:
    explicit Tk40MultiRundrohrStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    nlib::TNLSVDouble* SVSollLaenge() const { return FSVSollLaenge; }
    nlib::TNLActionSuperValue* SVCalcRohr() const { return FSVCalcRohr; }
    nlib::TNLSVDouble* SVRohrLaenge() const { return FSVRohrLaenge; }

    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateHuelseList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAufsatzDurchm(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    void ValidateSollLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateCalcRohr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateRohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLSVDouble* FSVSollLaenge;
    nlib::TNLActionSuperValue* FSVCalcRohr;
    nlib::TNLSVDouble* FSVRohrLaenge;
};

/// The connection on a flat wall of a square chamber.
class Tk40VierkantStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40VierkantStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
    /// A set-on bore in the connection chamber.
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection on a square separator.
class Tk40HYSVierkantStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40HYSVierkantStuAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;
    /// A through-bore sized for the nozzle tube when the tube passes through the vessel.
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection reaching the other chamber of a double chamber through an intermediate tube.
/// It owns two bores: the first in the partition plate (the tube stands on it when it is no
/// longer than the chamber, else passes it), the second in the outer wall of the chamber it
/// sits on. The tube is looked up for the chamber's height, on the upper chamber within the
/// definition's offsets.
class Tk40DoppelkammerStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStuAnschluss, Tk40VierkantStuAnschluss)
public:
    explicit Tk40DoppelkammerStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLActionSuperValue* SVCalcZwischenrohr() const { return FSVCalcZwischenrohr; }
    nlib::TNLActionSuperValue* SVBohrung2() const { return FSVBohrung2; }
    nlib::TNLSVDouble* SVIstZwischenrohrLaenge() const { return FSVIstZwischenrohrLaenge; }
    Tk40Bohrung* Bohrung2() const;
    /// False while the action value is not valid; the action when it is an intermediate tube.
    bool ValidGetCalcZwischenrohr(Tk40CalcZwischenrohr*& ACalcZwischenrohr) const;

    /// The depth of the partition plate below end A: the set-on chamber's height less the
    /// plate; 0 without chamber.
    double GetOffset() const override;
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrungWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateBohrung2(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void AddKammerSubtrahendAnschluss(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex) override;
    bool IterateBohrung(const Tk40BohrungMethod& AMethode) override;
    bool IterateValidBohrung(const Tk40BohrungMethod& AMethode) override;

private:
    void ValidateCalcZwischenrohr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateIstZwischenrohrLaenge(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLActionSuperValue* FSVCalcZwischenrohr;
    nlib::TNLActionSuperValue* FSVBohrung2;
    nlib::TNLSVDouble* FSVIstZwischenrohrLaenge;
};

/// The connection of a square TypQ distributor passing other chambers.
/// The nozzle tube starts at its own chamber behind a square sleeve for every chamber passed.
class Tk40MultikammerStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40MultikammerStuAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;

    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// 10 mm.
    void ValidateUeberstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateHuelseList(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// Base of the connections of automatic nozzles.
class Tk40AutoStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40AutoStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
};

/// The connection of an automatic nozzle on a flat wall.
class Tk40VierkantAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40VierkantAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
    /// A set-on bore in the chamber the nozzle sits on.
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection of a LUNOX nozzle of fixed connection diameter.
class Tk40LunoxAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40LunoxAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
    /// The double chamber's outer set-on bore in the chamber the nozzle sits on.
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection of an automatic nozzle reaching the other chamber of a double chamber.
/// It feeds the tube its definition names through the chamber it sits on.
class Tk40DoppelkammerAutoStuAnschluss : public Tk40VierkantAutoStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerAutoStuAnschluss, Tk40VierkantAutoStuAnschluss)
public:
    explicit Tk40DoppelkammerAutoStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* SVBauRohrLink() const { return FSVBauRohrLink; }
    nlib::TNLActionSuperValue* SVBohrung2() const { return FSVBohrung2; }
    Tk40Bohrung* Bohrung2() const;

    /// As the connection of a double chamber.
    double GetOffset() const override;
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrungWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
    virtual void ValidateBohrung2(nlib::TNLSuperValue* ASender, bool& AValid);
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;
    void AddKammerSubtrahendAnschluss(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex) override;
    bool IterateBohrung(const Tk40BohrungMethod& AMethode) override;
    bool IterateValidBohrung(const Tk40BohrungMethod& AMethode) override;

private:
    void ValidateBauRohrLink(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* FSVBauRohrLink;
    nlib::TNLActionSuperValue* FSVBohrung2;
};

/// The connection of an automatic nozzle of a TypQ boiler distributor passing other chambers.
/// It feeds the tube its definition names through the chambers it passes, each with the
/// definition's sleeve.
class Tk40MultikammerAutoStuAnschluss : public Tk40VierkantAutoStuAnschluss {
    NL_OBJECT(Tk40MultikammerAutoStuAnschluss, Tk40VierkantAutoStuAnschluss)
public:
    explicit Tk40MultikammerAutoStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    int32_t GetCount() const override;
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* SVBauDurchfLink() const { return FSVBauDurchfLink; }
    nlib::TNLSVDouble* SVDurchfLaenge() const { return FSVDurchfLaenge; }

    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateHuelseList(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AData) override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override;

private:
    void ValidateBauDurchfLink(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateDurchfLaenge(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLLinkSuperValueT<tdb40::TBauCustomRohr>* FSVBauDurchfLink;
    nlib::TNLSVDouble* FSVDurchfLaenge;
};

/// The connection on an end face.
/// The end plate is bored like a square wall, through the end cap's thickness.
class Tk40StirnStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40StirnStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
    void ValidateBohrungWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection on the end face of a round-tube chamber.
/// In direct mode the nozzle sits in the tube end itself: the segment has no length and its
/// offset is what the nozzle's height falls short of its absolute minimum. A reducer action of
/// earlier models is kept only to be read.
class Tk40RundrohrStirnStuAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40RundrohrStirnStuAnschluss, Tk40StirnStuAnschluss)
public:
    explicit Tk40RundrohrStirnStuAnschluss(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLActionSuperValue* SVCalcReduzierungObsolet() const { return FSVCalcReduzierungObsolet; }

    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateMatrixB(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    nlib::TNLActionSuperValue* FSVCalcReduzierungObsolet;
};

/// The connection of a round separator's drain on its end face.
class Tk40HYSRundrohrStirnStuAnschluss : public Tk40RundrohrStirnStuAnschluss {
    NL_OBJECT(Tk40HYSRundrohrStirnStuAnschluss, Tk40RundrohrStirnStuAnschluss)
public:
    using Tk40RundrohrStirnStuAnschluss::Tk40RundrohrStirnStuAnschluss;
    /// The cutter with half the wall as overlap, whatever chamber asks.
    void AddKammerSubtrahendAnschluss(nlib::TOCC_Assembly* AParent, int32_t AKammerIndex) override;
};

/// The connection on the end face of a square chamber.
class Tk40VierkantStirnStuAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40VierkantStirnStuAnschluss, Tk40StirnStuAnschluss)
public:
    using Tk40StirnStuAnschluss::Tk40StirnStuAnschluss;
};

/// The connection on the end face of a double chamber.
class Tk40DoppelkammerStirnStuAnschluss : public Tk40VierkantStirnStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStirnStuAnschluss, Tk40VierkantStirnStuAnschluss)
public:
    using Tk40VierkantStirnStuAnschluss::Tk40VierkantStirnStuAnschluss;
};

/// The connection on the end face of a TypQ chamber.
class Tk40MultikammerStirnStuAnschluss : public Tk40VierkantStirnStuAnschluss {
    NL_OBJECT(Tk40MultikammerStirnStuAnschluss, Tk40VierkantStirnStuAnschluss)
public:
    using Tk40VierkantStirnStuAnschluss::Tk40VierkantStirnStuAnschluss;
};

/// The connection of an automatic nozzle on an end face.
/// Bored as the end face of a planned nozzle.
class Tk40StirnAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40StirnAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
    void ValidateBohrungWandst(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateBohrung1(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection of an automatic nozzle on a square end face.
class Tk40VierkantStirnAutoStuAnschluss : public Tk40StirnAutoStuAnschluss {
    NL_OBJECT(Tk40VierkantStirnAutoStuAnschluss, Tk40StirnAutoStuAnschluss)
public:
    using Tk40StirnAutoStuAnschluss::Tk40StirnAutoStuAnschluss;
};

/// The connection of an automatic nozzle on a double chamber's end face.
class Tk40DoppelkammerStirnAutoStuAnschluss : public Tk40VierkantStirnAutoStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStirnAutoStuAnschluss, Tk40VierkantStirnAutoStuAnschluss)
public:
    using Tk40VierkantStirnAutoStuAnschluss::Tk40VierkantStirnAutoStuAnschluss;
    /// Keeps the offset it holds; this kind never computes one.
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection of an automatic nozzle on a TypQ end face.
class Tk40MultikammerStirnAutoStuAnschluss : public Tk40VierkantStirnAutoStuAnschluss {
    NL_OBJECT(Tk40MultikammerStirnAutoStuAnschluss, Tk40VierkantStirnAutoStuAnschluss)
public:
    using Tk40VierkantStirnAutoStuAnschluss::Tk40VierkantStirnAutoStuAnschluss;
};

/// The connection of a separator's standing foot on its bottom head.
class Tk40HYSStandfussAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40HYSStandfussAnschluss, Tk40StirnStuAnschluss)
public:
    using Tk40StirnStuAnschluss::Tk40StirnStuAnschluss;
    /// Where a tube of the dimension's diameter, centred, meets the dished bottom head: the
    /// head's width less the mean height of the meeting line; 0 when it does not meet it.
    /// Error 111 without head part.
    void ValidateOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

using TSVStuAnschluss = nlib::TNLObjectSuperValueT<Tk40StuAnschluss>;

void RegisterTypesOfTk40StuAnschluss();

} // namespace k40
