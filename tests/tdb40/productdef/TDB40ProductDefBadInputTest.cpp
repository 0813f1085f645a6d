#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/Rtti.h"
#include "nlib/util/TNLLog.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

/// The execution list of a definition as a damaged file could hold it: an entry that names a
/// chamber definition, an empty entry and, after reloading, one whose ID names nothing.
class ProductDefBadInput : public ::testing::Test {
protected:
    tdb40::test::TSampleProductDefDoc doc;
    TCustomVerteilerDef& def = doc.Def();

    TVerteilerAusf* AddAusf(double pruefdruck, double pruefdruckZA = 0)
    {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def.CustomAusfList()->Add(&nlib::TypeOf<TEinkammerAusf>()));
        ausf->SetPruefDruck(pruefdruck);
        ausf->SetPruefdruckZA(pruefdruckZA);
        return ausf;
    }
    nlib::TNLLinkList<TCustomAusf>& Entries(TCustomVerteilerDef& d)
    {
        return dynamic_cast<TCustomAusfLinkList*>(d.CustomAusfList())->List();
    }
    /// The stored form with every link to `from` made to name `to` instead.
    static QByteArray Relinked(QByteArray bytes, int64_t from, int64_t to)
    {
        char f[8], t[8];
        qToLittleEndian(from, f);
        qToLittleEndian(to, t);
        const QByteArray needle(f, 8);
        int count = 0;
        for (qsizetype at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 8), ++count)
            std::memcpy(bytes.data() + at, t, 8);
        EXPECT_EQ(count, 1) << "one link names the object";
        return bytes;
    }
};

TEST_F(ProductDefBadInput, EntriesThatAreNoExecutionsArePassedOverByTheTestPressureWalks)
{
    TVerteilerAusf* p16 = AddAusf(16, 40);
    TVerteilerAusf* p25 = AddAusf(25);
    // A chamber definition of p16 listed among the executions, and a slot without object.
    TKammerDef* kammer = p16->KammerDefList()->GetKammerDef(0);
    ASSERT_NE(kammer, nullptr);
    Entries(def).Insert(0, kammer);
    Entries(def).Insert(2, nullptr);
    ASSERT_EQ(def.CustomAusfList()->GetCount(), 4);

    EXPECT_EQ(def.MaxPruefdruck(), 40.0);
    EXPECT_EQ(def.FindVerteilerAusf(10), p16);
    EXPECT_EQ(def.FindVerteilerAusf(20), p25);
    EXPECT_EQ(def.FindVerteilerAusf(30), nullptr);

    // The same file with the link to the 16-bar execution naming nothing.
    const QByteArray bytes = Relinked(tdb40::test::SaveProductDefDoc(doc), p16->LinkID(), (int64_t(111) << 32) | 999);
    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    ASSERT_EQ(loaded.Def().CustomAusfList()->GetCount(), 4);
    EXPECT_EQ(loaded.Def().CustomAusfList()->GetItem(1), nullptr);
    EXPECT_EQ(loaded.Def().MaxPruefdruck(), 25.0);
    TCustomAusf* found = loaded.Def().FindVerteilerAusf(10);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->PruefDruck(), 25.0);
    EXPECT_EQ(loaded.Def().FindVerteilerAusf(30), nullptr);
}

} // namespace
