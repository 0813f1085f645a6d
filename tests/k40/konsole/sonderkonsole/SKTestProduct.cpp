/*
 * Gives the special console tests a module with one product whose material, round-tube flag and
 * chamber width can be set freely. The suite set-up first marks the tubes in the demo database;
 * each test then gets a fresh value handler, module and product, and SetProduct changes the three
 * values together. Messages are collected on the way, and a strict error refuses the change.
 */
#include "k40/konsole/sonderkonsole/SKTestProduct.h"

#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/types/TDB40SuperValues.h"

namespace k40::test {

SKTestProduct::SKTestProduct(nlib::TNLCustomNode* parent)
    : nlib::TNLListNode<nlib::TNLCustomNode>(parent), Werkstoff(new tdb40::TSVWerkstoffTyp(this, nullptr, true)),
      IsRundrohr(new nlib::TNLSVBoolean(this, nullptr, true)), KammerBreite(new nlib::TNLSVDouble(this, nullptr, true))
{
}

tdb40::TTDBRoot* SKTestProduct::GetTDBRoot() const { return DemoTDBFixture::TDB()->Root(); }

// On false ADimWert keeps what the caller passed in, so it may be read only after true.
bool SKTestProduct::ValidGetMaxDimWertMidd(nlib::TNLSide, int32_t, int32_t& ADimWert) const
{
    if (!MaxDimWertBereit)
        return false;
    ADimWert = MaxDimWert;
    return true;
}

void SKFixture::SetUpTestSuite()
{
    DemoTDBFixture::SetUpTestSuite();
    tdb40::TTDBBauteilGrp* bauteile = TDB()->Root()->BauteilGrp();
    auto mark = [](nlib::TNLCustomNode* list) {
        // A null list simply marks nothing.
        for (int32_t i = 0; list && i < list->GetCount(); ++i)
            if (auto* rohr = dynamic_cast<tdb40::TBauCustomSonderkonsoleRohr*>(list->GetItem(i)))
                rohr->SetSonderkonsole(true);
    };
    mark(bauteile->StahlBauteilGrp()->RohrGrp()->NahtlStahlrohrList());
    mark(bauteile->EdelStahlBauteilGrp()->RohrGrp()->EdelstahlrohrList());
}

void SKFixture::SetUp()
{
    nlib::CreateSuperValueHandler();
    // The event is bound before the first SetProduct, so messages of that update are collected
    // too.
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(this, &SKFixture::ShowMessages);
    Modul = std::make_unique<TestModul>();
    Modul->SetTDB(TDB());
    Product = new SKTestProduct(Modul.get());
    Modul->Add(Product);
    ASSERT_TRUE(SetProduct(tdb40::TWerkstoffTyp::wsStahl, false, 200));
}

void SKFixture::TearDown()
{
    Modul.reset();
    // Replacing the handler after the module is gone drops the event that points at this fixture.
    nlib::CreateSuperValueHandler();
}

void SKFixture::ShowMessages(nlib::TNLMessageList* AList, bool& ATakeOver)
{
    for (int32_t i = 0; i < AList->GetCount(); ++i)
        Messages << AList->GetListItem(i)->Message();
    // As the application's dialog without a user: what cannot be carried out is refused.
    ATakeOver = AList->GetMessageCount(nlib::TNLMessageState::msStrictError) == 0;
}

bool SKFixture::SetProduct(tdb40::TWerkstoffTyp AWerkstoff, bool ARundrohr, double AKammerBreite)
{
    return Change([&] {
        Product->Werkstoff->SetTypedValue(AWerkstoff);
        Product->IsRundrohr->SetTypedValue(ARundrohr);
        Product->KammerBreite->SetTypedValue(AKammerBreite);
    });
}

} // namespace k40::test
