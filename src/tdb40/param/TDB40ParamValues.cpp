/*
 * Gives six groups of distributor parameters their registered names and describes every value in
 * them for storage and editing. Each registration passes param::DeclareValues a table in which a
 * row ties a field name to a member pointer and adds caption, category, sort number, display
 * format, description and edit sort, in that order. The members come from TDB40_PARAM_VALUE in the
 * class declarations, where the same names stand without the leading F, and each of them has
 * exactly one row. No default values and no calculations live here.
 * RegisterTypesOfTDB40ParamValues then names the six types in one call.
 */
#include "tdb40/param/TDB40ParamValues.h"

#include "tdb40/param/ParamTable.h"

using namespace nlib;

namespace tdb40 {

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TTDB40AbschnittParamGrp, "TDB40.Param.AbschnittGrp")
{
    using C = TTDB40AbschnittParamGrp;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FWnkStSicherheitsAbst", &C::FWnkStSicherheitsAbst, u"Sicherheitsabstand", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstFlanschAusladung", &C::FWnkStAbstFlanschAusladung, u"Flansch Ausladung", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstFlanschHandrad", &C::FWnkStAbstFlanschHandrad, u"Flansch Handrad Ø", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstGewindeAusladung", &C::FWnkStAbstGewindeAusladung, u"Gewinde Ausladung", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstGewindeHandrad", &C::FWnkStAbstGewindeHandrad, u"Gewinde Handrad Ø", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstPressfAusladung", &C::FWnkStAbstPressfAusladung, u"Pressfitting Ausladung", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstPressfHandrad", &C::FWnkStAbstPressfHandrad, u"Pressfitting Handrad Ø", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstAndereAusladung", &C::FWnkStAbstAndereAusladung, u"Andere Ausladung", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FWnkStAbstAndereHandrad", &C::FWnkStAbstAndereHandrad, u"Andere Handrad Ø", u"Winkelstelle", 0, u"0.00 mm", nullptr, 0},
        {u"FVerbMinAbstand", &C::FVerbMinAbstand, u"Min. Abstand", u"Verbindung", 0, u"0.00 mm", u"Mindestabstand einer Verbindungsstelle.\r\nWird bei Bedarf automatisch erhöht.", 0},
        {u"FVerbEntkopplung", &C::FVerbEntkopplung, u"Entkopplung", u"Verbindung", 0, u"0.00 mm", u"Abstand von Flanschstutzen an einer Verbindungsstelle.", 0},
        {u"FVerbAbstRohrEndb", &C::FVerbAbstRohrEndb, u"Abst. Rohr-Endboden", u"Verbindung", 0, u"0.00 mm", u"Abstand des Stutzenrohrs zum Endboden.\r\nFür Stutzen die nicht stirnseitig angeordnet sind.", 0},
    });
}

// The category is part of a row's meaning here: the captions "Flansch", "Gewinde" and
// "Pressfitting" name only the connection kind, and "Spindelhöhentoleranz" says what the number is
// for. By their descriptions the tolerances work in both directions, so a value of 5 around a
// spindle height of 100 mm admits 95 to 105 mm. The two insulation distances are meant to fall
// back on the standard insulation thickness when none is given. FHebelLaengeRundung is a rounding
// step for the lever length and not a distance, although it shares the category of the safety
// distances.
NL_REGISTER_CLASS(TTDB40ArmaturParamGrp, "TDB40.Param.ArmaturGrp")
{
    using C = TTDB40ArmaturParamGrp;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FSHToleranzFlansch", &C::FSHToleranzFlansch, u"Flansch", u"Spindelhöhentoleranz", 0, u"0.00 mm", u"Maß ± um das die Spindelhöhe abweichen darf.", 0},
        {u"FSHToleranzGewinde", &C::FSHToleranzGewinde, u"Gewinde", u"Spindelhöhentoleranz", 0, u"0.00 mm", u"Maß ± um das die Spindelhöhe abweichen darf.", 0},
        {u"FSHToleranzPressfitting", &C::FSHToleranzPressfitting, u"Pressfitting", u"Spindelhöhentoleranz", 0, u"0.00 mm", u"Maß ± um das die Spindelhöhe abweichen darf.", 0},
        {u"FAbstIsoHebel", &C::FAbstIsoHebel, u"Isolierung - Hebel", u"Sicherheitsabstände", 0, u"0.00 mm", u"Vertikaler Mindestabsatand Hebel - Isolierung\r\nIst keine Isolierung angegeben gilt die Standard Isolierdicke.", 0},
        {u"FAbstIsoAusl", &C::FAbstIsoAusl, u"Isolierung - Ausladung", u"Sicherheitsabstände", 0, u"0.00 mm", u"Horizontaler Mindestabsatand Ausladung - Isolierung\r\nIst keine Isolierung angegeben gilt die Standard Isolierdicke.", 0},
        {u"FAbstArmaturHebel", &C::FAbstArmaturHebel, u"Armatur - Hebel", u"Sicherheitsabstände", 0, u"0.00 mm", u"Als Schaltrichtung wird Unten<->Rechts angenommen.", 0},
        {u"FAbstArmaturAusl", &C::FAbstArmaturAusl, u"Armatur - Ausladung", u"Sicherheitsabstände", 0, u"0.00 mm", u"Horizontaler Mindestabstand Hebel - nächste Armatur.\r\nSchaltrichtung wird berücksichtigt", 0},
        {u"FHebelLaengeRundung", &C::FHebelLaengeRundung, u"Hebellänge Rundung", u"Sicherheitsabstände", 0, u"0.00 mm", u"Die Hebellänge wird für die weitere Berechnungen auf diesen Wert gerundet.", 0},
    });
}

