#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "TestSupport.h"
#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/verteiler/Ik40Verteiler.h"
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

const TypeInfo& VerAbschnittVerteiler::AbschnittListClass() const { return TypeOf<Tk40VerAbschnittList>(); }

void VerAbschnittVerteiler::ValidateBetriebsdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsUserChanged() || !ASender->IsInit()) {
        AValid = true;
        return;
    }
    TestArtVerteiler::ValidateBetriebsdruck(ASender, AValid);
}

void VerAbschnittVerteiler::ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid)
{
    static_cast<TNLSVBoolean*>(ASender)->SetTypedValue(Rundrohr);
    AValid = true;
}

Tk40VerAbschnittList* VerAbschnittVerteiler::VerAbschnittList() const { return dynamic_cast<Tk40VerAbschnittList*>(GetAbschnittList()); }

void VerAbschnittFixture::SetUp()
{
    modul.SetTDB(TDB());
    SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
}

void VerAbschnittFixture::TearDown()
{
    SuperValueHandler().OnShowMessages = {};
    Clear();
    defLinks.clear();
}

void VerAbschnittFixture::Clear()
{
    while (modul.GetCount() > 0)
        modul.Delete(modul.GetCount() - 1);
    dialog.Seen.clear();
}

bool VerAbschnittFixture::Change(const std::function<void()>& change)
{
    TNLSuperValue::BeginUpdate(&modul);
    change();
    return TNLSuperValue::EndUpdate();
}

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

Tk40VerAbschnitt* VerAbschnittFixture::Abschnitt(Tk40Product* p, int32_t i)
{
    return dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
}

void VerAbschnittFixture::Halte(TCustomVerteilerDef* def)
{
    defLinks.push_back(std::make_unique<TNLLink<TCustomVerteilerDef>>(&modul));
    defLinks.back()->SetTypedObject(def);
}

void VerAbschnittFixture::Definition(VerAbschnittVerteiler* p, double links, double rechts)
{
    auto* def = dynamic_cast<TEinkammerDef*>(TNLTypeDefList::CreateObject(TypeOf<TEinkammerDef>(), &modul));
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
    auto* ausf = dynamic_cast<TCustomAusf*>(Lunox()->CustomAusfList()->GetItem(0));
    return ausf ? ausf->PruefDruck() : 0;
}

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

TypQNahtKlasse::TypQNahtKlasse() : Vorher(Tk40KammerVer::VerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst))
{
    Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst, &TypeOf<TypQNahtVerbindung>());
}

TypQNahtKlasse::~TypQNahtKlasse() { Tk40KammerVer::SetVerbindungClass(Tk40KammerVer::TVerbindungArt::VierkantVerschweisst, Vorher); }

NL_REGISTER_CLASS(VerAbschnittVerteiler, "K40VerAbschnittTest") {}
NL_REGISTER_CLASS(TypQNahtVerbindung, "K40VerAbschnittTest") {}

} // namespace k40::test

namespace kp7test {
void RegisterVerAbschnittTestTypes() { RegisterSamplePhase<k40::test::VerAbschnittVerteiler, k40::test::TypQNahtVerbindung>(u"K40VerAbschnittTest"); }
} // namespace kp7test
