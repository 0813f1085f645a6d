#pragma once

#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwned.h"
#include "tdb40/bauteil/TDB40Bauteil.h"

#include <QString>

#include <functional>

namespace tdb40 {

/// One addition: the component that comes along and how many, Factor x uses + Summand. A
/// fresh addition means one added piece per use. The link never owns its component.
class TTDBBZZugabe : public nlib::TNLNode {
    NL_OBJECT(TTDBBZZugabe, nlib::TNLNode)
public:
    explicit TTDBBZZugabe(nlib::TNLCustomNode* parent = nullptr);
    ~TTDBBZZugabe() override;

    /// "-> " and the linked component's name; "---" without one.
    QString GetName() override;

    TTDBBauteilLink* BauteilLink() const { return m_bauteilLink; }
    /// The linked component; none while the link is empty.
    TTDBBauteil* Bauteil() const;
    double Factor() const { return m_factor; }
    void SetFactor(double v) { m_factor = v; }
    double Summand() const { return m_summand; }
    void SetSummand(double v) { m_summand = v; }

private:
    nlib::TNLOwned<TTDBBauteilLink> m_bauteilLink;
    double m_factor = 1.0;
    double m_summand = 0.0;
};

/// The entry of one component: its additions in table order, stored inside the entry. It lives
/// in the catalogue's segment, the table refers to it by link.
class TTDBBZBauteil : public nlib::TNLListNode<TTDBBZZugabe> {
    NL_OBJECT(TTDBBZBauteil, nlib::TNLListNode<TTDBBZZugabe>)
public:
    explicit TTDBBZBauteil(nlib::TNLCustomNode* parent = nullptr);
    ~TTDBBZBauteil() override;

    uint16_t GetSegmentID() const override { return 102; }
    /// "-> " and the component's name; "---" without one.
    QString GetName() override;

    TTDBBauteilLink* BauteilLink() const { return m_bauteilLink; }
    TTDBBauteil* Bauteil() const;

private:
    nlib::TNLOwned<TTDBBauteilLink> m_bauteilLink;
};

/// Called with one addition of a component.
using TTDBBZZugabeMethod = std::function<void(TTDBBZZugabe* AZugabe)>;

/// "Bauteil Zugaben": which further components belong to a component whenever it is used.
class TTDBBauteilZugabe : public nlib::TNLLinkListNode<TTDBBZBauteil> {
    NL_OBJECT(TTDBBauteilZugabe, nlib::TNLLinkListNode<TTDBBZBauteil>)
public:
    using nlib::TNLLinkListNode<TTDBBZBauteil>::TNLLinkListNode;

    QString GetName() override { return QStringLiteral("Bauteil Zugaben"); }
    /// Every addition of every entry whose component link holds the link ID of `ABauteil`,
    /// entries and additions in table order; nothing for none. Entries are matched by the
    /// stored ID, so an entry keeps its component across loading.
    void IterateZugabe(TTDBBauteil* ABauteil, const TTDBBZZugabeMethod& AZugabeMethod) const;
};

void RegisterTypesOfTDB40BauteilZugabe();

} // namespace tdb40
