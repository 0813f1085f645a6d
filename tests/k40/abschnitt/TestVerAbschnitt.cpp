#include "k40/abschnitt/TestVerAbschnitt.h"


#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40PositionList)

using namespace nlib;
using namespace tdb40;

namespace k40::test {

namespace {

bool IterateTestRow(Tk40StutzenList* AList, const Tk40StutzenIntfMethod& AMethod, bool ANurAbstand)
{
    bool abort = false;
    for (int32_t i = 0; AList && i < AList->GetCount() && !abort; ++i) {
        Tk40Stutzen* stutzen = AList->GetListItem(i);
        if (!ANurAbstand || dynamic_cast<Tk40AbstStutzen*>(stutzen))
            AMethod(stutzen, abort);
    }
    return !abort;
}

} // namespace

TestVerAbschnitt::TestVerAbschnitt(TNLCustomNode* parent)
    : TestAbschnitt(parent),
      m_svPrimaryList(new TNLListNodeSuperValue(this, this, TypeOf<Tk40PrimaryStutzenList>(), nullptr)),
      m_svSecondaryList(new TNLListNodeSuperValue(this, this, TypeOf<Tk40SecondaryStutzenList>(), nullptr)),
      m_svMinEndabstandRechts(new TNLSVDouble(this)), m_svPositionList(new TNLObjectSuperValueT<Tk40PositionList>(this)),
      m_svWinkelOffset(new TNLSVDouble(this)),
      m_svAbschnKammerVerbindung(
          new Tk40SVAbschnKammerVerbindung(this, TNLValidateEvent(this, &TestVerAbschnitt::ValidateAbschnKammerVerbindung)))
{
}

TNLSVDouble* TestVerAbschnitt::GetSVWinkelOffset(TNLSide ASide) const
{
    return TestAbschnitt::GetSVWinkelOffset(ASide) ? m_svWinkelOffset : nullptr;
}

Tk40PrimaryStutzenList* TestVerAbschnitt::PrimaryList() const
{
    return dynamic_cast<Tk40PrimaryStutzenList*>(m_svPrimaryList->List());
}

Tk40SecondaryStutzenList* TestVerAbschnitt::SecondaryList() const
{
    return dynamic_cast<Tk40SecondaryStutzenList*>(m_svSecondaryList->List());
}

Ik40PrimaryStutzenList* TestVerAbschnitt::GetPrimaryListIntf() const { return PrimaryList(); }

Ik40SecondaryStutzenList* TestVerAbschnitt::GetSecondaryListIntf() const { return SecondaryList(); }

Ik40VerAbschnitt* TestVerAbschnitt::NextVerAbschnittIntf() const { return dynamic_cast<Ik40VerAbschnitt*>(NextAbschnitt()); }

bool TestVerAbschnitt::IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateTestRow(PrimaryList(), AMethod, true) && IterateTestRow(SecondaryList(), AMethod, true);
}

bool TestVerAbschnitt::IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateTestRow(PrimaryList(), AMethod, false) && IterateTestRow(SecondaryList(), AMethod, false) &&
           TestAbschnitt::IterateStutzenIntf(AMethod);
}

bool TestVerAbschnitt::ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList)
{
    AList = m_svPrimaryList->IsValid() ? PrimaryList() : nullptr;
    return m_svPrimaryList->IsValid();
}

bool TestVerAbschnitt::ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList)
{
    AList = m_svSecondaryList->IsValid() ? SecondaryList() : nullptr;
    return m_svSecondaryList->IsValid();
}

void TestVerAbschnitt::ValidateEnde(TNLSuperValue* ASender, bool& AValid, TNLSuperValue* AVerknTyp)
{
    if (ASender->CheckAbort({AVerknTyp}))
        return;
    const TypeInfo* klasse = nullptr;
    switch (static_cast<Tk40SVAbschnVerknTyp*>(AVerknTyp)->TypedValue()) {
    case Tk40AbschnVerknTyp::Abschluss: klasse = &TypeOf<Tk40AbschnittEndeStandard>(); break;
    case Tk40AbschnVerknTyp::Winkel: klasse = &TypeOf<Tk40AbschnittEndeWinkel>(); break;
    case Tk40AbschnVerknTyp::Verbindung: klasse = &TypeOf<Tk40AbschnittEndeVerbindung>(); break;
    default: break;
    }
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(klasse);
    AValid = true;
}

void TestVerAbschnitt::ValidateAbschnKammerVerbindung(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TSVVerteilerTyp* typ = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
    if (ASender->CheckAbort({typ}))
        return;
    const TVerteilerTyp art = typ ? typ->TypedValue() : TVerteilerTyp::vtNone;
    m_svAbschnKammerVerbindung->SetObjectClass(art == TVerteilerTyp::vtTypQ        ? &TypeOf<Tk40AbschnKammerVerbindungVierkant>()
                                               : art == TVerteilerTyp::vtRundrohrQ ? &TypeOf<Tk40AbschnKammerVerbindungRundrohr>()
                                                                                   : nullptr);
    AValid = true;
}

void TestVerAbschnitt::ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEnde(ASender, AValid, GetSVAbschnVerknTypA());
}

void TestVerAbschnitt::ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEnde(ASender, AValid, GetSVAbschnVerknTypB());
}

TestArtVerteiler::TestArtVerteiler(TNLCustomNode* parent)
    : TestVerteiler(parent), m_svVerteilerTyp(new TSVVerteilerTyp(this)), m_svIsFixAbstand(new TNLSVBoolean(this))
{
}

TestArtHYS::TestArtHYS(TNLCustomNode* parent) : TestHYS(parent), m_svHYSTyp(new TSVHYSTyp(this)) {}

const TypeInfo& TestArtHYS::AbschnittListClass() const { return TypeOf<Tk40HYSAbschnittList>(); }

NL_REGISTER_CLASS(TestVerAbschnitt, "K40Test")
{
    using C = TestVerAbschnitt;
    c.Field(u"FSVPrimaryList", &C::m_svPrimaryList).IO();
    c.Field(u"FSVSecondaryList", &C::m_svSecondaryList).IO();
    c.Field(u"FSVPositionList", &C::m_svPositionList).IO();
    c.Field(u"FSVAbschnKammerVerbindung", &C::m_svAbschnKammerVerbindung).IO();
}
NL_REGISTER_CLASS(TestArtVerteiler, "K40Test") {}
NL_REGISTER_CLASS(TestArtHYS, "K40Test") {}

} // namespace k40::test
