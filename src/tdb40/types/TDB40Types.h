#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSet.h"

#include <cstdint>

namespace tdb40 {

// The enumerations the parts database, the catalogue, the product definitions and the model
// share (unit "TDB40.Types"). A value is stored as its ordinal with the qualified type name,
// so the member order is the file format: never reorder, and members no longer offered keep
// their places (vtObsoletDreikammer, vtObsoletMultikammer, stObsoletWinkelstelle).

/// Application that a database copy or definition is meant for.
enum class TApplicationTyp : uint8_t { atKP7, atKOV40, atKOV40erp };
/// Kind of an article of tender texts and material lists.
enum class TArtikelTyp : uint8_t {
    atNone, atZubehoer, atVerteiler, atHYS, atIsolierung, atKonsole, atLufttopf, atEntleerrinne,
};
/// Kind of an end cap in the catalogue.
enum class TBauEndbodenTyp : uint8_t {
    ebNone, ebEink, ebDKGanz, ebDKVL, ebDKRL, ebDKVerschlVL, ebDKVerschlRL, ebTypQ, ebKloepperb,
    ebFlachgew, ebHYS, ebHYSPrallbl,
};
/// Insulation of a product.
enum class TIsolierungTyp : uint8_t { itNone, itOhne, itStandard, itPU1, itPU2, itMF60, itMF100 };
/// Execution of PU insulation.
enum class TPUIsoAusf : uint8_t { puALUPU, puPUshade };
/// Material typing of database nodes and lists (wsNone: other or untyped).
enum class TWerkstoffTyp : uint8_t { wsNone, wsStahl, wsEdelstahl };
/// Series of a tube dimension.
enum class TRohrDimReihe : uint8_t { rdrReihe1, rdrReihe2 };
/// Face-to-face row of a flanged valve standard.
enum class TFlanschArmaturReihe : uint8_t { farNone, farUnknown, farF1, farF4, farF5, farK1 };
/// Group of a catalogue component.
enum class Tk40BauteilGruppe : uint8_t {
    None, Divers, Endboden, Flansch, Isolierung, Konsole, Profil, Rohr, Formteil, Stutzen,
    Verteilerkoerper, Verschraubung,
};
/// Type of a catalogue component.
enum class Tk40BauteilTyp : uint8_t {
    None, Div_Bezeichnungsschild, Div_Blechzuschnitt, Div_Divers, Div_Farbe, Div_Lufttopf,
    Div_Schutzkappe, Div_VerschlussStopfen, Ebo_Endboden, Ebo_Flachgew, Ebo_Kloepperb, Ebo_HYSPrallbl,
    Fla_BlindFlansch, Fla_Boerdel, Fla_GlatterBund, Fla_LosFlansch, Fla_VorschweissFlansch,
    Ftl_Anschweissnippel, Ftl_Bogen, Ftl_GewindeReduzierstueck, Ftl_Huelse, Ftl_Reduzierung,
    Ftl_ReduzierungExz, Ftl_ReduzierungKonz, Ftl_RohrFix, Ftl_SonderBogen, Ftl_TStueck,
    Ftl_Zwischenrohr, Ftl_ZwischenrohrKonisch, Iso_IsoBand, Iso_PUIsoRundEinEndb, Iso_PUIsoRundMittelst,
    Iso_PUIsoRundNurEndb, Iso_PUIsoRundZweiEndb, Iso_PUIsoVierkantEinEndb, Iso_PUIsoVierkantMittelst,
    Iso_PUIsoVierkantNurEndb, Iso_PUIsoVierkantZweiEndb, Kon_AufnahmeRundrohr, Kon_HalterungEntlRinne,
    Kon_KonsoleSchuh, Kon_KonsoleTopf, Kon_StandKonsole, Kon_Wandbefestigung, Kon_WandKonsole,
    Kon_HYSStehkonsole, Prf_CProfil, Prf_UProfil, Prf_Vierkantrohr, Prf_Winkelstahl, Prf_Zwischenblech,
    Rhr_EdelstahlRohr, Rhr_GeschwStahlRohr, Rhr_GewindeRohr, Rhr_KesselRohr, Rhr_NahtlosStahlRohr,
    Rhr_Pressfitting, Rhr_Rohr, Rhr_SonderRohr, Rhr_StWKesselRohr, Rhr_Zuganker, Stu_Entleerrohr,
    Stu_FlanschStutzen, Stu_GewindeStutzen, Stu_GewindeStutzenKonisch, Stu_KonischerStutzen, Stu_Muffe,
    Stu_OvalFlansch, Stu_FernoFlanschStutzen, Stu_VertAnschlMuffe, Ver_DoppelkammerStange,
    Ver_DoppelkammerStutzenStange, Ver_EinkammerStutzenStange, Ver_Entleerrinne, Vsh_Sechskantschraube,
    Vsh_Sechskantmutter, Vsh_Unterlegscheibe, Vsh_Federring, Vsh_Federscheibe,
};
/// Chamber connection.
enum class Tk40KammerVerbTyp : uint8_t { None, Verschweisst, Verschraubt };
/// Valve face-to-face series after EN 558-1.
enum class TEN_558_1 : uint8_t {
    None, FTF_1, FTF_2, FTF_3, FTF_4, FTF_5, FTF_6, FTF_7, FTF_8, FTF_9, FTF_10, FTF_11, FTF_12, FTF_13,
    FTF_14, FTF_15, FTF_16, FTF_17, FTF_18, FTF_19, FTF_20, FTF_21, FTF_22, FTF_23, FTF_24, FTF_25,
};
/// Kind of threaded valve.
enum class TGewindeArmaturArt : uint8_t { None, Kugelhahn };
/// How a component is counted.
enum class TTDBQuantumMode : uint8_t { None, Piece, Size, Part };
/// Unit of quantity of a component.
enum class Tk40MengenEinheit : uint8_t { None, Liter, Stueck, MM, CM, M, Kg, Gruppe, Satz, QM, CBM };
/// Procurement of a component.
enum class TBeschaffung : uint8_t { None, Fertigung, Einkauf };
/// Mounting of an angle steel.
enum class Tk40WinkelStMontageTyp : uint8_t { Flach, Spitz };
/// Bend radius series.
enum class TBogenRadiusTyp : uint8_t { bt2S, bt3S, bt5S };
/// Nominal pressure.
enum class TNenndruckTyp : uint8_t { pnNone, pn06, pn10, pn16, pn25, pn40 };
/// Yield unit of paint.
enum class TErgiebigkeitUnit : uint8_t { euM2pKG, euM2pL, euKG, euL };
/// Medium and flow side of a chamber.
enum class TKammerTyp : uint8_t {
    ktNone, ktNeutral, ktHeizungVL, ktHeizungRL, ktKuehlungRL, ktKuehlungVL, ktKaltwasser, ktWarmwasser,
    ktZirkulation, ktHYS,
};
/// Execution of a chamber.
enum class TKammerAusf : uint8_t {
    kaNone, kaRund, kaVierkant, kaMultikammer, kaDoppelkammer, kaDoppelkZwBl, kaMultiRund,
};
/// Kind of distributor.
enum class TVerteilerTyp : uint8_t {
    vtNone, vtEinkammer, vtRundrohr, vtDoppelkammer, vtTypQ, vtObsoletDreikammer, vtObsoletMultikammer,
    vtEinkammerFix, vtDoppelkKessel, vtDoppelkLunox, vtTypQKessel, vtRundrohrQ,
};
/// Connection diameter of the LUNOX series.
enum class TLunoxAnschlussTyp : uint8_t { catFixDurchm, catVarDurchm };
/// Number of chambers.
enum class TKammerAnzahlTyp : uint8_t { ka0, ka1, ka2, ka3, kaX };
/// Shape of a distributor.
enum class TFormTyp : uint8_t { ftNone, ftVierkant, ftRund };
/// Use of a distributor.
enum class TVerwendung : uint8_t {
    veNone, veHeizung, veKuehlung, veSanitaer, veKesselverteiler, veLunox, veSanitaerFix,
};
/// Sanitary medium.
enum class TSanitaerTyp : uint8_t { saNone, saKaltwasser, saWarmwasser, saZirkulation };
/// Console kind of a product.
enum class TKonsoleTyp : uint8_t {
    kotNone, kotStandkonsole, kotWandkonsole, kotWandbefestigung, kotSonderkonsole,
};
/// Position of a console in a row.
enum class TKonsolePosKind : uint8_t { None, First, Mid, Second };
/// Tie-rod mode of an execution lookup.
enum class TZugankerMode : uint8_t { zamAuto, zamForce, zamNone };
/// Kind of nozzle.
enum class TStutzenTyp : uint8_t {
    stNone, stFlansch, stLosflansch, stGewinde, stRohr, stNutrohr, stPressfitting, stMuffe,
    stEntleerung, stEntlueftung, stBohrung, stObsoletWinkelstelle, stHYSStandfuss, stEndAbstand,
    stOvalflansch,
};
/// Tube standard of round-tube chambers.
enum class TRohrTyp : uint8_t {
    rtNone, rtGeschNormalwSiederohr, rtNahtlNormalwSiederohr, rtNahtlNormalwKesselrohr,
    rtNahtlStarkwKesselrohr,
};
/// How a nozzle joins a round-tube chamber.
enum class TRundrohrAnschlussTyp : uint8_t {
    None, Aufgesetzt, AufgesetztSattel, Durchgef, DurchgefSattel, Gleich, InnenDurchgef, InnenEingesch,
};
/// Heating-circuit variant.
enum class TVorekTyp : uint8_t { stNoneVorek, stVorekA, stVorekB };
/// Connection side of the LUNOX series.
enum class TLunoxTyp : uint8_t { ctNone, ctOben, ctSULinks, ctSURechts };
/// Outlet kind of the LUNOX series.
enum class TLunoxAbgangTyp : uint8_t { catNone, catFlansch, catGewinde, catGemischt };
/// Alignment.
enum class TAusrichtung : uint8_t { arNone, arLeft, arCenter, arRight };
/// Position alignment of a relative position.
enum class TPosAlign : uint8_t { paLow, paCenter, paHigh };
/// Kind of hydraulic separator.
enum class THYSTyp : uint8_t { hysNone, hysKlein, hysVierkant, hysVierkantROe, hysRund, hysRundROe };

NL_DECLARE_TYPE(TApplicationTyp)
NL_DECLARE_TYPE(TArtikelTyp)
NL_DECLARE_TYPE(TBauEndbodenTyp)
NL_DECLARE_TYPE(TIsolierungTyp)
NL_DECLARE_TYPE(TPUIsoAusf)
NL_DECLARE_TYPE(TWerkstoffTyp)
NL_DECLARE_TYPE(TRohrDimReihe)
NL_DECLARE_TYPE(TFlanschArmaturReihe)
NL_DECLARE_TYPE(Tk40BauteilGruppe)
NL_DECLARE_TYPE(Tk40BauteilTyp)
NL_DECLARE_TYPE(Tk40KammerVerbTyp)
NL_DECLARE_TYPE(TEN_558_1)
NL_DECLARE_TYPE(TGewindeArmaturArt)
NL_DECLARE_TYPE(TTDBQuantumMode)
NL_DECLARE_TYPE(Tk40MengenEinheit)
NL_DECLARE_TYPE(TBeschaffung)
NL_DECLARE_TYPE(Tk40WinkelStMontageTyp)
NL_DECLARE_TYPE(TBogenRadiusTyp)
NL_DECLARE_TYPE(TNenndruckTyp)
NL_DECLARE_TYPE(TErgiebigkeitUnit)
NL_DECLARE_TYPE(TKammerTyp)
NL_DECLARE_TYPE(TKammerAusf)
NL_DECLARE_TYPE(TVerteilerTyp)
NL_DECLARE_TYPE(TLunoxAnschlussTyp)
NL_DECLARE_TYPE(TKammerAnzahlTyp)
NL_DECLARE_TYPE(TFormTyp)
NL_DECLARE_TYPE(TVerwendung)
NL_DECLARE_TYPE(TSanitaerTyp)
NL_DECLARE_TYPE(TKonsoleTyp)
NL_DECLARE_TYPE(TKonsolePosKind)
NL_DECLARE_TYPE(TZugankerMode)
NL_DECLARE_TYPE(TStutzenTyp)
NL_DECLARE_TYPE(TRohrTyp)
NL_DECLARE_TYPE(TRundrohrAnschlussTyp)
NL_DECLARE_TYPE(TVorekTyp)
NL_DECLARE_TYPE(TLunoxTyp)
NL_DECLARE_TYPE(TLunoxAbgangTyp)
NL_DECLARE_TYPE(TAusrichtung)
NL_DECLARE_TYPE(TPosAlign)
NL_DECLARE_TYPE(THYSTyp)

// One bit per member, bit number = ordinal.
using TApplicationTyps = nlib::TNLSet<TApplicationTyp>;
using TIsolierungTyps = nlib::TNLSet<TIsolierungTyp>;
using TNenndruecke = nlib::TNLSet<TNenndruckTyp>;
using TVerwendungen = nlib::TNLSet<TVerwendung>;
using TStutzenTyps = nlib::TNLSet<TStutzenTyp>;
using THYSTyps = nlib::TNLSet<THYSTyp>;
NL_DECLARE_TYPE(TApplicationTyps)
NL_DECLARE_TYPE(TIsolierungTyps)
NL_DECLARE_TYPE(TNenndruecke)
NL_DECLARE_TYPE(TVerwendungen)
NL_DECLARE_TYPE(TStutzenTyps)
NL_DECLARE_TYPE(THYSTyps)

/// Registers the enumerations and sets above (called by InitTDB40).
void RegisterTypesOfTDB40Types();

} // namespace tdb40
