/*
 * Builds distributors inside a test module, changes them in recorded model changes and hands back
 * the sections, nozzles or reloaded copies that tests examine. SetUp binds the module to the
 * database and routes messages into the dialog, whose text the expectations print on failure. Run
 * assembles a section list on the test distributor, whereas Echt starts from the program's own
 * class and Reihe then fills its rows. The remaining classes override single rules; some of their
 * settings are static and therefore shared between tests, so they have to be reset or restored.
 */
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "TestSupport.h"
#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/math/TNLSVRangeList.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <QBuffer>
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;
using namespace tdb40;

namespace k40::test {

VerAbschnittVerteiler::VerAbschnittVerteiler(TNLCustomNode* parent)
    : TestArtVerteiler(parent), m_svLunoxTyp(new TSVLunoxTyp(this)), m_svIsLiegend(new TNLSVBoolean(this))
{
}

// VerAbschnittList() casts to this same class, so the two must be changed together; otherwise the
// cast yields null.
const TypeInfo& VerAbschnittVerteiler::AbschnittListClass() const { return TypeOf<Tk40VerAbschnittList>(); }

void VerAbschnittVerteiler::ValidateBetriebsdruck(TNLSuperValue* ASender, bool& AValid)
{
    // A value the user changed, or one not yet initialised, is accepted as it stands; the base
    // rule would otherwise get to judge or replace it.
    if (ASender->IsUserChanged() || !ASender->IsInit()) {
        AValid = true;
        return;
    }
    TestArtVerteiler::ValidateBetriebsdruck(ASender, AValid);
}

void VerAbschnittVerteiler::ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid)
{
    // Rundrohr is written on each validation, so a test that changes the flag sees it only after
    // the value is validated again.
    static_cast<TNLSVBoolean*>(ASender)->SetTypedValue(Rundrohr);
    AValid = true;
}

Tk40VerAbschnittList* VerAbschnittVerteiler::VerAbschnittList() const { return dynamic_cast<Tk40VerAbschnittList*>(GetAbschnittList()); }

void VerAbschnittFixture::SetUp()
{
    // Vorgabe is static and would otherwise carry the widths and forbidden ranges of the previous
    // test into this one.
    BasisPositionList::Vorgabe = {};
    modul.SetTDB(TDB());
    SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
}

void VerAbschnittFixture::TearDown()
{
    // The handler points at this fixture's dialog, so it is unhooked before the products are
    // deleted and before the dialog itself goes.
    SuperValueHandler().OnShowMessages = {};
    Clear();
    defLinks.clear();
}

void VerAbschnittFixture::Clear()
{
    // Deleting from the end leaves the indices of the remaining products unchanged.
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
    dialog.Seen.clear();
}

// Adds one section per entry of laengen, with a link before, between and after them. Two entries
// with VerLink::Winkel give Abschluss, section, Winkel, section, Abschluss, five nodes in all. The
// last section is closed by an Abschluss link whatever zwischen says, and an empty laengen leaves
// just the opening link. The callback vorher runs in the same change, before the first node is
// added.
VerAbschnittVerteiler* VerAbschnittFixture::Run(const std::vector<double>& laengen, VerLink zwischen,
                                                const std::function<void(VerAbschnittVerteiler*)>& vorher)
{
    auto* p = modul.AddChild<VerAbschnittVerteiler>();
    EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_TRUE(Change([&] {
        if (vorher)
            vorher(p);
        TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
        liste->Add(&TypeOf<Tk40AbschlussAbschnVerkn>());
        for (size_t i = 0; i < laengen.size(); ++i) {
            liste->Add(&TypeOf<Tk40VerAbschnitt>());
            const bool letzter = i + 1 == laengen.size();
            liste->Add(letzter                        ? &TypeOf<Tk40AbschlussAbschnVerkn>()
                       : zwischen == VerLink::Winkel     ? &TypeOf<Tk40WinkelAbschnVerkn>()
                       : zwischen == VerLink::Verbindung ? &TypeOf<Tk40VerbindungAbschnVerkn>()
                                                      : &TypeOf<Tk40AbschlussAbschnVerkn>());
        }
    })) << Seen();
    return p;
}

// Null when the entry at i is not a Tk40VerAbschnitt, so callers have to check before using it.
Tk40VerAbschnitt* VerAbschnittFixture::Abschnitt(Tk40Product* p, int32_t i)
{
    return dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
}

void VerAbschnittFixture::Halte(TCustomVerteilerDef* def)
{
    // The link stays in defLinks until TearDown, so it outlasts the products that Clear deletes
    // between two cases.
    defLinks.push_back(std::make_unique<TNLLink<TCustomVerteilerDef>>(&modul));
    defLinks.back()->SetTypedObject(def);
}

