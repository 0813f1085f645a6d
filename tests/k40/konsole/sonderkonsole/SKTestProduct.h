#pragma once

// A product standing in for the distributor under a test module: material, round-tube flag,
// chamber width and the largest dimension the definition allows, as values a test sets; the
// parts database is the demo database of the suite.

#include "k40/K40Fixtures.h"
#include "k40/intf/Ik40SKProduct.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSuperValue.h"
#include "ModelChange.h"

namespace nlib {
class TNLMessageList;
}

namespace k40::test {

class SKTestProduct : public nlib::TNLListNode<nlib::TNLCustomNode>, public Ik40SKProduct {
public:
    explicit SKTestProduct(nlib::TNLCustomNode* parent);

    tdb40::TSVWerkstoffTyp* GetSVWerkstoffTyp() const override { return Werkstoff; }
    nlib::TNLSVBoolean* GetSVIsRundrohr() const override { return IsRundrohr; }
    nlib::TNLSVDouble* GetSVKammerBreite() const override { return KammerBreite; }
    tdb40::TTDBRoot* GetTDBRoot() const override;
    bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) const override;

    tdb40::TSVWerkstoffTyp* Werkstoff;
    nlib::TNLSVBoolean* IsRundrohr;
    nlib::TNLSVDouble* KammerBreite;
    int32_t MaxDimWert = 1000;
    /// False: the definition cannot answer yet.
    bool MaxDimWertBereit = true;
};

/// The demo database, with every seamless steel and every stainless tube marked as one that
/// may carry special consoles (the demo marks none); a module under which a test product
/// stands, its links reading the database.
class SKFixture : public DemoTDBFixture, public kp7test::ModelChanges {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    /// Sets the product's values in one update; the update's result.
    bool SetProduct(tdb40::TWerkstoffTyp AWerkstoff, bool ARundrohr, double AKammerBreite);
    nlib::TNLCustomNode* ChangeRoot() override { return Modul.get(); }

    void ShowMessages(nlib::TNLMessageList* AList, bool& ATakeOver);

    std::unique_ptr<TestModul> Modul;
    SKTestProduct* Product = nullptr;
    QStringList Messages;
};

} // namespace k40::test
