#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// One chamber of an execution: its medium and, in the kinds, the profile or tube it is built
/// from. Held in segment 111; the chamber list of the execution links it in a fixed place and
/// gives it its 1-based index at every setup (the index is never stored).
class TKammerDef : public TCustomWSNode {
    NL_OBJECT(TKammerDef, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    uint16_t GetSegmentID() const override { return 111; }
    /// "Kammer <index> <medium text>"; the text is empty for an undetermined or neutral
    /// medium, so such a name ends in a blank.
    QString GetName() override;
    QString KammerName() { return GetName(); }

    TKammerTyp KammerTyp() const { return m_kammerTyp; }
    void SetKammerTyp(TKammerTyp v) { m_kammerTyp = v; }
    int32_t KammerIndex() const { return m_kammerIndex; }
    void SetKammerIndex(int32_t v) { m_kammerIndex = v; }

private:
    TKammerTyp m_kammerTyp = TKammerTyp::ktNone;
    int32_t m_kammerIndex = 0;
};

/// A square chamber: square tube or U profile.
class TVUKammerDef : public TKammerDef {
    NL_OBJECT(TVUKammerDef, TKammerDef)
public:
    explicit TVUKammerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TVUKammerDef() override;

    TBauCustomProfilLink* ProfilLink() const { return m_profilLink; }

private:
    nlib::TNLOwned<TBauCustomProfilLink> m_profilLink;
};

/// A chamber of a C or U profile.
class TCUKammerDef : public TKammerDef {
    NL_OBJECT(TCUKammerDef, TKammerDef)
public:
    explicit TCUKammerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TCUKammerDef() override;

    TBauCustomProfilLink* ProfilLink() const { return m_profilLink; }

private:
    nlib::TNLOwned<TBauCustomProfilLink> m_profilLink;
};

/// A C or U profile chamber that carries the partition plate of a double chamber.
class TCUZKammerDef : public TCUKammerDef {
    NL_OBJECT(TCUZKammerDef, TCUKammerDef)
public:
    explicit TCUZKammerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TCUZKammerDef() override;

    TBauZwischenblechLink* ZwischenblechLink() const { return m_zwischenblechLink; }

private:
    nlib::TNLOwned<TBauZwischenblechLink> m_zwischenblechLink;
};

/// A tube chamber.
class TRohrKammerDef : public TKammerDef {
    NL_OBJECT(TRohrKammerDef, TKammerDef)
public:
    explicit TRohrKammerDef(nlib::TNLCustomNode* parent = nullptr);
    ~TRohrKammerDef() override;

    TBauRohrLink* RohrLink() const { return m_rohrLink; }

private:
    nlib::TNLOwned<TBauRohrLink> m_rohrLink;
};

using TKammerDefLink = nlib::TNLLink<TKammerDef>;
using TVUKammerDefLink = nlib::TNLLink<TVUKammerDef>;
using TCUKammerDefLink = nlib::TNLLink<TCUKammerDef>;
using TCUZKammerDefLink = nlib::TNLLink<TCUZKammerDef>;
using TRohrKammerDefLink = nlib::TNLLink<TRohrKammerDef>;

/// The value through which a model chamber links its definition.
using TSVKammerDef = nlib::TNLLinkSuperValueT<TKammerDef>;

void RegisterTypesOfTDB40ProductDefKammer();

} // namespace tdb40
