/*
 * Feeds the planning model's classes to the type registry and counts the users of its process-wide
 * application data. RegisterK40 opens a registry phase, runs the long list of registration calls
 * once and closes the phase; the same list enters three chamber joint classes in a table of
 * Tk40KammerVer. InitK40 and ShutdownK40 work apart from that: they share only a counter, and the
 * data is cleared when it comes back to 0. The header bundles the three functions into one
 * start-up unit, together with the units this one builds on.
 */
#include "k40/K40Init.h"

#include "nlib/core/Rtti.h"
#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TK40SettingUser.h"
#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenHYS.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerMK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40HYSAbschnitt.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/TK40ProjectData.h"
#include "k40/appl/TKommissionData.h"
#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/appl/Tk40Document.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/aufbau/Tk40Aufbau.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/calculate/Tk40Calculate.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpHYS.h"
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheGrp.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheItem.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/isolierung/Tk40IsoGeneticMF.h"
#include "k40/isolierung/Tk40MFIsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/kammer/Tk40Kammer.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/kammer/Tk40KammerHYS.h"
#include "k40/kammer/Tk40KammerListHYS.h"
#include "k40/hys/TK40HYSIsolierung.h"
#include "k40/hys/Tk40DuesenrohrBohrungen.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSDuesenrohr.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"
#include "k40/kammer/Tk40KammerVerbindung.h"
#include "k40/kammer/Tk40KammerVerbindungRundrohr.h"
#include "k40/kammer/Tk40KammerVerbindungVierkant.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKAusfuehrung.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKEndbodenBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKFlanschBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKBlechzuschnittEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKFlanschEntkopplung.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/ausgabe/material/Tk40Artikel.h"
#include "k40/ausgabe/material/Tk40ArtikelJob.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40ArtikelMenge.h"
#include "k40/ausgabe/material/Tk40ArtikelSumme.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "k40/positionlist/Tk40PositionList.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "k40/stutzensegment/Tk40Huelse.h"
#include "k40/stutzensegment/Tk40StutzenSegment.h"

