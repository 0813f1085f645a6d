#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/types/TDB30Import.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

namespace tdb40 {

/// The material type a node stands in: the first answer other than -1 of GetSubClass asked with
/// TWerkstoffTyp, from the node up through its parents; `def` when none answers (or for none).
TWerkstoffTyp FindWerkstoffTyp(const nlib::TNLCustomNode* node, TWerkstoffTyp def);

/// A tree node typed by material. The type is taken once, from the parent, when the node is
/// made; a node of type wsNone is transparent for the search of its children. It has no
/// children of its own, but a kind may present some (definitions and their executions do).
class TCustomWSNode : public nlib::TNLCustomNode {
    NL_OBJECT(TCustomWSNode, nlib::TNLCustomNode)
public:
    /// The type of the nearest typed ancestor; wsNone without parent.
    explicit TCustomWSNode(nlib::TNLCustomNode* parent = nullptr);

    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    void SetWerkstoffTyp(TWerkstoffTyp typ) { m_werkstoffTyp = typ; }
    /// The own type when it is not wsNone; -1 otherwise and for any other type asked.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

private:
    TWerkstoffTyp m_werkstoffTyp = TWerkstoffTyp::wsNone;
};

/// A group typed by material (steel, stainless and other groups). Its type answers the search
/// even when it is wsNone: an "other" group gives its children wsNone below a typed ancestor.
class TCustomWSGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TCustomWSGrp, nlib::TNLCustomNode)
public:
    explicit TCustomWSGrp(nlib::TNLCustomNode* parent = nullptr);
    TCustomWSGrp(nlib::TNLCustomNode* parent, TWerkstoffTyp typ);

    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    /// The display text of the group's material type.
    QString GetName() override;
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

private:
    TWerkstoffTyp m_werkstoffTyp = TWerkstoffTyp::wsNone;
};

/// Answers the subclass query of the typed link lists (shared by every instance).
int32_t WSLinkListSubClass(TWerkstoffTyp typ, const nlib::TypeInfo& subClassType);

/// A list of linked objects typed by material. The type is not stored: each constructor sets
/// it, so a loaded list keeps the type its holder gave it.
template<class T>
class TCustomWSLinkList : public nlib::TNLLinkListNode<T> {
    NL_TEMPLATE_OBJECT(TCustomWSLinkList, nlib::TNLLinkListNode<T>)
public:
    explicit TCustomWSLinkList(nlib::TNLCustomNode* parent = nullptr)
        : nlib::TNLLinkListNode<T>(parent), m_werkstoffTyp(FindWerkstoffTyp(parent, TWerkstoffTyp::wsNone)) {}
    TCustomWSLinkList(nlib::TNLCustomNode* parent, TWerkstoffTyp typ) : nlib::TNLLinkListNode<T>(parent), m_werkstoffTyp(typ) {}

    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    QString GetName() override { return WerkstoffTypText(m_werkstoffTyp); }
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override
    {
        return WSLinkListSubClass(m_werkstoffTyp, subClassType);
    }

private:
    TWerkstoffTyp m_werkstoffTyp;
};

/// A material: density and material number; held in segment 101.
class TWerkstoff : public TCustomWSNode, public ITDB30Importable {
    NL_OBJECT(TWerkstoff, TCustomWSNode)
public:
    using TCustomWSNode::TCustomWSNode;

    uint16_t GetSegmentID() const override { return 101; }
    double Dichte() const { return m_dichte; }
    void SetDichte(double v) { m_dichte = v; }
    QString Werkstoffnummer() const { return m_werkstoffnummer; }
    void SetWerkstoffnummer(const QString& v) { m_werkstoffnummer = v; }

    /// "Name", "WerkstoffNr", "Dichte".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_dichte = 0;
    QString m_werkstoffnummer;
};

/// A steel material.
class TWSStahl : public TWerkstoff {
    NL_OBJECT(TWSStahl, TWerkstoff)
public:
    using TWerkstoff::TWerkstoff;
};

/// A stainless-steel material; Vorgabe marks the preferred one.
class TWSEdelStahl : public TWerkstoff {
    NL_OBJECT(TWSEdelStahl, TWerkstoff)
public:
    using TWerkstoff::TWerkstoff;

    bool Vorgabe() const { return m_vorgabe; }
    void SetVorgabe(bool v) { m_vorgabe = v; }
    /// The material's values, then "Vorgabe".
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    bool m_vorgabe = false;
};

using TWerkstoffLink = nlib::TNLLink<TWerkstoff>;
using TWSStahlLinkList = TCustomWSLinkList<TWSStahl>;
using TWSEdelStahlLinkList = TCustomWSLinkList<TWSEdelStahl>;

/// The material group "Werkstoffe": the steel list and the stainless list.
class TWerkstoffGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TWerkstoffGrp, nlib::TNLCustomNode)
public:
    explicit TWerkstoffGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TWerkstoffGrp() override;

    QString GetName() override { return QStringLiteral("Werkstoffe"); }
    int32_t GetCount() const override { return 2; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;

    TWSStahlLinkList* StahlList() const { return m_stahlList; }
    TWSEdelStahlLinkList* EdelStahlList() const { return m_edelStahlList; }

    /// The steel list from "\Grunddaten\Werkstoffe\Stahl", then the stainless list from
    /// "\Grunddaten\Werkstoffe\Edelstahl".
    void TDB30Import(TTDB30ImportHandler& importHandler);

private:
    nlib::TNLOwned<TWSStahlLinkList> m_stahlList;
    nlib::TNLOwned<TWSEdelStahlLinkList> m_edelStahlList;
};

void RegisterTypesOfTDB40Werkstoff();

} // namespace tdb40