// The only row of the six tables that fills the optional ninth column: TNLCondition::GreaterZero
// ties the value to being above zero, so 0 does not count as a way to say "no limit". The category
// is null because a single value needs no grouping. The format carries no decimal places, unlike
// the 0.00 mm of the section and valve distances; it governs the display, while the member itself
// remains a double.
NL_REGISTER_CLASS(TTDB40KammerVerbindungParam, "TDB40.Param.KammerVerbindung")
{
    using C = TTDB40KammerVerbindungParam;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FMaxAbstand", &C::FMaxAbstand, u"Max. Abstand", nullptr, 0, u"0. mm", u"Maximaler Abstand zwischen zwei Verbindungsstellen.", 0, TNLCondition::GreaterZero},
    });
}

// Rows of one category share one sort number, 100, 200 or 300, so a new row should take the number
// of the category it joins. FLaengeKleinVerteiler and FStutzeAbstAussen are thresholds that choose
// a layout, not distances to keep: by its text, a limit of 600 makes a section of 550 mm carry its
// consoles under the outermost nozzles. The last two values bound the choice of an end cap from
// both sides. With allowances of 10 and 50 and a console profile of 100 by 100 mm, its width and
// height must each lie between 110 and 150 mm.
NL_REGISTER_CLASS(TTDB40KonsolenParam, "TDB40.Param.Konsolen")
{
    using C = TTDB40KonsolenParam;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FSIAbstStutzen", &C::FSIAbstStutzen, u"Stutzen", u"Sicherheitsabstand", 100, u"0. mm", u"Mindestabstand Konsolenaußenkante bis Rohraußenkante.", 0},
        {u"FSIAbstZuganker", &C::FSIAbstZuganker, u"Zuganker", u"Sicherheitsabstand", 100, u"0. mm", u"Mindestabstand Konsolenaußenkante bis Rohraußenkante.", 0},
        {u"FLaengeKleinVerteiler", &C::FLaengeKleinVerteiler, u"Länge Klein-Verteiler", u"Aufteilung", 200, u"0. mm", u"Unterschreitet die Abschnittslänge diesen Wert,\r\nwerden Konsolen unter die äußersten Stutzen positioniert", 0},
        {u"FStutzeAbstAussen", &C::FStutzeAbstAussen, u"Stutzen Abstand Außen", u"Aufteilung", 200, u"0. mm", u"Überschreitet der Abstand der äußeren Stutzen diesen Wert,\r\nso wird die erste Konsole unter den zweiten Stutzen positioniert.\r\n\r\nUnterschreitet der Abstand der äußeren Stutzen diesen Wert,\r\nund befindet sich kein Entleerohr zwischen den Stutzen,\r\nso wird die erste Konsole zwischen ersten und zweiten\r\nStutzen positioniert. (siehe auch \"Abstand Entleerung\")", 0},
        {u"FSKBodenplEndbMinZugabe", &C::FSKBodenplEndbMinZugabe, u"Min. Zugabe", u"Sonderkonsole Bodenplatte", 300, u"0. mm", u"Zur Bestimmung eines Endbodens.\r\nBreite und Höhe des Endbodens müssen mindestens\r\num dieses Mass gößer sein als das Konsolenprofil.", 0},
        {u"FSKBodenplEndbMaxZugabe", &C::FSKBodenplEndbMaxZugabe, u"Max. Zugabe", u"Sonderkonsole Bodenplatte", 300, u"0. mm", u"Zur Bestimmung eines Endbodens.\r\nBreite und Höhe des Endbodens dürfen höchstens\r\num dieses Mass gößer sein als das Konsolenprofil.", 0},
    });
}