namespace k40 {

namespace {
// InitK40 calls not yet matched by a ShutdownK40. It never goes below 0, because ShutdownK40
// returns ahead of the decrement when it is 0. A plain int without a lock, so start-up and
// shutdown belong on one thread.
int g_initCount = 0;

/// Every type of the planning model that the streams may meet; types reached from these
/// (ancestors, fields, template arguments) are registered with them.
void RegisterK40Types()
{
    // A call such as RegisterTypesOfTk40Abschnitt asks TypeOf for the classes of one header. A
    // class that the streams may meet but that no listed type reaches needs a call of its own
    // here, or the registry phase closes without it.
    RegisterTypesOfIk40ArtikelHandler();
    // Material articles, their jobs, lists, quantities and sums.
    RegisterTypesOfTk40ArtikelJob();
    RegisterTypesOfTk40Artikel();
    RegisterTypesOfTk40ArtikelList();
    RegisterTypesOfTk40ArtikelMenge();
    RegisterTypesOfTk40ArtikelSumme();
    RegisterTypesOfTk40MaterialAusgabeGrp();
    RegisterTypesOfTK40FertProfilzuschnitt();
    RegisterTypesOfTK40AusgabeFertigung();
    RegisterTypesOfTk40AusgabeGrp();
    RegisterTypesOfTk40Document();
    RegisterTypesOfTK40SettingSystem();
    RegisterTypesOfTK40SettingUser();
    RegisterTypesOfTAuTxtParameter();
    RegisterTypesOfTAusschreibungsText();
    RegisterTypesOfTK40AusschrTextArtikel();
    RegisterTypesOfTK40AusschrTextArtikelGrp();
    RegisterTypesOfTK40AusschrTextArtikelGrpVer();
    RegisterTypesOfTK40AusschrTextArtikelGrpHYS();
    RegisterTypesOfTK40AusschreibungstextGrp();
    // Build-up elements and templates, before the distance nozzles that own their columns.
    RegisterTypesOfTk40Aufbau();
    RegisterTypesOfTk40AufbauElementGrp();
    RegisterTypesOfTk40AufbauTemplateList();
    RegisterTypesOfTk40AufbauTemplateListList();
    RegisterTypesOfTk40TemplateInsertList();
    // Insulation and consoles of the product and its sections.
    RegisterTypesOfTK40Isolierung();
    // Tk40Abschnitt names this class only as the type of its IsoAbschn property and sets no class
    // for the part itself. More specific kinds are not mentioned there, so they depend on calls of
    // their own.
    RegisterTypesOfTk40IsoAbschn();
    RegisterTypesOfTk40IsoGeneticMF();
    RegisterTypesOfTk40MFIsoAbschn();
    // The special console's column executions.
    RegisterTypesOfTk40SKAusfuehrung();
    RegisterTypesOfTk40SKVierkantrohrAusf();
    RegisterTypesOfTk40SKRohrAusf();
    RegisterTypesOfTk40SKMuffeAusf();
    // Its decouplings and base plates, then the special console that holds them.
    RegisterTypesOfTk40SKEntkopplung();
    RegisterTypesOfTk40SKFlanschEntkopplung();
    RegisterTypesOfTk40SKEndbodenEntkopplung();
    RegisterTypesOfTk40SKBlechzuschnittEntkopplung();
    RegisterTypesOfTk40SKBodenplatte();
    RegisterTypesOfTk40SKFlanschBodenplatte();
    RegisterTypesOfTk40SKEndbodenBodenplatte();
    RegisterTypesOfTk40SKBlechzuschnittBodenplatte();
    RegisterTypesOfTk40Sonderkonsole();
    RegisterTypesOfTk40KonsoleGrp();
    RegisterTypesOfTk40VerKonsoleGrp();
    // The console part of a section. Tk40Abschnitt reaches it the same way as the insulation part,
    // through a property, and counts its consoles as 0 where a section has no such part.
    RegisterTypesOfTk40KonsoleAbschn();
    // Nozzle segments: the base, then the six slots' kinds in slot order.
    RegisterTypesOfTk40StutzenSegment();
    RegisterTypesOfTk40Bohrung();
    RegisterTypesOfTk40BohrungRundrohr();
    RegisterTypesOfTk40BohrungVierkant();
    RegisterTypesOfTk40Huelse();
    RegisterTypesOfTk40StuAnschluss();
    RegisterTypesOfTk40ReduzierungSegment();
    RegisterTypesOfTk40BogenSegment();
    RegisterTypesOfTk40StuAbschluss();
    RegisterTypesOfTk40ArmaturSegment();
    // Nozzles: the base, the aligned, extra and automatic kinds, the distance kinds.
    RegisterTypesOfTk40Stutzen();
    RegisterTypesOfTk40AbsolutStutzen();
    RegisterTypesOfTk40ExtraStutzen();
    RegisterTypesOfTk40AutoStutzen();
    RegisterTypesOfTk40VerAutoStutzen();
    RegisterTypesOfTk40HYSAutoStutzen();
    RegisterTypesOfTk40AbstStutzen();
    RegisterTypesOfTk40EndabstandStutzen();
    // The nozzle lists, totals and automatic-nozzle class lists.
    RegisterTypesOfTk40StutzenList();
    // This class and the automatic list below are what a plain section creates for its Extra and
    // Auto values. A section kind may answer GetStutzenListClass with another class; such a list
    // needs registering beside these.
    RegisterTypesOfTk40ExtraStutzenList();
    RegisterTypesOfTk40AutoStutzenList();
    RegisterTypesOfTk40AbstandStutzenList();
    // The totals are no child node: Tk40Abschnitt keeps them, like the class list registered
    // below, in a super value, and its GetItem does not hand them out. A walk over the tree
    // therefore does not come across them.
    RegisterTypesOfTk40StutzenSummen();
    RegisterTypesOfTk40AutoStuClassList();
    // Calculation actions: the base and the chamber profiles.
    RegisterTypesOfTk40Calculate();
    RegisterTypesOfTk40CalcKammerProfil();
    // The end caps and the dished-head intersection.
    RegisterTypesOfTk40CalcEndboden();
    RegisterTypesOfTk40CalcKloepperbodenIntersection();
    // The chamber ends: the plain end, the end-cap ends and their kinds.
    RegisterTypesOfTk40AbschnKammerEnde();
    RegisterTypesOfTk40AbschnKammerEndeEndboden();
    RegisterTypesOfTk40AbschnKammerEndeEndbodenVerRR();
    RegisterTypesOfTk40AbschnKammerEndeEndbodenVerDK();
    RegisterTypesOfTk40AbschnKammerEndeEndbodenVerMK();
    RegisterTypesOfTk40AbschnKammerEndeEndbodenHYS();
    RegisterTypesOfTk40AbschnKammerEndeWinkel();
    // The product base with its section list, its chambers and chamber list.
    RegisterTypesOfTk40AbschnKammer();
    RegisterTypesOfTk40AbschnKammerList();
    // The header behind this call also declares the link base of the closing links, and
    // Tk40Abschnitt builds on Tk40AbschnittItem. Links and sections are thus siblings in one list,
    // which is why their calls stand together.
    RegisterTypesOfTk40AbschnittItem();
    // One call for three classes: the closing link and its left and right forms. All three are
    // registered under the same text, so that text alone does not tell them apart.
    RegisterTypesOfTk40AbschlussAbschnVerkn();
    RegisterTypesOfTk40VerbindungAbschnVerkn();
    RegisterTypesOfTk40AbschnittEnde();
    RegisterTypesOfTk40AbschnittEndeStandard();
    RegisterTypesOfTk40AbschnittEndeWinkel();
    RegisterTypesOfTk40AbschnittEndeVerbindung();
    RegisterTypesOfTk40PositionList();
    RegisterTypesOfTk40HYSAbschnitt();
    RegisterTypesOfTk40HYSAbschnittList();
    RegisterTypesOfTk40KammerVerbindungPositionList();
    RegisterTypesOfTk40AbschnKammerVerbindung();
    // Calls for the classes its properties return have run by now: the chamber list, the extra and
    // automatic nozzle lists, the insulation part and the console part.
    RegisterTypesOfTk40Abschnitt();
    RegisterTypesOfTk40AbschnittList();
    RegisterTypesOfTk40VerAbschnitt();
    RegisterTypesOfTk40VerAbschnittList();
    RegisterTypesOfTk40Kammer();
    RegisterTypesOfTk40KammerList();
    RegisterTypesOfTk40KammerVerbindung();
    RegisterTypesOfTk40Product();
    // The distributor with its chambers, insulation and spindle heights.
    RegisterTypesOfTk40KammerVer();
    // The chamber joints, entered in the distributor chamber's table of joint kinds.
    RegisterTypesOfTk40KammerVerbindungVierkant();
    // Two calls cover the three joint classes entered below, because the Vierkant joint comes in
    // two classes. Both stand ahead of the table entries that refer to their types.
    RegisterTypesOfTk40KammerVerbindungRundrohr();
    // The setter is called on the class, not on an object, so an entry counts for the chambers of
    // the whole process. It receives the address of the description that TypeOf returns by
    // reference, which has to outlive the table. A further joint kind needs both its registration
    // and an entry here.
    Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst,
                                      &nlib::TypeOf<Tk40KammerVerbindungVierkantVerschweisst>());
    Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschraubt,
                                      &nlib::TypeOf<Tk40KammerVerbindungVierkantVerschraubt>());
    Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::Rundrohr, &nlib::TypeOf<Tk40KammerVerbindungRundrohr>());
    RegisterTypesOfTK40VerIsolierung();
    RegisterTypesOfTk40SpindelHoeheItem();
    RegisterTypesOfTk40SpindelHoehe();
    RegisterTypesOfTk40SpindelHoeheGrp();
    RegisterTypesOfTk40Verteiler();
    // The hydraulic separator: its chamber, insulation, nozzle tubes with their bore pattern.
    RegisterTypesOfTk40KammerHYS();
    RegisterTypesOfTk40KammerListHYS();
    RegisterTypesOfTK40HYSIsolierung();
    RegisterTypesOfTk40HYSPUIsoAbschn();
    RegisterTypesOfTk40HYSKonsoleGrp();
    RegisterTypesOfTk40HYSMFIsoAbschn();
    RegisterTypesOfTk40HYSDuesenrohr();
    RegisterTypesOfTk40DuesenrohrBohrungen();
    RegisterTypesOfTk40HYS();
    // Projects and modules last: a module's product value names the product.
    RegisterTypesOfTk40Modul();
    RegisterTypesOfTk40Project();
    RegisterTypesOfTK40ProjectData();
    RegisterTypesOfTKommissionData();
}
} // namespace

