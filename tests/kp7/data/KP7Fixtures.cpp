#include "kp7/data/KP7Fixtures.h"

#include "ModelChange.h"

#include "k40/SharedDemoTDB.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/stutzen/Tk40ExtraStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <functional>
#include <optional>

namespace kp7::test {

QString DemoTDBFile() { return tdb40::test::DemoTDBPath(); }

QString DemoAUTextFile() { return QStringLiteral(KP7_DEMO_AUTXT_FILE); }

void KP7DemoTDBFixture::SetUpTestSuite() { k40::test::SharedDemoTDB::Enter(); }

void KP7DemoTDBFixture::TearDownTestSuite() { k40::test::SharedDemoTDB::Leave(); }

tdb40::TTDB40* KP7DemoTDBFixture::TDB()
{
    k40::Tk40TDBData* data = k40::TK40ApplData::TDBData(tdb40::TApplicationTyp::atKP7);
    return data ? data->TDB40() : nullptr;
}

k40::Tk40Verteiler* PlanDemoVerteiler(Tkp7Project& AProject, tdb40::TVerteilerTyp ATyp)
{
    using namespace k40;
    using namespace tdb40;
    using nlib::TypeOf;
    Tkp7Project* project = &AProject;
    const auto change = [&](const std::function<void()>& AChange) { return kp7test::ChangeModel(project, AChange); };
    Tk40Modul* modul = project->InsertModul(-1, Tk40ProductTyp::Verteiler);
    auto* v = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    EXPECT_NE(v, nullptr);
    if (!v)
        return nullptr;
    // The fixed single chamber, the boiler and the LUNOX kinds are offered by their own uses
    // only: each is reached through its use, as the planner reaches it (choosing the use sets
    // its first kind; the boiler use's second kind is chosen then).
    std::optional<TVerwendung> verwendung;
    switch (ATyp) {
    case TVerteilerTyp::vtEinkammerFix:
        verwendung = TVerwendung::veSanitaerFix;
        break;
    case TVerteilerTyp::vtDoppelkKessel:
    case TVerteilerTyp::vtTypQKessel:
        verwendung = TVerwendung::veKesselverteiler;
        break;
    case TVerteilerTyp::vtDoppelkLunox:
        verwendung = TVerwendung::veLunox;
        break;
    default:
        break;
    }
    if (verwendung)
        EXPECT_TRUE(change([&] { v->GetSVVerwendung()->SetTypedValue(*verwendung); }));
    v = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    if (v->GetSVVerteilerTyp()->TypedValue() != ATyp)
        EXPECT_TRUE(change([&] { v->GetSVVerteilerTyp()->SetTypedValue(ATyp); }));
    // The module holds the product; a validation may have put a new one in its place.
    v = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    Tk40Abschnitt* abschnitt = v->GetAbschnittList()->GetAbschnitt(0);
    if (!abschnitt)
        return v;
    EXPECT_TRUE(change([&] {
        auto* s = static_cast<Tk40VerExtraStutzen*>(abschnitt->GetSVExtraList()->Add(&TypeOf<Tk40VerExtraStutzen>()));
        s->SVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
        s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        s->SVKammerIndex()->SetTypedValue(0);
        s->SVRelX()->SetTypedValue(abschnitt->GetSVLaenge()->TypedValue() / 2);
    }));
    if (abschnitt->GetExtraList()->GetCount() == 0)
        return v;
    Tk40Stutzen* s = abschnitt->GetExtraList()->GetListItem(0);
    // DN 50 at PN 16, a size every valve series holds.
    EXPECT_TRUE(change([&] {
        s->SVDimension()->SetTypedObject(KP7DemoTDBFixture::TDB()->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList()->FindDim(50));
        s->SVNenndruck()->SetTypedValue(TNenndruckTyp::pn16);
    }));
    // On the square type Q the nozzle passes the chamber above its own and is reduced: a
    // reducer follows its connection.
    if (ATyp == TVerteilerTyp::vtTypQ)
        EXPECT_TRUE(change([&] {
            s->SVKammerIndex()->SetTypedValue(1);
            s->SVKammerDurchf()->SetTypedValue(true);
            s->SVReduziert()->SetTypedValue(true);
        }));
    // The valve: the first standard the segment offers for the nozzle. The fixed-place kinds
    // give an extra nozzle no valve; there it goes on the first nozzle of the top row. The
    // boiler kinds take no valve at all.
    Tk40Stutzen* mitArmatur = v->GetSVArmaturEnabled()->TypedValue() ? s : nullptr;
    auto* verAbschnitt = dynamic_cast<Tk40VerAbschnitt*>(abschnitt);
    if (mitArmatur && !s->ArmaturSegment() && verAbschnitt && verAbschnitt->GetPrimaryList()->GetStutzenCount() > 0)
        mitArmatur = dynamic_cast<Tk40Stutzen*>(verAbschnitt->GetPrimaryList()->GetItem(0));
    if (auto* armatur = mitArmatur ? dynamic_cast<Tk40SimpleArmaturSegment*>(mitArmatur->ArmaturSegment()) : nullptr) {
        TTDB40StdArmaturNorm* norm = nullptr;
        for (int32_t i = 0; i < armatur->SVArmaturNormEnum()->GetCount() && !norm; ++i)
            norm = armatur->SVArmaturNormEnum()->TypedItems(i)->GetTypedObject();
        EXPECT_NE(norm, nullptr) << (s->SVDimension()->TypedObject() ? s->SVDimension()->TypedObject()->GetName().toStdString() : "-")
                                 << " " << armatur->SVEnabled()->TypedValue() << " " << armatur->SVArmaturNormEnum()->GetCount();
        EXPECT_TRUE(change([&] { armatur->SVArmaturNorm()->SetTypedObject(norm); }));
    }
    TK40VerIsolierung* iso = v->VerIsolierung();
    if (iso && iso->SVIsolierungTypEnum()->GetCount() > 0) {
        const TIsolierungTyp typ = iso->SVIsolierungTypEnum()->GetTypedValue(iso->SVIsolierungTypEnum()->GetCount() - 1);
        EXPECT_TRUE(change([&] { iso->SVIsolierungTyp()->SetTypedValue(typ); }));
    }
    return v;
}

} // namespace kp7::test
