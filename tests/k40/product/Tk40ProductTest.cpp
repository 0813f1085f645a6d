// The product base with its chambers on the demo database's catalogue: test products under a
// module, their definitions made through the real classes and linking the database's tubes,
// profiles and partition plates.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/TDB40File.h"
#include "tdb40/types/TDB40EnumSuperValues.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLCustomNode;
using nlib::TNLSight;
using nlib::TNLSuperValue;
using namespace tdb40;

template<class T> T* ProductFind(TNLCustomNode* node, const std::function<bool(T*)>& accept)
{
    if (auto* t = dynamic_cast<T*>(node); t && accept(t))
        return t;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            if (T* found = ProductFind<T>(child, accept))
                return found;
    return nullptr;
}

/// Records the messages of each update and takes every update over that has no strict error.
struct ProductDialog {
    QStringList Seen;
    void Show(nlib::TNLMessageList* list, bool& takeOver)
    {
        Seen.clear();
        takeOver = true;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            const nlib::TNLMessage* m = list->GetListItem(i);
            Seen << nlib::TypeOf<nlib::TNLMessageState>().EnumName(int64_t(m->State())) + u'|' + m->Caption() + u'|' + m->Message();
            if (m->State() == nlib::TNLMessageState::msStrictError)
                takeOver = false;
        }
    }
};

class K40Product : public DemoTDBFixture {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &ProductDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        // Products first: they hold links to the definitions made beside them.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    /// A new product of the class, validated once.
    template<class P> P* NewProduct()
    {
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << dialog.Seen.join(u'\n').toStdString();
        return p;
    }
    /// One change of the module; true when it was taken over.
    bool Change(const std::function<void()>& change)
    {
        TNLSuperValue::BeginUpdate(&modul);
        change();
        return TNLSuperValue::EndUpdate();
    }
    Tk40Kammer* Kammer(Tk40Product* p, int32_t i) { return p->GetKammerList()->GetListItem(i); }

    ProductDialog dialog;
    TestModul modul;
};

TEST_F(K40Product, TheBaseRulesFillAFreshProduct)
{
    auto* p = NewProduct<TestVerteiler>();
    EXPECT_EQ(p->GetCount(), 5);
    EXPECT_NE(p->GetProductData(), nullptr);
    EXPECT_EQ(p->GetItem(0), p->GetProductData());
    EXPECT_EQ(p->GetItem(1), p->GetAbschnittList());
    EXPECT_EQ(p->GetItem(2), p->GetKammerList());
    EXPECT_EQ(p->GetItem(5), nullptr);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(p->GetSVRohrTypEnum()->GetCount(), 4);
    EXPECT_EQ(p->GetSVRohrTyp()->TypedValue(), TRohrTyp::rtGeschNormalwSiederohr);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebstemp()->TypedValue(), 110);
    EXPECT_EQ(p->BetriebstempText(), u"110,0°C"_s);
    EXPECT_EQ(p->SollDurchsatzText(), u"0 m³/h"_s);
    EXPECT_EQ(p->AussenFlaecheText(), u"0,000°m²"_s);
    EXPECT_EQ(p->GetAnzahl(), 1);
    EXPECT_EQ(p->Ver(), 1);
    EXPECT_EQ(p->GetApplTyp(), TApplicationTyp::atKP7);
    EXPECT_EQ(p->GetTDBQuerry(), Query());
    EXPECT_EQ(p->GetSVKammerCount()->TypedValue(), 0);
    Ik40Kammer* kammer = reinterpret_cast<Ik40Kammer*>(1);
    EXPECT_TRUE(p->ValidGetKammerIntf(-1, kammer));
    EXPECT_EQ(kammer, nullptr);

    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(0.5); }));
    EXPECT_EQ(p->SollDurchsatzText(), u"0,5 m³/h"_s);
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(12.0); }));
    EXPECT_EQ(p->SollDurchsatzText(), u"12 m³/h"_s);

    ASSERT_TRUE(Change([&] { p->GetSVWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl); }));
    ASSERT_EQ(p->GetSVRohrTypEnum()->GetCount(), 1);
    EXPECT_EQ(p->GetSVRohrTypEnum()->GetTypedItem(0)->Name(), u"Edelstahl"_s);
    EXPECT_EQ(p->GetSVRohrTyp()->TypedValue(), TRohrTyp::rtNone);
}

TEST_F(K40Product, TheChamberListFollowsTheRequestedCount)
{
    auto* p = NewProduct<TestVerteiler>();
    for (int32_t n : {3, 2, 0}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(n); }));
        EXPECT_EQ(p->GetKammerList()->GetCount(), n);
        EXPECT_EQ(p->GetSVKammerCount()->TypedValue(), n);
    }
    ASSERT_TRUE(Change([&] { p->GetSVDefaultKammerCount()->SetTypedValue(3); }));
    Tk40Kammer* k0 = Kammer(p, 0);
    EXPECT_EQ(k0->GetName(), u"Kammer 1"_s);
    ASSERT_EQ(k0->GetSVKammerDefIndexEnum()->GetCount(), 3);
    EXPECT_EQ(k0->GetSVKammerDefIndexEnum()->GetTypedItem(2)->Name(), u"Kammer 3"_s);
    EXPECT_EQ(Kammer(p, 0)->SVKammerDefIndex()->TypedValue(), 0);
    EXPECT_EQ(Kammer(p, 2)->SVKammerDefIndex()->TypedValue(), 1);
    EXPECT_TRUE(Kammer(p, 2)->RTTI_ValueState_KammerDefName());
    ASSERT_TRUE(Change([&] { Kammer(p, 1)->SVKammerDefIndex()->SetTypedValue(5); }));
    EXPECT_EQ(Kammer(p, 1)->SVKammerDefIndex()->TypedValue(), 2);
    EXPECT_EQ(Kammer(p, 1)->KammerDefName(), u"Kammer 3"_s);
    ASSERT_TRUE(Change([&] { Kammer(p, 1)->SetKammerDefName(QString()); }));
    EXPECT_EQ(Kammer(p, 1)->SVKammerDefIndex()->TypedValue(), 0);
    // No definition: no profile, nothing drawn, all cross-section values 0.
    EXPECT_EQ(Kammer(p, 0)->CreateProfilGraphic2D(TNLSight::Front, 100), nullptr);
    EXPECT_DOUBLE_EQ(Kammer(p, 0)->GetSVHoehe()->TypedValue(), 0);
}

} // namespace
} // namespace k40::test
