/*
 * Declares the price tables for outside surface treatment and the groups that bundle them by
 * material. A group hands out its tables by index, and a table hands out its eight price rows in
 * the same way, which gives a tree of two levels below the group. The groups share their segment
 * ID and their name through an abstract base, so code can hold either material through one pointer
 * and ask it for WerkstoffTyp.
 */
#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/TDB40Types.h"
#include "tdb40/vorkalk/TDB40VKPro.h"

namespace tdb40 {

/// The prices of one surface treatment bought from outside: a price row per product kind,
/// named by Setup (so after every load).
class TTDB40VorkalkFremdfertigung : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VorkalkFremdfertigung, nlib::TNLCustomNode)
public:
    // Public because the list of row names in the source file, which lies outside the class, takes
    // its size from it. It also sizes kRowFields and is the child count, so the three cannot
    // differ in length.
    static constexpr int32_t kRowCount = 8;

    explicit TTDB40VorkalkFremdfertigung(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkFremdfertigung() override;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    int32_t GetCount() const override { return kRowCount; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;

    TTDB40VKPreisPro* Einkammer() const { return m_einkammer; }
    TTDB40VKPreisPro* Rundrohr() const { return m_rundrohr; }
    TTDB40VKPreisPro* Doppelkammer() const { return m_doppelkammer; }
    TTDB40VKPreisPro* TypQ() const { return m_typQ; }
    TTDB40VKPreisPro* RundrohrQ() const { return m_rundrohrQ; }
    TTDB40VKPreisPro* HYSKlein() const { return m_hysKlein; }
    TTDB40VKPreisPro* HYSVierkant() const { return m_hysVierkant; }
    TTDB40VKPreisPro* HYSRund() const { return m_hysRund; }

private:
    /// The rows in field order.
    static TTDB40VKPreisPro* TTDB40VorkalkFremdfertigung::* const kRowFields[kRowCount];
    // Each of these must also appear in kRowFields, since the constructor and destructor reach the
    // rows only through that list.
    TTDB40VKPreisPro* m_einkammer;
    TTDB40VKPreisPro* m_rundrohr;
    TTDB40VKPreisPro* m_doppelkammer;
    TTDB40VKPreisPro* m_typQ;
    TTDB40VKPreisPro* m_rundrohrQ;
    TTDB40VKPreisPro* m_hysKlein;
    TTDB40VKPreisPro* m_hysVierkant;
    TTDB40VKPreisPro* m_hysRund;
};

/// "Fremdfertigung": the outside-manufacture tables of one material; the material subclasses
/// hold them.
class TTDB40VorkalkFremdfertigungGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TTDB40VorkalkFremdfertigungGrp, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    uint16_t GetSegmentID() const override { return kVorkalkSegmentID; }
    // Both materials return this same fixed name, so the name does not tell the groups apart;
    // WerkstoffTyp does.
    QString GetName() override { return QStringLiteral("Fremdfertigung"); }
    // Pure virtual, so the base group cannot be created by itself. The non-virtual WerkstoffTyp
    // calls it, which lets the property be registered once on the base and still answer for the
    // actual material.
    virtual TWerkstoffTyp GetWerkstoffTyp() const = 0;
    TWerkstoffTyp WerkstoffTyp() const { return GetWerkstoffTyp(); }
};

/// Steel: coating and galvanising.
class TTDB40VorkalkFremdfertigungGrpStahl : public TTDB40VorkalkFremdfertigungGrp {
    NL_OBJECT(TTDB40VorkalkFremdfertigungGrpStahl, TTDB40VorkalkFremdfertigungGrp)
public:
    explicit TTDB40VorkalkFremdfertigungGrpStahl(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkFremdfertigungGrpStahl() override;

    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsStahl; }
    // Must match the cases in GetItem: 0 is coating, 1 is galvanising.
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    void Setup() override;
    TTDB40VorkalkFremdfertigung* Beschichten() const { return m_beschichten; }
    TTDB40VorkalkFremdfertigung* Verzinken() const { return m_verzinken; }

private:
    // Plain pointers, deleted in the destructor of the group; the accessors only lend them out.
    TTDB40VorkalkFremdfertigung* m_beschichten;
    TTDB40VorkalkFremdfertigung* m_verzinken;
};

/// Stainless steel: pickling.
class TTDB40VorkalkFremdfertigungGrpEdelstahl : public TTDB40VorkalkFremdfertigungGrp {
    NL_OBJECT(TTDB40VorkalkFremdfertigungGrpEdelstahl, TTDB40VorkalkFremdfertigungGrp)
public:
    explicit TTDB40VorkalkFremdfertigungGrpEdelstahl(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40VorkalkFremdfertigungGrpEdelstahl() override;

    TWerkstoffTyp GetWerkstoffTyp() const override { return TWerkstoffTyp::wsEdelstahl; }
    int32_t GetCount() const override { return 1; }
    // Only index 0 exists. Get() passes out the plain pointer while m_beizen keeps the ownership.
    nlib::TNLCustomNode* GetItem(int32_t index) const override { return index == 0 ? m_beizen.Get() : nullptr; }
    void Setup() override;
    TTDB40VorkalkFremdfertigung* Beizen() const { return m_beizen; }

private:
    nlib::TNLOwned<TTDB40VorkalkFremdfertigung> m_beizen;
};

// Requests the two concrete groups for registration.
void RegisterTypesOfTDB40VorkalkFremdfertigung();

} // namespace tdb40
