// The insulation and console parts of a section and the product's insulation: held by their
// object values, whose class picks the kind; they draw and hand in nothing yet.

#include "k40/K40Fixtures.h"

#include "k40/isolierung/TK40Isolierung.h"
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/isolierung/Tk40MFIsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace Qt::StringLiterals;

namespace k40::test {
namespace {

using nlib::TNLSuperValue;
using nlib::TypeOf;

/// A node holding the three object values a section and a product hold.
class TeileHalter : public nlib::TNLNode {
public:
    explicit TeileHalter(nlib::TNLCustomNode* parent)
        : nlib::TNLNode(parent), Iso(new TSVIsoAbschn(this)), Konsole(new TSVKonsoleAbschn(this)),
          KonsoleGrp(new TSVKonsoleGrp(this))
    {
    }
    TSVIsoAbschn* Iso;
    TSVKonsoleAbschn* Konsole;
    TSVKonsoleGrp* KonsoleGrp;
};

TEST(K40AbschnittTeile, TheValuesHoldAnObjectOfTheClassTheyAreGiven)
{
    TestModul modul;
    auto* halter = new TeileHalter(&modul);
    modul.Add(halter);
    for (const nlib::TypeInfo* cls : {&TypeOf<Tk40StdIsoAbschn>(), &TypeOf<Tk40VerPUIsoAbschn>(), &TypeOf<Tk40VerMFIsoAbschn>(),
                                      &TypeOf<Tk40HYSPUIsoAbschn>(), &TypeOf<Tk40HYSMFIsoAbschn>()}) {
        halter->Iso->SetObjectClass(cls);
        ASSERT_NE(halter->Iso->TypedObject(), nullptr);
        EXPECT_EQ(&halter->Iso->TypedObject()->ClassType(), cls);
    }
    for (const nlib::TypeInfo* cls : {&TypeOf<Tk40StandardVerKonsoleAbschn>(), &TypeOf<Tk40LiegendVerKonsoleAbschn>(),
                                      &TypeOf<Tk40FixAbstVerKonsoleAbschn>(), &TypeOf<Tk40VierkantHYSKonsoleAbschn>()}) {
        halter->Konsole->SetObjectClass(cls);
        ASSERT_NE(halter->Konsole->TypedObject(), nullptr);
        EXPECT_EQ(&halter->Konsole->TypedObject()->ClassType(), cls);
    }
    Tk40KonsoleAbschn* konsole = halter->Konsole->TypedObject();
    // Outside a product no console group hands in anything for the consoles.
    RecordingArtikelHandler handler;
    static_cast<Ik40NodeArtikel*>(konsole)->FillArtikelData(&handler);
    EXPECT_TRUE(handler.Calls.isEmpty());

    halter->KonsoleGrp->SetObjectClass(&TypeOf<Tk40KonsoleGrp>());
    Tk40KonsoleGrp* grp = halter->KonsoleGrp->TypedObject();
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(grp->GetName(), u"Konsolen-Gruppe"_s);
    // The group's value takes console-group classes only; another class leaves it as it is.
    halter->KonsoleGrp->SetObjectClass(&TypeOf<Tk40StandardVerKonsoleAbschn>());
    EXPECT_EQ(halter->KonsoleGrp->TypedObject(), grp);
}

TEST(K40Isolierung, KeepsItsKindThicknessAndMaterial)
{
    TestModul modul;
    auto* iso = modul.AddChild<TK40Isolierung>();
    IK40Isolierung* intf = iso;
    TNLSuperValue::BeginUpdate(&modul);
    intf->GetSVIsolierungTyp()->SetTypedValue(tdb40::TIsolierungTyp::itMF60);
    intf->GetSVDicke()->SetTypedValue(60);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), tdb40::TIsolierungTyp::itMF60);
    EXPECT_EQ(iso->SVDicke()->TypedValue(), 60);
    EXPECT_TRUE(iso->SVIsMF()->IsValid());
}

} // namespace
} // namespace k40::test
