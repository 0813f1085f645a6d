#pragma once

#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QString>

namespace tdb40 {

/// A drain trough a distributor definition offers: the trough of the catalogue with its
/// holder, both held by owned links (never owning the parts). Held in segment 111.
class TVerEntleerrinneDef : public TCustomWSNode {
    NL_OBJECT(TVerEntleerrinneDef, TCustomWSNode)
public:
    explicit TVerEntleerrinneDef(nlib::TNLCustomNode* parent = nullptr);
    ~TVerEntleerrinneDef() override;

    uint16_t GetSegmentID() const override { return 111; }

    TBauEntleerrinneLink* EntleerrinneLink() const { return m_entleerrinneLink; }
    TBauHalterungEntlRinneLink* HalterungEntlRinneLink() const { return m_halterungEntlRinneLink; }
    /// The name, as the inspector shows it.
    QString Bezeichnung() { return GetName(); }
    void SetBezeichnung(const QString& v) { SetName(v); }

private:
    nlib::TNLOwned<TBauEntleerrinneLink> m_entleerrinneLink;
    nlib::TNLOwned<TBauHalterungEntlRinneLink> m_halterungEntlRinneLink;
};

/// "Entleerrinne": the drain troughs of a distributor definition, linked from the owner's
/// segment.
class TVerEntleerrinneDefLinkList : public nlib::TNLLinkListNode<TVerEntleerrinneDef> {
    NL_OBJECT(TVerEntleerrinneDefLinkList, nlib::TNLLinkListNode<TVerEntleerrinneDef>)
public:
    using nlib::TNLLinkListNode<TVerEntleerrinneDef>::TNLLinkListNode;

    QString GetName() override { return QStringLiteral("Entleerrinne"); }
};

void RegisterTypesOfTDB40ProductDefEntleerrinne();

} // namespace tdb40
