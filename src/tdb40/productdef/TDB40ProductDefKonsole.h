#pragma once

#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>

namespace tdb40 {

/// One console that may carry a product: the console part of the catalogue, the applications
/// that offer it and the insulations it is not offered with. Named by the part's short name;
/// sorted by a key from the kind and size of the part, by which a choice is kept when the list
/// is rebuilt. Held in segment 111.
class TKonsoleDef : public TCustomWSNode {
    NL_OBJECT(TKonsoleDef, TCustomWSNode)
public:
    explicit TKonsoleDef(nlib::TNLCustomNode* parent = nullptr);
    ~TKonsoleDef() override;

    uint16_t GetSegmentID() const override { return 111; }
    /// The short name of the linked console part; empty without one.
    QString GetName() override;

    /// The kind of the linked part (standing, wall console, wall fastening); kotNone otherwise.
    virtual TKonsoleTyp GetKonsoleTyp() const;
    /// 10000 + the standing console's smallest height, 20000 + a wall console's projection,
    /// 30000 + a wall fastening's projection (mm, halves to the even neighbour); -1 otherwise.
    virtual int32_t Key() const;
    /// Whether the console may be offered with the product's insulation type (itNone: without
    /// insulation). A wall fastening for insulated bodies needs an insulation, one without the
    /// flag allows none; then the excluded types of the definition fail.
    virtual bool CheckIsolierung(TIsolierungTyp isolierungTyp) const;
    TKonsoleTyp KonsoleTyp() const { return GetKonsoleTyp(); }

    TBauKonsoleLink* BauKonsoleLink() const { return m_bauKonsoleLink; }
    TApplicationTyps ApplicationTyp() const { return m_applicationTyp; }
    void SetApplicationTyp(TApplicationTyps v) { m_applicationTyp = v; }
    TIsolierungTyps OhneIsolierung() const { return m_ohneIsolierung; }
    void SetOhneIsolierung(TIsolierungTyps v) { m_ohneIsolierung = v; }

private:
    nlib::TNLOwned<TBauKonsoleLink> m_bauKonsoleLink;
    TApplicationTyps m_applicationTyp{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};
    TIsolierungTyps m_ohneIsolierung;
};

/// The console definition of a distributor.
class TVerKonsoleDef : public TKonsoleDef {
    NL_OBJECT(TVerKonsoleDef, TKonsoleDef)
public:
    using TKonsoleDef::TKonsoleDef;
};

/// The console of a round-tube distributor with the holder that takes the tube body.
class TRundrohrVerKonsoleDef : public TVerKonsoleDef {
    NL_OBJECT(TRundrohrVerKonsoleDef, TVerKonsoleDef)
public:
    explicit TRundrohrVerKonsoleDef(nlib::TNLCustomNode* parent = nullptr);
    ~TRundrohrVerKonsoleDef() override;

    TBauAufnahmeRundrohrLink* Aufnahme() const { return m_aufnahme; }

private:
    nlib::TNLOwned<TBauAufnahmeRundrohrLink> m_aufnahme;
};

/// "Sonderkonsole": the special console, one per material group of distributor definitions;
/// sorted last and offered with every insulation. Held in segment 130.
class TVerSonderKonsoleDef : public TKonsoleDef {
    NL_OBJECT(TVerSonderKonsoleDef, TKonsoleDef)
public:
    using TKonsoleDef::TKonsoleDef;

    uint16_t GetSegmentID() const override { return 130; }
    QString GetName() override { return QStringLiteral("Sonderkonsole"); }
    TKonsoleTyp GetKonsoleTyp() const override { return TKonsoleTyp::kotSonderkonsole; }
    int32_t Key() const override { return 90000; }
    bool CheckIsolierung(TIsolierungTyp) const override { return true; }
};

/// "Konsolen": the console list of a definition.
class TKonsoleDefLinkList : public nlib::TNLLinkListNode<TKonsoleDef> {
    NL_OBJECT(TKonsoleDefLinkList, nlib::TNLLinkListNode<TKonsoleDef>)
public:
    using nlib::TNLLinkListNode<TKonsoleDef>::TNLLinkListNode;

    QString GetName() override { return QStringLiteral("Konsolen"); }
};

/// "Konsolen": the console list of the round-tube distributor kinds.
class TRundrohrVerKonsoleDefLinkList : public nlib::TNLLinkListNode<TRundrohrVerKonsoleDef> {
    NL_OBJECT(TRundrohrVerKonsoleDefLinkList, nlib::TNLLinkListNode<TRundrohrVerKonsoleDef>)
public:
    using nlib::TNLLinkListNode<TRundrohrVerKonsoleDef>::TNLLinkListNode;

    QString GetName() override { return QStringLiteral("Konsolen"); }
};

/// The special-console link of a distributor definition group.
class TVerSonderKonsoleDefLink : public nlib::TNLLink<TVerSonderKonsoleDef> {
    NL_OBJECT(TVerSonderKonsoleDefLink, nlib::TNLLink<TVerSonderKonsoleDef>)
public:
    using nlib::TNLLink<TVerSonderKonsoleDef>::TNLLink;
};

/// A console group's chosen definition and its choice lists.
using TSVKonsoleDef = nlib::TNLLinkSuperValueT<TKonsoleDef>;
using TSVKonsoleDefEnum = nlib::TNLLinkEnumSuperValueT<TKonsoleDef>;
using TSVVerKonsoleDefEnum = nlib::TNLLinkEnumSuperValueT<TVerKonsoleDef>;

void RegisterTypesOfTDB40ProductDefKonsole();

} // namespace tdb40
