// The module's output group: made once through the module's factory, its sub-groups in their
// order and what clearing it reaches, a subclass's further group included.

#include "k40/K40Fixtures.h"

#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/ausschreibung/TK40AusschreibungstextGrp.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {
namespace k40ausgabegrptest {

namespace {

// The group is asked for twice and compared by pointer, so a second request that made a new group
// would fail here. GetCount of the module stays 0 although the group names it as parent.
TEST(K40AusgabeGrp, TheModulMakesItOnceWithItsGroupsInOrder)
{
    TestModul modul;
    Tk40AusgabeGrp* grp = modul.AusgabeGrp();
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(modul.AusgabeGrp(), grp);
    EXPECT_EQ(modul.GetAusgabeGrpIntf(), static_cast<Ik40AusgabeGrp*>(grp));
    EXPECT_EQ(grp->Parent(), &modul);
    EXPECT_EQ(modul.GetCount(), 0) << "the output group is not one of the planned nodes";
    EXPECT_EQ(modul.GetProductIntf(), nullptr);

    EXPECT_EQ(grp->GetName(), u"Ausgaben"_s);
    ASSERT_EQ(grp->GetCount(), 3);
    EXPECT_EQ(grp->GetItem(0), grp->AusgabeFertigung());
    EXPECT_EQ(grp->GetItem(1), grp->MaterialAusgabeGrp());
    EXPECT_EQ(grp->GetItem(2), grp->AusschreibungstextGrp());
    EXPECT_EQ(grp->GetItem(0)->GetName(), u"Fertigung"_s);
    EXPECT_EQ(grp->GetItem(1)->GetName(), u"Material"_s);
    EXPECT_EQ(grp->GetItem(2)->GetName(), u"Ausschreibungstext"_s);
    EXPECT_EQ(grp->GetItem(3), nullptr);
    EXPECT_EQ(grp->GetMaterialAusgabeGrpIntf(), static_cast<Ik40MaterialAusgabeGrp*>(grp->MaterialAusgabeGrp()));
    EXPECT_EQ(grp->AusgabeFertigung()->GetCount(), 1);
    // The cut list's slot is counted before its object exists, so code that walks the children by
    // index has to cope with a null item below GetCount.
    EXPECT_EQ(grp->AusgabeFertigung()->GetItem(0), nullptr) << "no cut list before it is asked for";

    Tk40Modul plain;
    EXPECT_EQ(plain.AusgabeGrp(), nullptr) << "the base module makes no outputs of its own";
    // The base module has no group to clear. The call carries no expectation; the test only needs
    // it to return.
    plain.ClearAusgabe();
}

TEST(K40AusgabeGrp, ValidatingTheModulClearsTheOutputsButTheExtraArticles)
{
    // The part belongs to a document of its own, as the catalogue's parts do; the module reads it through it.
    nlib::TNLOwner tdb;
    auto* muffe = new tdb40::TBauMuffe;
    auto holder = std::make_unique<nlib::TNLLink<tdb40::TTDBBauteil>>(&tdb);
    holder->SetTypedObject(muffe);
    TestAusgabeModul modul;
    modul.SetTDB(&tdb);
    // The cast is unchecked and relies on TestAusgabeModul making a TestAusgabeGrp. The count of 4
    // is the three standard groups plus Extra.
    auto* grp = static_cast<TestAusgabeGrp*>(modul.AusgabeGrp());
    ASSERT_EQ(grp->GetCount(), 4);
    Tk40MaterialAusgabeGrp* material = grp->MaterialAusgabeGrp();
    Tk40ProductArtikelList* product = material->ProductArtikelList();
    // Slot 1 was filled by the request for the product list above. Without this check the null
    // expected after Clear would prove nothing.
    ASSERT_NE(material->GetItem(1), nullptr);
    material->ZusatzArtikelList()->AddArtikel(0, muffe, 2, nlib::TSIValue(), u"Hand"_s, Tk40ArtikelKind::None);
    Q_UNUSED(product);

    grp->Clear();
    EXPECT_EQ(grp->Extra->Cleared, 1) << "the subclass's group is cleared with the others";
    EXPECT_EQ(material->GetItem(1), nullptr);
    EXPECT_EQ(material->ZusatzArtikelList()->GetCount(), 1);

    // Clear has emptied slot 1, so the list is requested again to give the validation below
    // something to remove.
    material->ProductArtikelList();
    EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul));
    EXPECT_EQ(grp->Extra->Cleared, 2) << "the module's validation clears its outputs";
    EXPECT_EQ(material->GetItem(1), nullptr);
    EXPECT_EQ(material->ZusatzArtikelList()->GetCount(), 1);
    // The extra article was made with muffe and survives both clearings, so it is deleted by hand
    // before holder gives up its link to that part.
    material->ZusatzArtikelList()->DeleteAll();
    holder.reset();
}

} // namespace
} // namespace k40ausgabegrptest
} // namespace k40::test
