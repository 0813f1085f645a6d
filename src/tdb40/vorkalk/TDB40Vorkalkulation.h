/*
 * Declares the parameter tree from the root through the two materials down to their work-step
 * groups. The material class is an abstract frame: it stores two group pointers, while a subclass
 * says which material it is and which group classes to create. The work-step groups follow a
 * similar pattern, with eight shared steps in the base and two more for steel. Child nodes are
 * built in the constructors and no setter replaces them, so a pointer from a getter holds as long
 * as its node lives.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/types/TDB40Types.h"
#include "tdb40/vorkalk/TDB40VKPro.h"
#include "tdb40/vorkalk/TDB40VorkalkArbeitsgang.h"

namespace tdb40 {

// Forward declarations are enough here, because the header only stores and returns pointers.
// Creating and deleting the objects needs the full types and therefore stays in the source file,
// destructors included.
class TTDB40VorkalkArbeitsgangSaegen;
class TTDB40VorkalkArbeitsgangBrennschneiden;
class TTDB40VorkalkArbeitsgangStutzenAnfertigen;
class TTDB40VorkalkArbeitsgangKammerZusammenbauen;
class TTDB40VorkalkArbeitsgangLaengsnahtSchweissen;
class TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand;
class TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto;
class TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen;
class TTDB40VorkalkArbeitsgangLackieren;
class TTDB40VorkalkArbeitsgangEndkontrolleStahl;
class TTDB40VorkalkFremdfertigungGrp;

/// "Arbeitsgänge": the work steps of one material; the material subclasses say which.
class TTDB40VorkalkArbeitsgangGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VorkalkArbeitsgangGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40VorkalkArbeitsgangGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangGrp() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    QString GetName() override { return QStringLiteral("Arbeitsgänge"); }
    // Counts the shared steps only and must match the cases of GetItem; the steel group overrides
    // both together.
    int32_t GetCount() const override { return 8; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    // Pure virtual, so the base group cannot be created on its own. It serves as the common
    // pointer type and as the key passed to CreateNode.
    virtual TWerkstoffTyp GetWerkstoffTyp() const = 0;
    TWerkstoffTyp WerkstoffTyp() const { return GetWerkstoffTyp(); }

    TTDB40VorkalkArbeitsgangSaegen* Saegen() const { return m_saegen; }
    TTDB40VorkalkArbeitsgangBrennschneiden* Brennschneiden() const { return m_brennschneiden; }
    TTDB40VorkalkArbeitsgangStutzenAnfertigen* StutzenAnfertigen() const { return m_stutzenAnfertigen; }
    TTDB40VorkalkArbeitsgangKammerZusammenbauen* KammerZusammenbauen() const { return m_kammerZusammenbauen; }
    TTDB40VorkalkArbeitsgangLaengsnahtSchweissen* LaengsnahtSchweissen() const { return m_laengsnahtSchweissen; }
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand* AbgaengeAufsetzenHand() const { return m_abgaengeAufsetzenHand; }
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto* AbgaengeAufsetzenAuto() const { return m_abgaengeAufsetzenAuto; }
    TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen* AusrichtenAbpressenVerputzen() const
    {
        return m_ausrichtenAbpressenVerputzen;
    }

private:
    // These pointers have no initialisers; the constructor fills them in the order given here, and
    // until then they hold no usable value.
    TTDB40VorkalkArbeitsgangSaegen* m_saegen;
    TTDB40VorkalkArbeitsgangBrennschneiden* m_brennschneiden;
    TTDB40VorkalkArbeitsgangStutzenAnfertigen* m_stutzenAnfertigen;
    TTDB40VorkalkArbeitsgangKammerZusammenbauen* m_kammerZusammenbauen;
    TTDB40VorkalkArbeitsgangLaengsnahtSchweissen* m_laengsnahtSchweissen;
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenHand* m_abgaengeAufsetzenHand;
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto* m_abgaengeAufsetzenAuto;
    TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen* m_ausrichtenAbpressenVerputzen;
};

/// Steel: also painting and final inspection.
class TTDB40VorkalkArbeitsgangGrpStahl : public TTDB40VorkalkArbeitsgangGrp {
    NL_OBJECT(TTDB40VorkalkArbeitsgangGrpStahl, TTDB40VorkalkArbeitsgangGrp)
public:
    explicit TTDB40VorkalkArbeitsgangGrpStahl(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkArbeitsgangGrpStahl() override;
    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsStahl; }
    // The eight shared steps plus two. It has to change together with GetItem, or a walk over the
    // steps ends early or meets nullptr.
    int32_t GetCount() const override { return 10; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TTDB40VorkalkArbeitsgangLackieren* Lackieren() const { return m_lackieren; }
    TTDB40VorkalkArbeitsgangEndkontrolleStahl* Endkontrolle() const { return m_endkontrolle; }

private:
    TTDB40VorkalkArbeitsgangLackieren* m_lackieren;
    TTDB40VorkalkArbeitsgangEndkontrolleStahl* m_endkontrolle;
};

/// Stainless steel: neither painting nor final inspection.
class TTDB40VorkalkArbeitsgangGrpEdelstahl : public TTDB40VorkalkArbeitsgangGrp {
    NL_OBJECT(TTDB40VorkalkArbeitsgangGrpEdelstahl, TTDB40VorkalkArbeitsgangGrp)
public:
    using TTDB40VorkalkArbeitsgangGrp::TTDB40VorkalkArbeitsgangGrp;
    // Count and items stay as inherited, so indices 0 to 7 give the shared steps and index 8
    // already gives nullptr.
    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsEdelstahl; }
};

/// The parameters of one material: its work steps and its outside-manufacture prices, of the
/// classes its CreateNode chooses.
class TTDB40VorkalkWerkstoff : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VorkalkWerkstoff, nlib::TNLCustomNode)
public:
    // Leaves both groups null, since the material's CreateNode cannot be reached from here. A
    // concrete material has to call CreateGroups in its own constructor.
    explicit TTDB40VorkalkWerkstoff(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLCustomNode(parent) {}
    ~TTDB40VorkalkWerkstoff() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    /// The display text of the material.
    QString GetName() override;
    // Already 2 before CreateGroups has run; until then GetItem returns nullptr for both indices.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    virtual TWerkstoffTyp GetWerkstoffTyp() const = 0;
    TWerkstoffTyp WerkstoffTyp() const { return GetWerkstoffTyp(); }
    TTDB40VorkalkArbeitsgangGrp* ArbeitsgangGrp() const { return m_arbeitsgangGrp; }
    TTDB40VorkalkFremdfertigungGrp* FremdfertigungGrp() const { return m_fremdfertigungGrp; }

protected:
    /// Both groups through CreateNode; called by the material's constructor, where the
    /// material's own CreateNode answers.
    void CreateGroups();

private:
    // The null initialisers matter: the destructor deletes both pointers even if CreateGroups was
    // never called.
    TTDB40VorkalkArbeitsgangGrp* m_arbeitsgangGrp = nullptr;
    TTDB40VorkalkFremdfertigungGrp* m_fremdfertigungGrp = nullptr;
};

// Steel: picks the steel groups in CreateNode and creates them from its own constructor. A class
// derived from this one could not change that choice by overriding CreateNode, because the
// override is not yet active while this constructor runs.
class TTDB40VorkalkStahl : public TTDB40VorkalkWerkstoff {
    NL_OBJECT(TTDB40VorkalkStahl, TTDB40VorkalkWerkstoff)
public:
    explicit TTDB40VorkalkStahl(nlib::TNLCustomNode* parent = nullptr);
    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsStahl; }
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
};

// The stainless counterpart. A further material would need the same three parts: a constructor
// that calls CreateGroups, its own GetWerkstoffTyp and a CreateNode that answers both group types.
class TTDB40VorkalkEdelstahl : public TTDB40VorkalkWerkstoff {
    NL_OBJECT(TTDB40VorkalkEdelstahl, TTDB40VorkalkWerkstoff)
public:
    explicit TTDB40VorkalkEdelstahl(nlib::TNLCustomNode* parent = nullptr);
    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsEdelstahl; }
    nlib::TNLCustomNode* CreateNode(const nlib::TypeInfo& cls) override;
};

/// "Vorkalkulation": the manufacturer's calculation parameters. Data only; nothing computes
/// with them.
class TTDB40VorkalkulationGrp : public nlib::TNLCustomNode, public TTDB40VKReviewed {
    NL_OBJECT(TTDB40VorkalkulationGrp, nlib::TNLCustomNode)
public:
    explicit TTDB40VorkalkulationGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkulationGrp() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    QString GetName() override { return QStringLiteral("Vorkalkulation"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    /// Empties the copy for the planning program: lists and samples of both materials, the
    /// percentages, the hourly rate and the finishing rates.
    void PrepareForKORplan();

    nlib::TNLReview* GetReview() const override { return m_review; }
    nlib::TNLReview* Review() const { return m_review; }
    TTDB40VorkalkStahl* Stahl() const { return m_stahl; }
    TTDB40VorkalkEdelstahl* Edelstahl() const { return m_edelstahl; }
    double Gemeinkosten() const { return m_gemeinkosten; }
    // Stores the value unchecked, as do the setters below; the rule that it must not be negative
    // is attached as a condition at registration.
    void SetGemeinkosten(double v) { m_gemeinkosten = v; }
    double Verteilzeit() const { return m_verteilzeit; }
    void SetVerteilzeit(double v) { m_verteilzeit = v; }
    double Kalkulationzuschlag() const { return m_kalkulationzuschlag; }
    void SetKalkulationzuschlag(double v) { m_kalkulationzuschlag = v; }
    nlib::TSIValue Stundensatz() const { return m_stundensatz; }
    void SetStundensatz(const nlib::TSIValue& v) { m_stundensatz = v; }
    // Gives out the owned object itself, so a change made through this pointer changes the root's
    // finishing rates.
    TTDB40VKMinPro* Fertigstellen() const { return m_fertigstellen; }

private:
    nlib::TNLReview* m_review;
    TTDB40VorkalkStahl* m_stahl;
    TTDB40VorkalkEdelstahl* m_edelstahl;
    // The percentages start at 0, the same value that PrepareForKORplan puts back.
    double m_gemeinkosten = 0;
    double m_verteilzeit = 0;
    double m_kalkulationzuschlag = 0;
    nlib::TSIValue m_stundensatz;
    TTDB40VKMinPro* m_fertigstellen;
};

void RegisterTypesOfTDB40Vorkalkulation();

} // namespace tdb40