// The sort numbers rise by ten per category, from 110 to 190. "Mindesthöhenzugabe" is the caption
// of five rows, which only the category tells apart. Following the descriptions, insulation of 50
// mm, a flange height of 40 mm and an allowance of -10 mm give a minimum height of 80 mm.
// FProfilradienAnrechnen scales the radii taken off the profile width: 100 mm with two radii of 8
// mm leaves 84 mm at 100 % and 88 mm at 75 %. FVorgabeRohrausfuehrung and FZwRohZugabeOptimal have
// no format because neither is given a unit here.
NL_REGISTER_CLASS(TTDB40StutzenParamGrp, "TDB40.Param.StutzenGrp")
{
    using C = TTDB40StutzenParamGrp;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FVorgabeRohrausfuehrung", &C::FVorgabeRohrausfuehrung, u"Vorgabe Rohrausführung", u"Allgemein", 110, nullptr, nullptr, 0},
        {u"FProfilradienAnrechnen", &C::FProfilradienAnrechnen, u"Profilradien anrechnen", u"Allgemein", 110, u"0 %", u"Zur Bestimmung des maximalen Rohrduchmessers wird\r\nvon der Profilbreite die Radien abgezogen.\r\nMit diesem Parameter kann man nun\r\ndie Anrechnung der Radien auf einenen Prozentsatz reduzieren.\r\n100% entspricht dem ganzen Radius.\r\nBei 75% werden 3/4 des Radiuses angerechnet.", 0},
        {u"FFlanschMindesthoehenzugabe", &C::FFlanschMindesthoehenzugabe, u"Mindesthöhenzugabe", u"Flansch", 120, u"0.00 mm", u"Die Mindesthöhe errechnet sich aus der Isolierdicke plus\r\nder Flanschhöhe plus der Mindesthöhezugabe.\r\nDie Mindesthöhezugabe kann auch negativ sein", 0},
        {u"FFlanschStutzenLaengeToleranz", &C::FFlanschStutzenLaengeToleranz, u"Stutzen Längen Toleranz", u"Flansch", 120, u"0.00 mm", u"Innerhalb dieser Toleranz wird auf \r\nvorgefertigte Flanschstutzen zurückgegriffen.", 0},
        {u"FGewindeMindesthoehenzugabe", &C::FGewindeMindesthoehenzugabe, u"Mindesthöhenzugabe", u"Gewinde", 130, u"0.00 mm", u"Die Mindesthöhe errechnet sich aus der Isolierdicke plus\r\nder Gewindelänge aus Dimensionsangaben plus der Mindesthöhezugabe", 0},
        {u"FGewindeSchweisszugabe", &C::FGewindeSchweisszugabe, u"Schweißzugabe", u"Gewinde", 130, u"0.00 mm", u"Die mindestlänge eines Gewinderohres errechnet sich aus\r\nGewindelänge plus Schweißzugabe.\r\nDie Gewindelänge ist in den Dimensionsangaben hinterlegt.", 0},
        {u"FGewindeStutzenLaengeToleranz", &C::FGewindeStutzenLaengeToleranz, u"Stutzen Längen Toleranz", u"Gewinde", 130, u"0.00 mm", u"Innerhalb dieser Toleranz wird auf \r\nvorgefertigte Gewindestutzen zurückgegriffen.", 0},
        {u"FPressfMindesthoehenzugabe", &C::FPressfMindesthoehenzugabe, u"Mindesthöhenzugabe", u"Pressfitting", 140, u"0.00 mm", u"Die Mindesthöhe errechnet sich aus der Isolierdicke plus\r\nder Einpresstiefe plus der Mindesthöhezugabe.\r\nDicke Die Mindesthöhezugabe kann auch negativ sein.\r\nDie Einpresstiefe wird aus der Armatur ermittelt.\r\nWenn keine Armatur angegeben ist wir die Einpresstiefe aus\r\nden Dimensionsangaben ermittelt", 0},
        {u"FPressfStutzenLaengeToleranz", &C::FPressfStutzenLaengeToleranz, u"Stutzen Längen Toleranz", u"Pressfitting", 140, u"0.00 mm", u"Innerhalb dieser Toleranz wird auf \r\nvorgefertigte Pressfittingstutzen zurückgegriffen.", 0},
        {u"FRohrMindesthoehenzugabe", &C::FRohrMindesthoehenzugabe, u"Mindesthöhenzugabe", u"Rohr", 150, u"0.00 mm", u"Die Mindesthöhe errechnet sich aus der Isolierdicke\r\nplus der Mindesthöhezugabe.\r\nDie Mindesthöhezugabe kann auch negativ sein", 0},
        {u"FMuffeMindesthoehenzugabe", &C::FMuffeMindesthoehenzugabe, u"Mindesthöhenzugabe", u"Muffe", 160, u"0.00 mm", nullptr, 0},
        {u"FZwRohZugabeMax", &C::FZwRohZugabeMax, u"Durchm. Zugabe Max", u"Zwischenrohr", 170, u"0.00 mm", nullptr, 0},
        {u"FZwRohZugabeMin", &C::FZwRohZugabeMin, u"Durchm. Zugabe Min", u"Zwischenrohr", 170, u"0.00 mm", nullptr, 0},
        {u"FZwRohZugabeOptimal", &C::FZwRohZugabeOptimal, u"Durchm. Faktor Optimal", u"Zwischenrohr", 170, nullptr, u"0 -> Außendurchmesser Stutzen = Innendurchmesser Zwischenrohr\r\n1 -> Außendurchmesser Stutzen = Außendurchmesser Zwischenrohr", 0},
        {u"FZwRohReduzierungsfaktor", &C::FZwRohReduzierungsfaktor, u"Durchm. Reduzierungsfaktor", u"Zwischenrohr", 170, u"0.00", nullptr, 0},
        {u"FBogenDaemmung", &C::FBogenDaemmung, u"Dämmung", u"Bogen", 180, u"0 %", u"Prozentual zum Dimensionswert", 0},
        {u"FBogenDaemmungMax", &C::FBogenDaemmungMax, u"Dämmung Max", u"Bogen", 180, u"0.00 mm", u"Begrenzt die Dämmung auf diesen Wert", 0},
        {u"FBogenDaemmungRound", &C::FBogenDaemmungRound, u"Dämmung Rundung", u"Bogen", 180, u"0.00 mm", u"Rundet die Dämmung auf diesen Wert", 0},
        {u"FBogenAbstandIso", &C::FBogenAbstandIso, u"Abstand zur Isolierung", u"Bogen", 180, u"0.00 mm", nullptr, 0},
        {u"FBogenEindringungIso", &C::FBogenEindringungIso, u"Eindringung in die Isolierung", u"Bogen", 180, u"0 %", nullptr, 0},
        {u"FReduzierTypQZugabe", &C::FReduzierTypQZugabe, u"TypQ Zugabe", u"Reduzierung", 190, u"0.00 mm", u"Reduzierungen auf durchgeführten Stutzen\r\nmüssen um dieses Maß über der Kammer stehen.\r\nNegative Werte sind möglich.", 0},
    });
}

