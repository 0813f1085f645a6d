#pragma once

#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "tdb40/types/K40Types.h"

namespace nlib {
enum class TNLSide : uint8_t;
} // namespace nlib

namespace tdb40 {
class Tk40SVAbschnVerknTyp;
} // namespace tdb40

namespace k40 {

/// A section of a product as the nodes below and beside it reach it.
class Ik40Abschnitt : public virtual Ik40AbschnittItem {
public:
    virtual QString GetNr() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosA() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosB() const = 0;
    virtual nlib::TNLSVDouble* GetSVLaenge() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypA() const = 0;
    virtual tdb40::Tk40SVAbschnVerknTyp* GetSVAbschnVerknTypB() const = 0;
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

    /// Runs the callback for every nozzle of the section until it sets its abort flag; true
    /// when it never did. A section without nozzle lists has nothing to visit.
    virtual bool IterateStutzen(const Tk40StutzenMethod& AMethod);
    /// The number of nozzles of the list kinds; 0 without nozzle lists.
    virtual int32_t GetStutzenCount(tdb40::Tk40StutzenListModes AModes);

    /// 0: the derived sections compute their length.
    virtual void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid);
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

    nlib::TNLSVDouble* FSVPosA;
    nlib::TNLSVDouble* FSVPosB;
    nlib::TNLSVDouble* FSVLaenge;
    tdb40::Tk40SVAbschnVerknTyp* FSVAbschnVerknTypA;
    tdb40::Tk40SVAbschnVerknTyp* FSVAbschnVerknTypB;
};

void RegisterTypesOfTk40Abschnitt();

} // namespace k40
