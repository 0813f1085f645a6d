#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "tdb40/types/K40Types.h"

#include <functional>

namespace nlib {
enum class TNLSide : uint8_t;
class TNLListNodeSuperValue;
class TNLSVInteger;
class TOCC_Assembly;
class Tk40GraphicData3D;
template<class T>
class TNLObjectSuperValueT;
} // namespace nlib

namespace tdb40 {
class Tk40SVAbschnVerknTyp;
} // namespace tdb40

namespace k40 {

class Ik40StutzenList;
class Tk40AbschnKammer;
class Ik40AbschnKammer;
class Ik40AbschnKammerList;
class Tk40AbschnKammerList;
class Tk40IsoAbschn;
class Tk40KonsoleAbschn;
class Tk40StutzenSummen;
class Tk40AutoStutzen;
class Tk40AbschnittEnde;
class Ik40AbschnittEnde;
class Tk40AutoStutzenList;
class Tk40ExtraStutzenList;
class Tk40StutzenList;
class TSVAbschnittEnde;
class TSVAutoStuClassList;

/// A section of the product: one straight stretch of its chambers between two links. It lies
/// at an odd index of the section list: the link on its left (side A) is the item before it,
/// the one on its right (side B) the item after it.
class Tk40Abschnitt : public Tk40AbschnittItem, public virtual Ik40Abschnitt {
    NL_OBJECT(Tk40Abschnitt, Tk40AbschnittItem)
public:
    explicit Tk40Abschnitt(nlib::TNLCustomNode* parent = nullptr);
    /// The nozzle lists take the classes the section's kind names for them.
    void AfterConstruction() override;

