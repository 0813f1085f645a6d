/*
 * Gives the enumerations and sets of the application their runtime names, under the unit
 * "TDB40.Types". Each enumeration registration passes its member names as a list without values,
 * so the place in the list is what ties a name to a member. Two enumerations also answer to an
 * earlier qualified name through an alias. RegisterTypesOfTDB40Types finally requests all 40
 * enumerations and then the six sets built on them. A new type needs both its registration and its
 * line in that function.
 */
#include "tdb40/types/TDB40Types.h"

#include "nlib/core/RttiRegistration.h"

namespace tdb40 {

// Shares the prefix at with TArtikelTyp below. These names are not the display form:
// ApplicationTypName yields "KP7" where the registered name is atKP7.
NL_REGISTER_ENUM(TApplicationTyp, "TDB40.Types")
{
    e.Names({u"atKP7", u"atKOV40", u"atKOV40erp"});
}

NL_REGISTER_ENUM(TArtikelTyp, "TDB40.Types")
{
    e.Names({u"atNone", u"atZubehoer", u"atVerteiler", u"atHYS", u"atIsolierung", u"atKonsole",
             u"atLufttopf", u"atEntleerrinne"});
}

NL_REGISTER_ENUM(TBauEndbodenTyp, "TDB40.Types")
{
    e.Names({u"ebNone", u"ebEink", u"ebDKGanz", u"ebDKVL", u"ebDKRL", u"ebDKVerschlVL", u"ebDKVerschlRL",
             u"ebTypQ", u"ebKloepperb", u"ebFlachgew", u"ebHYS", u"ebHYSPrallbl"});
}

// itNone and itOhne are separate members, so a test for one does not cover the other.
NL_REGISTER_ENUM(TIsolierungTyp, "TDB40.Types")
{
    e.Names({u"itNone", u"itOhne", u"itStandard", u"itPU1", u"itPU2", u"itMF60", u"itMF100"});
}

NL_REGISTER_ENUM(TPUIsoAusf, "TDB40.Types")
{
    e.Names({u"puALUPU", u"puPUshade"});
}

NL_REGISTER_ENUM(TWerkstoffTyp, "TDB40.Types")
{
    e.Names({u"wsNone", u"wsStahl", u"wsEdelstahl"});
}

// There is no None member, so the numbering is shifted by one against the names: rdrReihe1 stands
// at place 0 and rdrReihe2 at place 1.
NL_REGISTER_ENUM(TRohrDimReihe, "TDB40.Types")
{
    e.Names({u"rdrReihe1", u"rdrReihe2"});
}

// farNone and farUnknown are two different states; code that looks for a known row has to exclude
// both.
NL_REGISTER_ENUM(TFlanschArmaturReihe, "TDB40.Types")
{
    e.Names({u"farNone", u"farUnknown", u"farF1", u"farF4", u"farF5", u"farK1"});
}

// The groups after None correspond to the name prefixes of Tk40BauteilTyp, but not in the same
// order: Formteil follows Rohr here, while the Ftl_ names there follow directly on Fla_. A group
// cannot be worked out by counting prefixes.
NL_REGISTER_ENUM(Tk40BauteilGruppe, "TDB40.Types")
{
    e.Names({u"None", u"Divers", u"Endboden", u"Flansch", u"Isolierung", u"Konsole", u"Profil", u"Rohr",
             u"Formteil", u"Stutzen", u"Verteilerkoerper", u"Verschraubung"});
}

// The prefix before the underscore marks the group, and the names of one group stand together. The
// eight insulation members cover round and square shapes with four lists each, in the order
// EinEndb, Mittelst, NurEndb, ZweiEndb. TPUIsoListTyp runs Mittelst, ZweiEndb, EinEndb, NurEndb,
// so its number cannot serve as an offset into this run.
NL_REGISTER_ENUM(Tk40BauteilTyp, "TDB40.Types")
{
    e.Names({u"None", u"Div_Bezeichnungsschild", u"Div_Blechzuschnitt", u"Div_Divers", u"Div_Farbe",
             u"Div_Lufttopf", u"Div_Schutzkappe", u"Div_VerschlussStopfen", u"Ebo_Endboden", u"Ebo_Flachgew",
             u"Ebo_Kloepperb", u"Ebo_HYSPrallbl", u"Fla_BlindFlansch", u"Fla_Boerdel", u"Fla_GlatterBund",
             u"Fla_LosFlansch", u"Fla_VorschweissFlansch", u"Ftl_Anschweissnippel", u"Ftl_Bogen",
             u"Ftl_GewindeReduzierstueck", u"Ftl_Huelse", u"Ftl_Reduzierung", u"Ftl_ReduzierungExz",
             u"Ftl_ReduzierungKonz", u"Ftl_RohrFix", u"Ftl_SonderBogen", u"Ftl_TStueck", u"Ftl_Zwischenrohr",
             u"Ftl_ZwischenrohrKonisch", u"Iso_IsoBand", u"Iso_PUIsoRundEinEndb", u"Iso_PUIsoRundMittelst",
             u"Iso_PUIsoRundNurEndb", u"Iso_PUIsoRundZweiEndb", u"Iso_PUIsoVierkantEinEndb",
             u"Iso_PUIsoVierkantMittelst", u"Iso_PUIsoVierkantNurEndb", u"Iso_PUIsoVierkantZweiEndb",
             u"Kon_AufnahmeRundrohr", u"Kon_HalterungEntlRinne", u"Kon_KonsoleSchuh", u"Kon_KonsoleTopf",
             u"Kon_StandKonsole", u"Kon_Wandbefestigung", u"Kon_WandKonsole", u"Kon_HYSStehkonsole",
             u"Prf_CProfil", u"Prf_UProfil", u"Prf_Vierkantrohr", u"Prf_Winkelstahl", u"Prf_Zwischenblech",
             u"Rhr_EdelstahlRohr", u"Rhr_GeschwStahlRohr", u"Rhr_GewindeRohr", u"Rhr_KesselRohr",
             u"Rhr_NahtlosStahlRohr", u"Rhr_Pressfitting", u"Rhr_Rohr", u"Rhr_SonderRohr",
             u"Rhr_StWKesselRohr", u"Rhr_Zuganker", u"Stu_Entleerrohr", u"Stu_FlanschStutzen",
             u"Stu_GewindeStutzen", u"Stu_GewindeStutzenKonisch", u"Stu_KonischerStutzen", u"Stu_Muffe",
             u"Stu_OvalFlansch", u"Stu_FernoFlanschStutzen", u"Stu_VertAnschlMuffe",
             u"Ver_DoppelkammerStange", u"Ver_DoppelkammerStutzenStange", u"Ver_EinkammerStutzenStange",
             u"Ver_Entleerrinne", u"Vsh_Sechskantschraube", u"Vsh_Sechskantmutter", u"Vsh_Unterlegscheibe",
             u"Vsh_Federring", u"Vsh_Federscheibe"});
}

NL_REGISTER_ENUM(Tk40KammerVerbTyp, "TDB40.Types")
{
    e.Names({u"None", u"Verschweisst", u"Verschraubt"});
}

// With None at place 0, the row number equals the place: FTF_14 is at place 14. A name inserted or
// removed in the middle would break this. The underscore belongs to the registered name only;
// EN558Text shows "FTF-14".
NL_REGISTER_ENUM(TEN_558_1, "TDB40.Types")
{
    e.Names({u"None", u"FTF_1", u"FTF_2", u"FTF_3", u"FTF_4", u"FTF_5", u"FTF_6", u"FTF_7", u"FTF_8",
             u"FTF_9", u"FTF_10", u"FTF_11", u"FTF_12", u"FTF_13", u"FTF_14", u"FTF_15", u"FTF_16",
             u"FTF_17", u"FTF_18", u"FTF_19", u"FTF_20", u"FTF_21", u"FTF_22", u"FTF_23", u"FTF_24",
             u"FTF_25"});
}

NL_REGISTER_ENUM(TGewindeArmaturArt, "TDB40.Types")
{
    e.Names({u"None", u"Kugelhahn"});
}

// Starts with None, as many enumerations here do. The bare text "None" is therefore unique only
// within its own enumeration and needs the type beside it.
NL_REGISTER_ENUM(TTDBQuantumMode, "TDB40.Types")
{
    e.Names({u"None", u"Piece", u"Size", u"Part"});
}

NL_REGISTER_ENUM(Tk40MengenEinheit, "TDB40.Types")
{
    e.Names({u"None", u"Liter", u"Stueck", u"MM", u"CM", u"M", u"Kg", u"Gruppe", u"Satz", u"QM", u"CBM"});
}

NL_REGISTER_ENUM(TBeschaffung, "TDB40.Types")
{
    e.Names({u"None", u"Fertigung", u"Einkauf"});
}

NL_REGISTER_ENUM(Tk40WinkelStMontageTyp, "TDB40.Types")
{
    e.Names({u"Flach", u"Spitz"});
    // The alias is a full name of unit and type, and both parts differ from the current
    // registration. Without it a file that carries the old name could not be matched to this
    // enumeration.
    e.Alias(u"TDB40.KammerVerb.Vierkant.Verschweisst.TMontageTyp"); // the earlier name in stored files
}

// The digits in the names are not places: bt2S, bt3S and bt5S stand at 0, 1 and 2.
NL_REGISTER_ENUM(TBogenRadiusTyp, "TDB40.Types")
{
    e.Names({u"bt2S", u"bt3S", u"bt5S"});
    // Here the unit part is written TDB40Types, without the dot of the current unit name. The text
    // has to match the stored one exactly, so it must not be adapted.
    e.Alias(u"TDB40Types.TBogenTyp"); // the earlier name of the type in stored files
}

// The names rise with the pressure, but the place is not the pressure: pn16 stands at place 3.
// NenndruckWert supplies the value in bar.
NL_REGISTER_ENUM(TNenndruckTyp, "TDB40.Types")
{
    e.Names({u"pnNone", u"pn06", u"pn10", u"pn16", u"pn25", u"pn40"});
}

NL_REGISTER_ENUM(TErgiebigkeitUnit, "TDB40.Types")
{
    e.Names({u"euM2pKG", u"euM2pL", u"euKG", u"euL"});
}

// Flow and return change order between the two circuits: heating runs VL, RL at places 2 and 3,
// cooling runs RL, VL at places 4 and 5. Adding 2 to a heating member therefore gives the opposite
// line of the cooling circuit. The eight names from ktHeizungVL to ktHYS are as many as the
// brushes 12 to 19 described for KammerTypBrushID.
NL_REGISTER_ENUM(TKammerTyp, "TDB40.Types")
{
    e.Names({u"ktNone", u"ktNeutral", u"ktHeizungVL", u"ktHeizungRL", u"ktKuehlungRL", u"ktKuehlungVL",
             u"ktKaltwasser", u"ktWarmwasser", u"ktZirkulation", u"ktHYS"});
}

// Round comes before square here, at places 1 and 2; TFormTyp has them the other way round.
// Converting between the two by number would swap the shapes.
NL_REGISTER_ENUM(TKammerAusf, "TDB40.Types")
{
    e.Names({u"kaNone", u"kaRund", u"kaVierkant", u"kaMultikammer", u"kaDoppelkammer", u"kaDoppelkZwBl",
             u"kaMultiRund"});
}

// The two vtObsolet names hold places 5 and 6. Taking them out would move vtEinkammerFix from 7 to
// 5 and shift the names behind it as well.
NL_REGISTER_ENUM(TVerteilerTyp, "TDB40.Types")
{
    e.Names({u"vtNone", u"vtEinkammer", u"vtRundrohr", u"vtDoppelkammer", u"vtTypQ", u"vtObsoletDreikammer",
             u"vtObsoletMultikammer", u"vtEinkammerFix", u"vtDoppelkKessel", u"vtDoppelkLunox",
             u"vtTypQKessel", u"vtRundrohrQ"});
}

NL_REGISTER_ENUM(TLunoxAnschlussTyp, "TDB40.Types")
{
    e.Names({u"catFixDurchm", u"catVarDurchm"});
}

// ka0 to ka3 stand at the place their digit names, but kaX at place 4 names no number, so the
// place must not be read as a count there. The prefix ka also belongs to TKammerAusf.
NL_REGISTER_ENUM(TKammerAnzahlTyp, "TDB40.Types")
{
    e.Names({u"ka0", u"ka1", u"ka2", u"ka3", u"kaX"});
}

NL_REGISTER_ENUM(TFormTyp, "TDB40.Types")
{
    e.Names({u"ftNone", u"ftVierkant", u"ftRund"});
}

NL_REGISTER_ENUM(TVerwendung, "TDB40.Types")
{
    e.Names({u"veNone", u"veHeizung", u"veKuehlung", u"veSanitaer", u"veKesselverteiler", u"veLunox",
             u"veSanitaerFix"});
}

// Lists the same three waters in the same order as TKammerTyp, but at places 1 to 3 instead of 6
// to 8; a number cannot be carried over unchanged.
NL_REGISTER_ENUM(TSanitaerTyp, "TDB40.Types")
{
    e.Names({u"saNone", u"saKaltwasser", u"saWarmwasser", u"saZirkulation"});
}

NL_REGISTER_ENUM(TKonsoleTyp, "TDB40.Types")
{
    e.Names({u"kotNone", u"kotStandkonsole", u"kotWandkonsole", u"kotWandbefestigung", u"kotSonderkonsole"});
}

// Mid stands between First and Second, so Second has place 3, not 2.
NL_REGISTER_ENUM(TKonsolePosKind, "TDB40.Types")
{
    e.Names({u"None", u"First", u"Mid", u"Second"});
}

// Unlike most enumerations here, the None member comes last; place 0 is zamAuto.
NL_REGISTER_ENUM(TZugankerMode, "TDB40.Types")
{
    e.Names({u"zamAuto", u"zamForce", u"zamNone"});
}

// stObsoletWinkelstelle keeps place 11, which leaves stHYSStandfuss at 12, stEndAbstand at 13 and
// stOvalflansch at 14.
NL_REGISTER_ENUM(TStutzenTyp, "TDB40.Types")
{
    e.Names({u"stNone", u"stFlansch", u"stLosflansch", u"stGewinde", u"stRohr", u"stNutrohr",
             u"stPressfitting", u"stMuffe", u"stEntleerung", u"stEntlueftung", u"stBohrung",
             u"stObsoletWinkelstelle", u"stHYSStandfuss", u"stEndAbstand", u"stOvalflansch"});
}

NL_REGISTER_ENUM(TRohrTyp, "TDB40.Types")
{
    e.Names({u"rtNone", u"rtGeschNormalwSiederohr", u"rtNahtlNormalwSiederohr", u"rtNahtlNormalwKesselrohr",
             u"rtNahtlStarkwKesselrohr"});
}

NL_REGISTER_ENUM(TRundrohrAnschlussTyp, "TDB40.Types")
{
    e.Names({u"None", u"Aufgesetzt", u"AufgesetztSattel", u"Durchgef", u"DurchgefSattel", u"Gleich",
             u"InnenDurchgef", u"InnenEingesch"});
}

// The empty member is called stNoneVorek, which sets it apart from the stNone of TStutzenTyp with
// the same prefix.
NL_REGISTER_ENUM(TVorekTyp, "TDB40.Types")
{
    e.Names({u"stNoneVorek", u"stVorekA", u"stVorekB"});
}

NL_REGISTER_ENUM(TLunoxTyp, "TDB40.Types")
{
    e.Names({u"ctNone", u"ctOben", u"ctSULinks", u"ctSURechts"});
}

NL_REGISTER_ENUM(TLunoxAbgangTyp, "TDB40.Types")
{
    e.Names({u"catNone", u"catFlansch", u"catGewinde", u"catGemischt"});
}

NL_REGISTER_ENUM(TAusrichtung, "TDB40.Types")
{
    e.Names({u"arNone", u"arLeft", u"arCenter", u"arRight"});
}

// Without a None member the positions begin at 0, so paCenter is 1 while arCenter in TAusrichtung
// is 2.
NL_REGISTER_ENUM(TPosAlign, "TDB40.Types")
{
    e.Names({u"paLow", u"paCenter", u"paHigh"});
}

NL_REGISTER_ENUM(THYSTyp, "TDB40.Types")
{
    e.Names({u"hysNone", u"hysKlein", u"hysVierkant", u"hysVierkantROe", u"hysRund", u"hysRundROe"});
}

// The third argument names the element enumeration. The braces stay empty because a set has no
// member names of its own; they are those of the elements registered above.
NL_REGISTER_SET(TApplicationTyps, "TDB40.Types", TApplicationTyp) {}
NL_REGISTER_SET(TIsolierungTyps, "TDB40.Types", TIsolierungTyp) {}
NL_REGISTER_SET(TNenndruecke, "TDB40.Types", TNenndruckTyp) {}
NL_REGISTER_SET(TVerwendungen, "TDB40.Types", TVerwendung) {}
NL_REGISTER_SET(TStutzenTyps, "TDB40.Types", TStutzenTyp) {}
NL_REGISTER_SET(THYSTyps, "TDB40.Types", THYSTyp) {}

// Requests the types in the order in which they are registered above, with the sets after the
// enumerations they are made of. The results are discarded, as only the registration matters.
void RegisterTypesOfTDB40Types()
{
    nlib::TypeOf<TApplicationTyp>();
    nlib::TypeOf<TArtikelTyp>();
    nlib::TypeOf<TBauEndbodenTyp>();
    nlib::TypeOf<TIsolierungTyp>();
    nlib::TypeOf<TPUIsoAusf>();
    nlib::TypeOf<TWerkstoffTyp>();
    nlib::TypeOf<TRohrDimReihe>();
    nlib::TypeOf<TFlanschArmaturReihe>();
    nlib::TypeOf<Tk40BauteilGruppe>();
    nlib::TypeOf<Tk40BauteilTyp>();
    nlib::TypeOf<Tk40KammerVerbTyp>();
    nlib::TypeOf<TEN_558_1>();
    nlib::TypeOf<TGewindeArmaturArt>();
    nlib::TypeOf<TTDBQuantumMode>();
    nlib::TypeOf<Tk40MengenEinheit>();
    nlib::TypeOf<TBeschaffung>();
    nlib::TypeOf<Tk40WinkelStMontageTyp>();
    nlib::TypeOf<TBogenRadiusTyp>();
    nlib::TypeOf<TNenndruckTyp>();
    nlib::TypeOf<TErgiebigkeitUnit>();
    nlib::TypeOf<TKammerTyp>();
    nlib::TypeOf<TKammerAusf>();
    nlib::TypeOf<TVerteilerTyp>();
    nlib::TypeOf<TLunoxAnschlussTyp>();
    nlib::TypeOf<TKammerAnzahlTyp>();
    nlib::TypeOf<TFormTyp>();
    nlib::TypeOf<TVerwendung>();
    nlib::TypeOf<TSanitaerTyp>();
    nlib::TypeOf<TKonsoleTyp>();
    nlib::TypeOf<TKonsolePosKind>();
    nlib::TypeOf<TZugankerMode>();
    nlib::TypeOf<TStutzenTyp>();
    nlib::TypeOf<TRohrTyp>();
    nlib::TypeOf<TRundrohrAnschlussTyp>();
    nlib::TypeOf<TVorekTyp>();
    nlib::TypeOf<TLunoxTyp>();
    nlib::TypeOf<TLunoxAbgangTyp>();
    nlib::TypeOf<TAusrichtung>();
    nlib::TypeOf<TPosAlign>();
    nlib::TypeOf<THYSTyp>();
    nlib::TypeOf<TApplicationTyps>();
    nlib::TypeOf<TIsolierungTyps>();
    nlib::TypeOf<TNenndruecke>();
    nlib::TypeOf<TVerwendungen>();
    nlib::TypeOf<TStutzenTyps>();
    nlib::TypeOf<THYSTyps>();
}

} // namespace tdb40
