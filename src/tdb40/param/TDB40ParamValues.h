#pragma once

#include "tdb40/param/TDB40Param.h"

namespace tdb40 {

/// "Abschnitt": the clearances at the angle points of a section and the distances at section connections.
class TTDB40AbschnittParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40AbschnittParamGrp, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Abschnitt"); }

    TDB40_PARAM_VALUE(double, WnkStSicherheitsAbst)
    TDB40_PARAM_VALUE(double, WnkStAbstFlanschAusladung)
    TDB40_PARAM_VALUE(double, WnkStAbstFlanschHandrad)
    TDB40_PARAM_VALUE(double, WnkStAbstGewindeAusladung)
    TDB40_PARAM_VALUE(double, WnkStAbstGewindeHandrad)
    TDB40_PARAM_VALUE(double, WnkStAbstPressfAusladung)
    TDB40_PARAM_VALUE(double, WnkStAbstPressfHandrad)
    TDB40_PARAM_VALUE(double, WnkStAbstAndereAusladung)
    TDB40_PARAM_VALUE(double, WnkStAbstAndereHandrad)
    TDB40_PARAM_VALUE(double, VerbMinAbstand)
    TDB40_PARAM_VALUE(double, VerbEntkopplung)
    TDB40_PARAM_VALUE(double, VerbAbstRohrEndb)
};

/// "Armatur": the spindle-height tolerances of the valves per connection kind and their safety distances.
class TTDB40ArmaturParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40ArmaturParamGrp, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Armatur"); }

    TDB40_PARAM_VALUE(double, SHToleranzFlansch)
    TDB40_PARAM_VALUE(double, SHToleranzGewinde)
    TDB40_PARAM_VALUE(double, SHToleranzPressfitting)
    TDB40_PARAM_VALUE(double, AbstIsoHebel)
    TDB40_PARAM_VALUE(double, AbstIsoAusl)
    TDB40_PARAM_VALUE(double, AbstArmaturHebel)
    TDB40_PARAM_VALUE(double, AbstArmaturAusl)
    TDB40_PARAM_VALUE(double, HebelLaengeRundung)
};

/// "Kammerverbindung": the largest distance between two chamber connection points.
class TTDB40KammerVerbindungParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40KammerVerbindungParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Kammerverbindung"); }

    TDB40_PARAM_VALUE(double, MaxAbstand)
};

/// "Konsolen": the safety distances and the layout lengths of the consoles, and the end-cap allowances of a floor-plate console.
class TTDB40KonsolenParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40KonsolenParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Konsolen"); }

    TDB40_PARAM_VALUE(double, SIAbstStutzen)
    TDB40_PARAM_VALUE(double, SIAbstZuganker)
    TDB40_PARAM_VALUE(double, LaengeKleinVerteiler)
    TDB40_PARAM_VALUE(double, StutzeAbstAussen)
    TDB40_PARAM_VALUE(double, SKBodenplEndbMinZugabe)
    TDB40_PARAM_VALUE(double, SKBodenplEndbMaxZugabe)
};

/// "Stutzen": the nozzle rules: minimum-height allowances and length tolerances per connection kind, intermediate tubes, bends and reducers.
class TTDB40StutzenParamGrp : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40StutzenParamGrp, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("Stutzen"); }

    TDB40_PARAM_VALUE(double, VorgabeRohrausfuehrung)
    TDB40_PARAM_VALUE(double, ProfilradienAnrechnen)
    TDB40_PARAM_VALUE(double, FlanschMindesthoehenzugabe)
    TDB40_PARAM_VALUE(double, FlanschStutzenLaengeToleranz)
    TDB40_PARAM_VALUE(double, GewindeMindesthoehenzugabe)
    TDB40_PARAM_VALUE(double, GewindeSchweisszugabe)
    TDB40_PARAM_VALUE(double, GewindeStutzenLaengeToleranz)
    TDB40_PARAM_VALUE(double, PressfMindesthoehenzugabe)
    TDB40_PARAM_VALUE(double, PressfStutzenLaengeToleranz)
    TDB40_PARAM_VALUE(double, RohrMindesthoehenzugabe)
    TDB40_PARAM_VALUE(double, MuffeMindesthoehenzugabe)
    TDB40_PARAM_VALUE(double, ZwRohZugabeMax)
    TDB40_PARAM_VALUE(double, ZwRohZugabeMin)
    TDB40_PARAM_VALUE(double, ZwRohZugabeOptimal)
    TDB40_PARAM_VALUE(double, ZwRohReduzierungsfaktor)
    TDB40_PARAM_VALUE(double, BogenDaemmung)
    TDB40_PARAM_VALUE(double, BogenDaemmungMax)
    TDB40_PARAM_VALUE(double, BogenDaemmungRound)
    TDB40_PARAM_VALUE(double, BogenAbstandIso)
    TDB40_PARAM_VALUE(double, BogenEindringungIso)
    TDB40_PARAM_VALUE(double, ReduzierTypQZugabe)
};

/// "TypQ": the mounting distance between the flow and the return chamber of a TypQ distributor, in percent of the flow chamber's width.
class TTDB40TypQParam : public TTDB40CustomParamNode {
    NL_OBJECT(TTDB40TypQParam, TTDB40CustomParamNode)
public:
    using TTDB40CustomParamNode::TTDB40CustomParamNode;
    QString GetName() override { return QStringLiteral("TypQ"); }

    TDB40_PARAM_VALUE(double, MontageAbstand)
};

void RegisterTypesOfTDB40ParamValues();

} // namespace tdb40
