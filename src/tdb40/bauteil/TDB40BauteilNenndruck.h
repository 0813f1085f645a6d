#pragma once

#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/types/TDB40Constants.h"

namespace tdb40 {

/// The nominal pressure a node stands in: the first answer other than -1 of GetSubClass asked
/// with TNenndruckTyp, from the node up through its parents; `def` when none answers.
TNenndruckTyp FindNenndruckTyp(const nlib::TNLCustomNode* node, TNenndruckTyp def);

/// A component catalogued per nominal pressure (flanges, flanged nozzles). The rating is taken
/// once, from the ancestors, when the component is made (pn06 when none is rated) and is
/// stored; it answers the sub-class query for TNenndruckTyp.
class TBauCustomNenndruck : public TTDBBauteil {
    NL_OBJECT(TBauCustomNenndruck, TTDBBauteil)
public:
    explicit TBauCustomNenndruck(nlib::TNLCustomNode* parent = nullptr);

    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    /// The rating for TNenndruckTyp; otherwise the material-typed node's answer.
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

private:
    TNenndruckTyp m_nenndruckTyp;
};

/// The answer of a rated list to the sub-class query (shared by every instance).
int32_t NenndruckListSubClass(TNenndruckTyp typ, TWerkstoffTyp werkstoffTyp, const nlib::TypeInfo& subClassType);

/// The list of one pressure rating of a family: material-typed, named after its rating
/// ("PN 16"; empty for pnNone), rating stored.
/// Instances: include tdb40/bauteil/TDB40BauteilNenndruckRtti.h in one .cpp and write the
/// instances it names there.
template<class T>
class TBauCustomNenndruckLinkList : public TCustomWSLinkList<T> {
    NL_TEMPLATE_OBJECT(TBauCustomNenndruckLinkList, TCustomWSLinkList<T>)
public:
    explicit TBauCustomNenndruckLinkList(nlib::TNLCustomNode* parent = nullptr) : TCustomWSLinkList<T>(parent) {}
    TBauCustomNenndruckLinkList(nlib::TNLCustomNode* parent, TNenndruckTyp nenndruckTyp)
        : TCustomWSLinkList<T>(parent), m_nenndruckTyp(nenndruckTyp) {}

    TNenndruckTyp NenndruckTyp() const { return m_nenndruckTyp; }
    QString GetName() override { return NenndruckText(m_nenndruckTyp); }
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override
    {
        return NenndruckListSubClass(m_nenndruckTyp, this->WerkstoffTyp(), subClassType);
    }

private:
    TNenndruckTyp m_nenndruckTyp = TNenndruckTyp::pnNone;
};

void RegisterTypesOfTDB40BauteilNenndruck();

} // namespace tdb40
