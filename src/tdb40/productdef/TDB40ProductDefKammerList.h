#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"

#include <QString>

#include <cstdint>

namespace nlib {
class TNLCustomLink;
}

namespace tdb40 {

/// "Kammerliste": the chamber list of an execution. The kinds hold one or two fixed places,
/// each a stored link to a chamber definition of the place's class, and present the linked
/// definitions as their children. The definitions live in the owner's segment 111: the list
/// never frees them, its links only count their references.
///
/// Setup completes the places: a linked definition gets the list as its parent, an empty place
/// (or one whose definition cannot be found) a new definition of the place's class, and each
/// definition its 1-based place as index. A place that links an object of another class is
/// left alone and gives no definition.
class TKammerListDefLinkGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TKammerListDefLinkGrp, nlib::TNLCustomNode)
public:
    using nlib::TNLCustomNode::TNLCustomNode;

    QString GetName() override { return QStringLiteral("Kammerliste"); }
    TNLCustomNode* GetItem(int32_t index) const override { return GetKammerDef(index); }
    void Setup() override;

    /// The link of the 0-based place; none for an index the list has no place for.
    virtual nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const { return nullptr; }
    /// The definition linked at the 0-based place; none when the place does not exist, its
    /// link is empty or does not name a definition of the place's class.
    TKammerDef* GetKammerDef(int32_t index) const;

protected:
    /// For the kinds' destructors, while their place links still exist: a definition that
    /// outlives this list (another list links it too) must not keep pointing at it as parent.
    void ReleasePlaceParents() noexcept;
};

/// One square chamber (single-chamber execution, square separator execution).
class TKammerListDefLinkGrpVU1 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpVU1, TKammerListDefLinkGrp)
public:
    explicit TKammerListDefLinkGrpVU1(nlib::TNLCustomNode* parent = nullptr);
    ~TKammerListDefLinkGrpVU1() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const override;
    TVUKammerDef* KammerDef1() const;
    void SetKammerDef1(TVUKammerDef* def);

private:
    TVUKammerDefLink* m_kammer1Link;
};

/// Two square chambers (Typ Q execution).
class TKammerListDefLinkGrpVU2 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpVU2, TKammerListDefLinkGrp)
public:
    explicit TKammerListDefLinkGrpVU2(nlib::TNLCustomNode* parent = nullptr);
    ~TKammerListDefLinkGrpVU2() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const override;
    TVUKammerDef* KammerDef1() const;
    void SetKammerDef1(TVUKammerDef* def);
    TVUKammerDef* KammerDef2() const;
    void SetKammerDef2(TVUKammerDef* def);

private:
    TVUKammerDefLink* m_kammer1Link;
    TVUKammerDefLink* m_kammer2Link;
};

/// C profile with partition plate and C profile (double-chamber execution): the first chamber
/// carries the partition plate.
class TKammerListDefLinkGrpDK : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpDK, TKammerListDefLinkGrp)
public:
    explicit TKammerListDefLinkGrpDK(nlib::TNLCustomNode* parent = nullptr);
    ~TKammerListDefLinkGrpDK() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const override;
    TCUZKammerDef* KammerDef1() const;
    void SetKammerDef1(TCUZKammerDef* def);
    TCUKammerDef* KammerDef2() const;
    void SetKammerDef2(TCUKammerDef* def);

private:
    TCUZKammerDefLink* m_kammer1Link;
    TCUKammerDefLink* m_kammer2Link;
};

/// One tube chamber (round-tube execution, round separator execution).
class TKammerListDefLinkGrpR1 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpR1, TKammerListDefLinkGrp)
public:
    explicit TKammerListDefLinkGrpR1(nlib::TNLCustomNode* parent = nullptr);
    ~TKammerListDefLinkGrpR1() override;

    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const override;
    TRohrKammerDef* KammerDef1() const;
    void SetKammerDef1(TRohrKammerDef* def);

private:
    TRohrKammerDefLink* m_kammer1Link;
};

/// Two tube chambers (round-tube Q execution).
class TKammerListDefLinkGrpR2 : public TKammerListDefLinkGrp {
    NL_OBJECT(TKammerListDefLinkGrpR2, TKammerListDefLinkGrp)
public:
    explicit TKammerListDefLinkGrpR2(nlib::TNLCustomNode* parent = nullptr);
    ~TKammerListDefLinkGrpR2() override;

    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomLink* GetKammerDefLink(int32_t index) const override;
    TRohrKammerDef* KammerDef1() const;
    void SetKammerDef1(TRohrKammerDef* def);
    TRohrKammerDef* KammerDef2() const;
    void SetKammerDef2(TRohrKammerDef* def);

private:
    TRohrKammerDefLink* m_kammer1Link;
    TRohrKammerDefLink* m_kammer2Link;
};

void RegisterTypesOfTDB40ProductDefKammerList();

} // namespace tdb40