// The value is relative, as the percent format shows: 20 % on a flow chamber 150 mm wide asks for
// 30 mm between the flow and the return chamber. The distance therefore grows with the chamber,
// and code that needs millimetres has to bring in the width of the flow chamber, not that of the
// return chamber. As with the other group of a single value, there is no category.
NL_REGISTER_CLASS(TTDB40TypQParam, "TDB40.Param.TypQ")
{
    using C = TTDB40TypQParam;
    // field, member, caption, category, sort, format, description, edit sort[, condition]
    param::DeclareValues<C>(c, {
        {u"FMontageAbstand", &C::FMontageAbstand, u"Montageabstand", nullptr, 0, u"0 %", u"Notwendiger Montageabstand zwischen Vor. und Rücklaufkammer.\r\nProzentual zur Breite der Vorlaufkammer.", 0},
    });
}

// The results of the TypeOf calls are dropped, so the calls stand here only for the effect of
// asking for each type. They follow the order of the registrations above. A new parameter group
// needs three things that belong together: its class with the TDB40_PARAM_VALUE members, a
// registration with one row per member, and a line in this function.
void RegisterTypesOfTDB40ParamValues()
{
    TypeOf<TTDB40AbschnittParamGrp>();
    TypeOf<TTDB40ArmaturParamGrp>();
    TypeOf<TTDB40KammerVerbindungParam>();
    TypeOf<TTDB40KonsolenParam>();
    TypeOf<TTDB40StutzenParamGrp>();
    TypeOf<TTDB40TypQParam>();
}

} // namespace tdb40