// The flag is separate from g_initCount and is not reset: after ShutdownK40 the types stay
// registered, and a later InitK40 needs no second registration. The joint table of Tk40KammerVer
// is filled under the same guard, so it too is set up once.
void RegisterK40()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the phase opens, so that a call arriving while the types are being registered
    // returns at once and does not open a second phase inside the first.
    registered = true;
    // Begin and end must bracket the whole list, since a type registered outside them would not
    // belong to this phase.
    nlib::TypeRegistry::BeginRegistration(u"k40");
    RegisterK40Types();
    nlib::TypeRegistry::EndRegistration();
}

// Only counts; it neither creates nor loads application data. With two users the counter goes to
// 2, the first ShutdownK40 takes it to 1 and leaves the data alone, the second takes it to 0 and
// clears it.
void InitK40()
{
    ++g_initCount;
}

// Each call must answer one InitK40. A surplus call from one user while another still counts would
// use up the other's share and clear the data under it.
void ShutdownK40()
{
    // Without this return an unmatched call would take the counter to -1. The next InitK40 would
    // bring it to 0 and its ShutdownK40 to -1 again, so the data of that round would not be
    // cleared.
    if (g_initCount == 0)
        return;
    // Tested after the decrement, so the clearing happens on the step from 1 to 0. The registered
    // types are not touched.
    if (--g_initCount == 0)
        TK40ApplData::Clear();
}

} // namespace k40
