#pragma once

#include "k40/intf/Ik40Aufbau.h"
#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLCustomNode.h"

#include <QString>

#include <cstdint>

namespace nlib {
class TNLGraphicGroup;
}

namespace k40 {

/// The kinds of build-up element. Stored as its ordinal: never reorder.
enum class Tk40AufbauTyp : uint8_t {
    None, Absperrorgan, AbsperrorganEntleerung, AbsperrorganThermometer, RegelventilLi, RegelventilRe, Userdef,
    Rohrstueck, TStueckLi, TStueckRe, KurzschlussLi, KurzschlussRe, Lufttopf, MischerLi, MischerRe, MischerblockLi,
    MischerblockRe, PumpeVL, PumpeRL, PumpeRSKvl, PumpeRSKrl,
};
NL_DECLARE_TYPE(Tk40AufbauTyp)

/// The display name of a kind ("Absperrorgan", "Rohrstück" ...; empty for None).
QString AufbauTypName(Tk40AufbauTyp ATyp);
/// Whether an element of the kind takes a title (the fittings do, plain pipe pieces and the air
/// pot do not).
bool AufbauTypTitelEnabled(Tk40AufbauTyp ATyp);

/// One build-up element or template cell: its kind and the user's title.
class Tk40Aufbau : public nlib::TNLNode, public virtual Ik40Aufbau {
    NL_OBJECT(Tk40Aufbau, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;

    QString GetName() override { return AufbauTypName(FAufbauTyp); }
    Tk40AufbauTyp GetAufbauTyp() const override { return FAufbauTyp; }
    QString GetTitle() const override { return FTitle; }
    Tk40AufbauTyp AufbauTyp() const { return FAufbauTyp; }
    void SetAufbauTyp(Tk40AufbauTyp v) { FAufbauTyp = v; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& v) { FTitle = v; }
    bool IsTitelEnabled() const { return AufbauTypTitelEnabled(FAufbauTyp); }

    /// The element's symbol in a cell of 100 x 100 centred on (0, 0) (y = -50 towards the
    /// nozzle), as a new group the caller owns whose data is the element; none for the kind
    /// None. Pipes take brush 52, fittings 53, or 54 when the element has a title; a selected
    /// element is framed with pen 3.
    nlib::TNLGraphicGroup* GetGraphic();

private:
    Tk40AufbauTyp FAufbauTyp = Tk40AufbauTyp::None;
    QString FTitle;
};

void RegisterTypesOfTk40Aufbau();

} // namespace k40