    /// Seven children: the left and right end, the section chambers, the insulation and the
    /// console part, the extra and the automatic nozzles; none where a part is absent.
    int32_t GetCount() const override { return 7; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    /// "Abschnitt " and the section's letter.
    QString GetName() override;
    /// The name and the length, with the angle of the left link when that is an angle link.
    QString GetCaption();

    /// The letter of the section: "A" for the first. The code after "[" would be the node
    /// path's separator, so from the 28th section on the letters skip it.
    QString GetNr() const override;
    nlib::TNLSVDouble* GetSVPosA() const override { return FSVPosA; }
    nlib::TNLSVDouble* GetSVPosB() const override { return FSVPosB; }
    nlib::TNLSVDouble* GetSVLaenge() const override { return FSVLaenge; }
    tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypA() const override { return FSVAbschnVerknTypA; }
    tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypB() const override { return FSVAbschnVerknTypB; }
    TSVAbschnittEnde* GetSVEndeLinks() const { return FSVEndeLinks; }
    TSVAbschnittEnde* GetSVEndeRechts() const { return FSVEndeRechts; }
    /// The end object at that side, or none.
    Tk40AbschnittEnde* GetEndeLinks() const;
    Tk40AbschnittEnde* GetEndeRechts() const;
    nlib::TNLListNodeSuperValue* GetSVExtraList() const override { return FSVExtraList; }
    TSVAutoStuClassList* GetSVAutoStuClassList() const { return FSVAutoStuClassList; }
    nlib::TNLListNodeSuperValue* GetSVAutoList() const override { return FSVAutoList; }
    nlib::TNLSVInteger* GetSVFirstExtraStuNr() const override { return FSVFirstExtraStuNr; }
    nlib::TNLSVInteger* GetSVLastExtraStuNr() const override { return FSVLastExtraStuNr; }
    nlib::TNLSVInteger* GetSVFirstAutoStuNr() const override { return FSVFirstAutoStuNr; }
    nlib::TNLSVInteger* GetSVLastAutoStuNr() const override { return FSVLastAutoStuNr; }
    nlib::TNLSVInteger* GetSVStutzenAnzahl() const override { return FSVStutzenAnzahl; }
    nlib::TNLObjectSuperValueT<Tk40StutzenSummen>* GetSVStutzenSummen() const { return FSVStutzenSummen; }
    nlib::TNLObjectSuperValueT<Tk40IsoAbschn>* GetSVIsoAbschn() const { return FSVIsoAbschn; }
    nlib::TNLObjectSuperValueT<Tk40KonsoleAbschn>* GetSVKonsoleAbschn() const { return FSVKonsoleAbschn; }
    nlib::TNLListNodeSuperValue* GetSVAbschnKammerList() const override { return FSVAbschnKammerList; }
    nlib::TNLSVBoolean* GetSVMitNaechstemAbschnFertigen() const override { return FSVMitNaechstemAbschnFertigen; }
    Tk40AbschnKammerList* GetAbschnKammerList() const;
    /// The totals, insulation and console objects; none where absent.
    Tk40StutzenSummen* GetStutzenSummen() const;
    Tk40IsoAbschn* GetIsoAbschn() const;
    Tk40KonsoleAbschn* GetKonsoleAbschn() const;
    /// The console part's count; 0 without a console part.
    int32_t GetKonsoleAnzahl() const override;
    Ik40StutzenList* GetExtraListIntf() const override;
    Ik40StutzenList* GetAutoListIntf() const override;
    /// The list of the value: the prepared one while it is being prepared.
    Tk40ExtraStutzenList* GetExtraList() const;
    Tk40AutoStutzenList* GetAutoList() const;

    /// The values of the item before (A) or after (B) the section; none when it is no item.
    nlib::TNLSVDouble* GetSVWinkelA() const override;
    nlib::TNLSVDouble* GetSVWinkelB() const override;
    nlib::TNLSVDouble* GetSVAbstandA() const override;
    nlib::TNLSVDouble* GetSVAbstandB() const override;
    /// The angle link's values before (A) or after (B) the section; none for another item.
    nlib::TNLSVDouble* GetSVWinkelOffsetA() const;
    nlib::TNLSVDouble* GetSVWinkelOffsetB() const;
    nlib::TNLSVDouble* GetSVSchnittWinkelA() const;
    nlib::TNLSVDouble* GetSVSchnittWinkelB() const;
    /// Left: the A form, Right: the B form, any other side none.
    nlib::TNLSVDouble* GetSVSchnittWinkel(nlib::TNLSide ASide) const override;
    nlib::TNLSVDouble* GetSVWinkelOffset(nlib::TNLSide ASide) const override;

    /// The sections two places before / after; none at the ends.
    Tk40Abschnitt* PrevAbschnitt() const;
    Tk40Abschnitt* NextAbschnitt() const;
    /// Item 1 / item count - 2 of the list; none below three items.
    Tk40Abschnitt* FirstAbschnitt() const;
    Tk40Abschnitt* LastAbschnitt() const;
    Ik40Abschnitt* PrevAbschnittIntf() const override { return PrevAbschnitt(); }
    Ik40Abschnitt* NextAbschnittIntf() const override { return NextAbschnitt(); }
    Ik40Abschnitt* FirstAbschnittIntf() const override { return FirstAbschnitt(); }
    Ik40Abschnitt* LastAbschnittIntf() const override { return LastAbschnitt(); }
    bool IsFirstAbschnitt() const override;
    bool IsLastAbschnitt() const override;
    /// (own index - 1) div 2.
    int32_t AbschnittIndex() const override;

    bool GetAbstandVisible() override { return true; }

    /// The enabled nozzles of the extra list, then (unless aborted) of the automatic list;
    /// true when the callback never set its abort flag.
    virtual bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    /// Records for the incremental passes that `AReader` reads the nozzle lists IterateStutzen
    /// walks (which nozzles stand in them): a nozzle inserted or deleted validates it again.
    /// Nothing waits for the lists; without incremental passes it does nothing.
    virtual void NoteStutzenListsRead(const nlib::TNLSuperValue* AReader) const;
    bool IterateExtraStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateAutoStutzen(const Tk40StutzenMethod& AMethod);
    /// False without a call while the list value is not valid.
    virtual bool IterateValidStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidExtraStutzen(const Tk40StutzenMethod& AMethod);
    bool IterateValidAutoStutzen(const Tk40StutzenMethod& AMethod);
    /// Every nozzle, enabled or not.
    bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    /// False without a call while the list value is not valid.
    bool IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    /// Each section chamber in order until the callback sets its flag.
    bool IterateAbschnKammer(const std::function<void(Tk40AbschnKammer*, bool&)>& AMethod);
    /// The bores of every enabled nozzle, extra before automatic; a nozzle answering false
    /// stops the whole iteration.
    bool IterateBohrung(const Tk40BohrungMethod& AMethod);
    bool IterateStutzenBohrung(const Tk40StutzenBohrungMethod& AMethod);
    /// IterateBohrung with each bore handed on as its interface.
    bool IterateBohrungIntf(const Tk40BohrungIntfMethod& AMethod) override;
    bool IterateStutzenBohrungIntf(const Tk40StutzenBohrungIntfMethod& AMethod) override;

    /// Left: the left end object, Right: the right one; false for another side or while the
    /// value is not valid.
    bool ValidGetAbschnittEnde(nlib::TNLSide ASide, Tk40AbschnittEnde*& AEnde) const;
    /// The section chambers; false while their value is not valid. An index outside the
    /// list raises the list's index error.
    bool ValidGetAbschnKammerList(Tk40AbschnKammerList*& AList) const;
    bool ValidGetAbschnKammer(int32_t AIndex, Tk40AbschnKammer*& AKammer) const;
    bool ValidGetFirstAbschnKammer(Tk40AbschnKammer*& AKammer) const;
    bool ValidGetLastAbschnKammer(Tk40AbschnKammer*& AKammer) const;
    bool IterateAbschnKammerIntf(const std::function<void(Ik40AbschnKammer*, bool&)>& AMethod) override;
    bool ValidGetAbschnittEndeIntf(nlib::TNLSide ASide, Ik40AbschnittEnde*& AEnde) const override;
    bool ValidGetAbschnKammerListIntf(Ik40AbschnKammerList*& AList) const override;
    bool ValidGetAbschnKammerIntf(int32_t AIndex, Ik40AbschnKammer*& AKammer) const override;
    bool ValidGetFirstAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const override;
    bool ValidGetLastAbschnKammerIntf(Ik40AbschnKammer*& AKammer) const override;
    /// The first nozzle on the side (and of the chamber; -1 any) among the automatic nozzles,
    /// else among the extra nozzles; false while what decides it is not valid.
    bool ValidGetFirstStutzen(nlib::TNLSide ASide, int32_t AKammerIndex, Tk40Stutzen*& AStutzen) const;
    bool ValidGetFirstStutzen(nlib::TNLSide ASide, Tk40Stutzen*& AStutzen) const;
    bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, int32_t AKammerIndex, Ik40Stutzen*& AStutzen) override;
    bool ValidGetFirstStutzenIntf(nlib::TNLSide ASide, Ik40Stutzen*& AStutzen) override;
    bool ValidGetExtraListIntf(Ik40StutzenList*& AList) override;
    bool ValidGetAutoListIntf(Ik40StutzenList*& AList) override;

