#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "tdb40/types/K40Types.h"

namespace nlib {
enum class TNLSide : uint8_t;
class TNLListNodeSuperValue;
class TNLSVInteger;
} // namespace nlib

namespace tdb40 {
class Tk40SVAbschnVerknTyp;
} // namespace tdb40

namespace k40 {

class Tk40AbschnKammer;
class Tk40AbschnKammerList;
class Tk40AutoStutzen;
class Tk40AbschnittEnde;
class Tk40AutoStutzenList;
class Tk40ExtraStutzenList;
class Tk40StutzenList;
class TSVAbschnittEnde;
class TSVAutoStuClassList;

/// A section of a product as the nodes below and beside it reach it.
class Ik40Abschnitt : public virtual Ik40AbschnittItem {
public:
    virtual QString GetNr() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosA() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosB() const = 0;
    virtual nlib::TNLSVDouble* GetSVLaenge() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypA() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypB() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVExtraList() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVAutoList() const = 0;
    virtual nlib::TNLSVInteger* GetSVFirstExtraStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVLastExtraStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVFirstAutoStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVLastAutoStuNr() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenAnzahl() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelA() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelB() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstandA() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstandB() const = 0;
    virtual nlib::TNLSVDouble* GetSVSchnittWinkel(nlib::TNLSide ASide) const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelOffset(nlib::TNLSide ASide) const = 0;
    virtual Ik40Abschnitt* PrevAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* NextAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* FirstAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* LastAbschnittIntf() const = 0;
    virtual bool IsFirstAbschnitt() const = 0;
    virtual bool IsLastAbschnitt() const = 0;
    virtual int32_t AbschnittIndex() const = 0;
    virtual bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;

protected:
    ~Ik40Abschnitt() = default;
};

/// A section of the product: one straight stretch of its chambers between two links. It lies
/// at an odd index of the section list: the link on its left (side A) is the item before it,
/// the one on its right (side B) the item after it.
class Tk40Abschnitt : public Tk40AbschnittItem, public virtual Ik40Abschnitt {
    NL_OBJECT(Tk40Abschnitt, Tk40AbschnittItem)
public:
    explicit Tk40Abschnitt(nlib::TNLCustomNode* parent = nullptr);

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
    nlib::TNLListNodeSuperValue* GetSVAbschnKammerList() const { return FSVAbschnKammerList; }
    nlib::TNLSVBoolean* GetSVMitNaechstemAbschnFertigen() const { return FSVMitNaechstemAbschnFertigen; }
    Tk40AbschnKammerList* GetAbschnKammerList() const;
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
    /// The nozzle counts of the extra and automatic lists, as the modes ask.
    virtual int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes);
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
    nlib::TNLListNodeSuperValue* FSVAbschnKammerList;
    nlib::TNLSVBoolean* FSVMitNaechstemAbschnFertigen;
};

void RegisterTypesOfTk40Abschnitt();

} // namespace k40