void VerAbschnittFixture::Definition(VerAbschnittVerteiler* p, double links, double rechts)
{
    auto* def = dynamic_cast<TEinkammerDef*>(TNLTypeDefList::CreateObject(TypeOf<TEinkammerDef>(), &modul));
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
    // failure itself.
    ASSERT_NE(def, nullptr);
    Halte(def);
    def->SetEndabstandLinks(links);
    def->SetEndabstandRechts(rechts);
    ASSERT_TRUE(Change([&] { p->GetSVCustomVerteilerDef()->SetTypedObject(def); })) << Seen();
}

TDoppelkLunoxDef* VerAbschnittFixture::Lunox()
{
    return dynamic_cast<TDoppelkLunoxDef*>(TDB()->Root()->VerteilerGrp()->StahlVerteilerDefGrp()->DoppelkLunoxList()->GetItem(0));
}

double VerAbschnittFixture::LunoxPruefdruck()
{
    // An entry of another type makes the cast null, and the result is then 0.
    auto* ausf = dynamic_cast<TCustomAusf*>(Lunox()->CustomAusfList()->GetItem(0));
    return ausf ? ausf->PruefDruck() : 0;
}

Tk40Verteiler* VerAbschnittFixture::Echt(std::optional<TVerteilerTyp> typ, std::optional<VerLink> link)
{
    auto* p = modul.AddChild<Tk40Verteiler>();
    EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    // The kind is set in a change of its own, so the link and section below are inserted into the
    // list as it stands for that kind.
    if (typ)
        EXPECT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(*typ); })) << Seen();
    if (link) {
        EXPECT_TRUE(Change([&] {
            TNLListNodeSuperValue* liste = p->GetSVAbschnittList();
            const int32_t ende = liste->Count();
            switch (*link) {
            case VerLink::Winkel: p->InsertWinkelAbschnitt(ende); break;
            case VerLink::Verbindung: p->InsertVerbindungAbschnitt(ende); break;
            default:
                // Where the program inserts a link and a section before the closing link.
                liste->Insert(ende - 1, *link == VerLink::Plain ? &TypeOf<Tk40AbschnittVerknuepfung>()
                                                                : &TypeOf<Tk40AbschlussAbschnVerkn>());
                // The link has already pushed the closing node back by one, so index ende now lies
                // just before it. With nodes A, B, C, ende is 3: the link goes to 2, the section
                // to 3, giving A, B, link, section, C.
                liste->Insert(ende, &p->VerAbschnittClass());
                break;
            }
        })) << Seen();
    }
    return p;
}

std::vector<Tk40AbstStutzen*> VerAbschnittFixture::Reihe(Tk40VerAbschnitt* a, const std::vector<double>& abstaende,
                                                         std::optional<double> ende, bool unten)
{
    // The list is fetched anew on each call, so no pointer to it is kept across the change.
    auto liste = [&] { return unten ? static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList()) : a->GetPrimaryList(); };
    TNLListNodeSuperValue* wert = unten ? a->GetSVSecondaryList() : a->GetSVPrimaryList();
    // The row's last entry is its end-distance nozzle, so this is the index the first new nozzle
    // will get. With three entries it is 2; two insertions make five entries, and the loop below
    // returns indices 2 and 3.
    const int32_t vorher = liste()->GetCount() - 1;
    EXPECT_TRUE(Change([&] {
        for (double abstand : abstaende) {
            auto* s = dynamic_cast<Tk40AbstStutzen*>(wert->Insert(wert->Count() - 1, &TypeOf<Tk40AbstStutzen>()));
            ASSERT_NE(s, nullptr);
            s->SVSollAbstand()->SetTypedValue(abstand);
        }
        if (ende)
            liste()->GetAbstStutzen(liste()->GetCount() - 1)->SVSollAbstand()->SetTypedValue(*ende);
    })) << Seen();
    // Read back from the row instead of collecting what Insert returned, so the result holds the
    // objects that are in the row after the change.
    std::vector<Tk40AbstStutzen*> stutzen;
    for (int32_t i = vorher; i < liste()->GetCount() - 1; ++i)
        stutzen.push_back(dynamic_cast<Tk40AbstStutzen*>(liste()->GetAbstStutzen(i)));
    return stutzen;
}

Tk40Verteiler* VerAbschnittFixture::Wiedergelesen(Tk40Verteiler* p)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    {
        // The writer's scope ends before out.data() is read, so whatever its destructor still
        // writes is in the buffer.
        TNLBinWriter writer(&out);
        writer.Save(p);
    }
    auto* geladen = modul.AddChild<Tk40Verteiler>();
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    TNLBinReader reader(&in);
    TObject* object = geladen;
    reader.Load(object, &modul);
    // Load takes the pointer by reference and could exchange the object; the test relies on the
    // distributor already added to the module being filled in place.
    EXPECT_EQ(object, geladen);
    EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    return geladen;
}

