// The console group holds its special console by its console type: the special-console type
// creates one, another type removes it, a user's stays; the group passes its articles on.

#include "k40/konsole/sonderkonsole/SKTestProduct.h"

#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKMuffeAusf.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/TDB40SuperValues.h"

namespace k40::test {
namespace {

using nlib::TypeOf;

/// A group whose console type a test sets, as a group that chooses a definition will give it.
class SKTypKonsoleGrp : public Tk40KonsoleGrp {
public:
    explicit SKTypKonsoleGrp(nlib::TNLCustomNode* parent)
        : Tk40KonsoleGrp(parent), Typ(new tdb40::TSVKonsoleTyp(this, nullptr, true))
    {
    }
    nlib::TNLSuperValue* GetSVKonsoleTypQuelle() const override { return Typ; }
    tdb40::TKonsoleTyp GetKonsoleTyp() const override { return Typ->TypedValue(); }
    tdb40::TSVKonsoleTyp* Typ;
};

class KonsoleGrpSonderkonsoleTest : public SKFixture {};

TEST_F(KonsoleGrpSonderkonsoleTest, TheSpecialConsoleTypeCreatesOneAndAnotherTypeRemovesIt)
{
    auto* grp = new SKTypKonsoleGrp(Product);
    Product->Add(grp);
    ASSERT_TRUE(Change([] {}));
    EXPECT_EQ(grp->Sonderkonsole(), nullptr);

    ASSERT_TRUE(Change([&] { grp->Typ->SetTypedValue(tdb40::TKonsoleTyp::kotSonderkonsole); }));
    Tk40Sonderkonsole* konsole = grp->Sonderkonsole();
    ASSERT_NE(konsole, nullptr);
    EXPECT_EQ(grp->SonderkonsoleIntf(), static_cast<Ik40Sonderkonsole*>(konsole));
    EXPECT_EQ(konsole->SVHoehe()->TypedValue(), 400);

    // What the user set in it stays while the type stays.
    ASSERT_TRUE(Change([&] {
        konsole->SVHoehe()->SetTypedValue(350);
        konsole->SVSKAusfuehrung()->SetObjectClass(&TypeOf<Tk40SKMuffeAusf>());
    }));
    ASSERT_TRUE(Change([&] { grp->Typ->SetIsChanged(true); }));
    ASSERT_NE(grp->Sonderkonsole(), nullptr);
    EXPECT_EQ(grp->Sonderkonsole()->SVHoehe()->TypedValue(), 350);
    auto* muffe = dynamic_cast<Tk40SKMuffeAusf*>(grp->Sonderkonsole()->SKAusfuehrung());
    ASSERT_NE(muffe, nullptr);
    ASSERT_NE(muffe->Muffe(), nullptr);
    RecordingArtikelHandler handler;
    grp->FillArtikelData(&handler, 3);
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 3, Sonderkonsole Muffe, 0)")));

    ASSERT_TRUE(Change([&] { grp->Typ->SetTypedValue(tdb40::TKonsoleTyp::kotStandkonsole); }));
    EXPECT_EQ(grp->Sonderkonsole(), nullptr);
    handler.Calls.clear();
    grp->FillArtikelData(&handler, 3);
    EXPECT_TRUE(handler.Calls.isEmpty());
}

TEST_F(KonsoleGrpSonderkonsoleTest, AGroupThatKnowsNoTypeKeepsTheSpecialConsoleItIsGiven)
{
    auto* grp = new Tk40KonsoleGrp(Product);
    Product->Add(grp);
    ASSERT_TRUE(Change([] {}));
    EXPECT_EQ(grp->Sonderkonsole(), nullptr);
    ASSERT_TRUE(Change([&] { grp->SVSonderkonsole()->SetObjectClass(&TypeOf<Tk40Sonderkonsole>()); }));
    ASSERT_NE(grp->Sonderkonsole(), nullptr);
    ASSERT_TRUE(Change([&] { grp->Sonderkonsole()->SVHoehe()->SetTypedValue(420); }));
    ASSERT_NE(grp->Sonderkonsole(), nullptr);
    EXPECT_EQ(grp->Sonderkonsole()->SVHoeheSaeuleA()->TypedValue(), 420);
}

} // namespace
} // namespace k40::test