    /// The nozzle counts of the extra and automatic lists, as the modes ask.
    virtual int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes);
    /// The valve counts of the extra and automatic lists, as the modes ask.
    virtual int32_t GetArmaturCount(tdb40::Tk40StutzenListModes AModes);
    /// The nozzle class a kind of section makes for a list mode; none here.
    virtual bool GetStutzenClass(tdb40::Tk40StutzenListMode AMode, const nlib::TypeInfo*& AClass) const;
    /// The list class of a list mode: the extra and automatic lists; none for the others.
    virtual const nlib::TypeInfo* GetStutzenListClass(tdb40::Tk40StutzenListMode AMode) const;

    /// Valid as they stand: the derived sections fill them.
    virtual void ValidateExtraList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateAutoStuClassList(nlib::TNLSuperValue* ASender, bool& AValid);
    /// One automatic nozzle per pair of the class list, in its order; nozzles already there
    /// keep their identity.
    virtual void ValidateAutoList(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateFirstExtraStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The number of items of the extra list.
    virtual void ValidateStutzenAnzahl(nlib::TNLSuperValue* ASender, bool& AValid);
    /// In automatic mode: true unless a section chamber's default says otherwise.
    virtual void ValidateMitNaechstemAbschnFertigen(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The section chambers' and the enabled nozzles' clear volumes / outer surfaces.
    void ValidateLichtesVolumen(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAussenFlaeche(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// No insulation or console part here: the kinds of section choose them.
    virtual void ValidateIsoAbschn(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateKonsoleAbschn(nlib::TNLSuperValue* ASender, bool& AValid);

    /// The item's view, then insulation, consoles, section chambers, nozzles and ends.
    void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The length (tag 1) and, at the first section, the width (tag 3) of the chambers.
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic2DUnder(tdb40::Tk40GraphicData2D& AGraphicData) override {}
    /// The length (tag 1) and, at the first section, the height (tag 3) of the chambers.
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData) override;
    /// The parts of the section, then its nozzles in an assembly "Stutzen" per side.
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;
    /// The nozzles of the side and chamber (-1 any), extra before automatic.
    virtual void MakeStutzenGraphic3D(nlib::Tk40GraphicData3D& AGraphicData, nlib::TNLSide ASide, int32_t AKammerIndex) override;
    /// The cut-outs of the nozzles for the chamber and sides.
    virtual void AddKammerSubtrahend(nlib::TOCC_Assembly* AAssembly, nlib::TNLSides ASides, int32_t AKammerIndex) override;

    /// 0: the derived sections compute their length.
    virtual void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
    /// No end object here: the kinds of section choose their ends.
    virtual void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid);
    virtual void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The section's distance is its length, and the next item starts that far along X.
    void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateDrehpunktDX(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    void ValidatePosA(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidatePosB(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAbschnVerknTypA(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateAbschnVerknTypB(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The kind of the link next to the section; the value stays invalid when that item is
    /// no link (a list breaking the alternation).
    static void ValidateVerknTypOf(nlib::TNLSuperValue* ASender, bool& AValid, Tk40AbschnittItem* AItem);
    void ValidateLastExtraStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateFirstAutoStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    void ValidateLastAutoStuNr(nlib::TNLSuperValue* ASender, bool& AValid);
    /// The enabled nozzles' data added up; invalid while a nozzle's data is.
    void ValidateStutzenSummen(nlib::TNLSuperValue* ASender, bool& AValid);
    /// A nozzle-list value made again for the class the section's kind names, at the place
    /// of the old one among the section's values.
    nlib::TNLListNodeSuperValue* ListOfClass(nlib::TNLListNodeSuperValue* AValue, tdb40::Tk40StutzenListMode AMode,
                                             void (Tk40Abschnitt::*AValidate)(nlib::TNLSuperValue*, bool&));
    /// A dimension in its own sub-group of the measure group, filed under the tag.
    static void AddMasz(tdb40::Tk40GraphicData2D& AGraphicData, int32_t ATag, double AXA, double AYA, double AXB,
                        double AYB, int32_t ALevel);
    /// The number of the list's last nozzle, or the first number when the list is empty.
    void ValidateLastStuNr(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLListNodeSuperValue* AList,
                           nlib::TNLSVInteger* AFirst);
    /// The sum of a value of the enabled nozzles; invalid while one is.
    void SumStutzen(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSVDouble* (Tk40Stutzen::*AValue)() const,
                    nlib::TNLSVDouble* (Tk40AbschnKammer::*AKammerValue)() const);
    /// One section chamber per product chamber: the last ones deleted, default ones appended.
    void ValidateAbschnKammerList(nlib::TNLSuperValue* ASender, bool& AValid);
    static bool IterateList(Tk40StutzenList* AList, const Tk40StutzenMethod& AMethod);
    static bool IterateListIntf(Tk40StutzenList* AList, const Tk40StutzenIntfMethod& AMethod);

    nlib::TNLSVDouble* FSVPosA;
    nlib::TNLSVDouble* FSVPosB;
    nlib::TNLSVDouble* FSVLaenge;
    tdb40::Tk40SVAbschnVerknTyp* FSVAbschnVerknTypA;
    tdb40::Tk40SVAbschnVerknTyp* FSVAbschnVerknTypB;
    TSVAbschnittEnde* FSVEndeLinks;
    TSVAbschnittEnde* FSVEndeRechts;
    nlib::TNLListNodeSuperValue* FSVExtraList;
    TSVAutoStuClassList* FSVAutoStuClassList;
    nlib::TNLListNodeSuperValue* FSVAutoList;
    nlib::TNLSVInteger* FSVFirstExtraStuNr;
    nlib::TNLSVInteger* FSVLastExtraStuNr;
    nlib::TNLSVInteger* FSVFirstAutoStuNr;
    nlib::TNLSVInteger* FSVLastAutoStuNr;
    nlib::TNLSVInteger* FSVStutzenAnzahl;
    nlib::TNLObjectSuperValueT<Tk40StutzenSummen>* FSVStutzenSummen;
    nlib::TNLObjectSuperValueT<Tk40IsoAbschn>* FSVIsoAbschn;
    nlib::TNLObjectSuperValueT<Tk40KonsoleAbschn>* FSVKonsoleAbschn;
    nlib::TNLListNodeSuperValue* FSVAbschnKammerList;
    nlib::TNLSVBoolean* FSVMitNaechstemAbschnFertigen;
};

void RegisterTypesOfTk40Abschnitt();

} // namespace k40