// Naming Tk40PositionList bypasses any rule of the direct base Tk40KammerVerbindungPositionList;
// the two kind validators below do the same.
bool BasisPositionList::UseStutzen(Ik40Stutzen* AStutzen, bool& AAbort) { return Tk40PositionList::UseStutzen(AStutzen, AAbort); }

void BasisPositionList::ValidatePosWidth(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, Vorgabe.Breite); }

void BasisPositionList::ValidateMaxDistance(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, Vorgabe.MaxAbstand); }

void BasisPositionList::ValidateForbiddenRangeList(TNLSuperValue* ASender, bool& AValid)
{
    // An empty Verboten means the plain rule, not "no forbidden range". Entries {0, 100} and {400,
    // 500} replace that rule with exactly these two ranges.
    if (Vorgabe.Verboten.empty()) {
        Tk40PositionList::ValidateForbiddenRangeList(ASender, AValid);
        return;
    }
    TNLRangeList liste;
    for (auto [links, rechts] : Vorgabe.Verboten)
        liste.Add(TNLRange::Create(links, rechts));
    static_cast<TNLSVRangeList*>(ASender)->SetTypedValue(liste);
    AValid = true;
}

void BasisPositionList::ValidatePosAKind(TNLSuperValue* ASender, bool& AValid) { Tk40PositionList::ValidatePosAKind(ASender, AValid); }

void BasisPositionList::ValidatePosBKind(TNLSuperValue* ASender, bool& AValid) { Tk40PositionList::ValidatePosBKind(ASender, AValid); }

VerAbschlussStutzen::VerAbschlussStutzen(TNLCustomNode* parent) : Tk40VerExtraStutzen(parent), m_abschluss(new TestStuAbschluss(this)) {}

// The end piece is served from the field by GetItem, not from the base's items, so it is deleted
// here.
VerAbschlussStutzen::~VerAbschlussStutzen() { delete m_abschluss; }

bool VerAbschlussStutzen::ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const
{
    AAbschluss = m_abschluss;
    return true;
}

TNLCustomNode* VerAbschlussStutzen::GetItem(int32_t AIndex) const
{
    // The end piece sits one past the base's items: with two of those, GetCount gives 3 and index
    // 2 returns it.
    return AIndex == Tk40VerExtraStutzen::GetCount() ? m_abschluss : Tk40VerExtraStutzen::GetItem(AIndex);
}

// Returns false without a distributor above or while its definition is invalid. A valid definition
// that is not a TTypQDef still returns true, with ADef left null.
bool TypQNahtVerbindung::ValidGetKammerVerbindungDef(TKammerVerbindungDef*& ADef)
{
    ADef = nullptr;
    auto* verteiler = FindParentIntf<Ik40Verteiler>();
    if (!verteiler || verteiler->GetSVVerteilerDef()->IsInvalid())
        return false;
    if (auto* q = dynamic_cast<TTypQDef*>(verteiler->GetSVVerteilerDef()->TypedObject()))
        ADef = q->KammerVerbVerschweisst();
    return true;
}

// Swaps the class registered for VierkantVerschweisst for as long as this object lives. Vorher is
// read before the swap, and the destructor puts it back; nested instances must therefore end in
// reverse order. The registration is static, so it affects all distributors, not just one.
TypQNahtKlasse::TypQNahtKlasse() : Vorher(Tk40KammerVer::VerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst))
{
    Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst, &TypeOf<TypQNahtVerbindung>());
}

TypQNahtKlasse::~TypQNahtKlasse() { Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst, Vorher); }

NL_REGISTER_CLASS(VerAbschnittVerteiler, "K40VerAbschnittTest") {}
NL_REGISTER_CLASS(TypQNahtVerbindung, "K40VerAbschnittTest") {}
NL_REGISTER_CLASS(BasisPositionList, "K40VerAbschnittTest") {}
NL_REGISTER_CLASS(VerAbschlussStutzen, "K40VerAbschnittTest") {}

} // namespace k40::test

namespace kp7test {
// Lists the same four types under the same name as the registration lines above; keep both in step
// when adding a type.
void RegisterVerAbschnittTestTypes() { RegisterSamplePhase<k40::test::VerAbschnittVerteiler, k40::test::TypQNahtVerbindung, k40::test::BasisPositionList,
                                                   k40::test::VerAbschlussStutzen>(u"K40VerAbschnittTest"); }
} // namespace kp7test
