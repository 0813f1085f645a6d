/*
 * Checks the rule tree that a THuelseDefGrp builds for itself: its children and their order, the
 * names of the length rules that follow the limit pressure, the signals sent when these names
 * change, and a save and reload. Most checks go through HuelseChildNames, which turns the children
 * of a node into a list that can be compared at once. HuelseListener collects the change signals
 * of a group in the order they arrive.
 */
#include <gtest/gtest.h>

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

// Relies on GetItem giving a node for every index below GetCount; a null child would be
// dereferenced.
QStringList HuelseChildNames(nlib::TNLCustomNode& node)
{
    QStringList names;
    for (int32_t i = 0; i < node.GetCount(); ++i)
        names.append(node.GetItem(i)->GetName());
    return names;
}

// The sender is kept only to compare its address with the rule expected to have signalled.
struct HuelseNote {
    nlib::TNLCustomObject* sender;
    nlib::TNLChangeMode mode;
    int32_t index;
    QString valueName;
};

// Derives from TNLCustomObject so that it can be connected as the receiver of a change signal.
class HuelseListener : public nlib::TNLCustomObject {
public:
    std::vector<HuelseNote> Notes;
    void Handle(nlib::TNLCustomObject* sender, nlib::TNLChangeMode mode, int32_t index, const QString& valueName)
    {
        Notes.push_back({sender, mode, index, valueName});
    }
};

// Nothing is set, so the tree comes from the constructors alone. The limit pressure starts at 0,
// which is why the length rules are called up to and from 0 bar. Indexes on either side of the
// valid range answer null.
TEST(HuelseDef, NewGroupHasItsRuleSetsAndLengthRulesInTreeOrder)
{
    THuelseDefGrp grp;
    EXPECT_EQ(grp.GetName(), u"Hülse"_s);
    EXPECT_EQ(HuelseChildNames(grp), (QStringList{u"Stutzen"_s, u"Entleerung"_s}));
    EXPECT_EQ(grp.GetItem(0), grp.Stutzen());
    EXPECT_EQ(grp.GetItem(1), grp.Entleerung());
    EXPECT_EQ(grp.GetItem(2), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    for (THuelseDef* def : {grp.Stutzen(), grp.Entleerung()}) {
        SCOPED_TRACE(def->GetName().toStdString());
        EXPECT_EQ(def->Parent(), &grp);
        EXPECT_EQ(HuelseChildNames(*def), (QStringList{u"Durchmesser"_s, u"Länge"_s}));
        EXPECT_EQ(def->GetItem(0), def->Durchmesser());
        EXPECT_EQ(def->GetItem(1), def->Laenge());
        EXPECT_EQ(def->GetItem(2), nullptr);
        TLaengeHuelseDefGrp* laenge = def->Laenge();
        EXPECT_EQ(HuelseChildNames(*laenge), (QStringList{u"Bis 0 bar"_s, u"Ab 0 bar"_s}));
        // The two length rules differ in class as well as in name, and comparing type info
        // addresses demands the exact class.
        EXPECT_EQ(&laenge->BisGrenzdruck()->ClassType(), &nlib::TypeOf<TBisLaengeHuelseDef>());
        EXPECT_EQ(&laenge->AbGrenzdruck()->ClassType(), &nlib::TypeOf<TAbLaengeHuelseDef>());
        EXPECT_EQ(laenge->GetItem(0), laenge->BisGrenzdruck());
        EXPECT_EQ(laenge->GetItem(1), laenge->AbGrenzdruck());
        EXPECT_EQ(laenge->GetItem(2), nullptr);
        EXPECT_EQ(laenge->Toleranz(), 0.0);
        EXPECT_EQ(def->Durchmesser()->Zugabe(), 0.0);
    }
    // A rule made on its own has no group to be named after.
    TAbLaengeHuelseDef loose;
    EXPECT_EQ(loose.GetName(), u"Ab 0 bar"_s);
}

TEST(HuelseDef, ChangedLimitPressureRenamesBothRulesAndSignalsOnceForEach)
{
    // Declared before the group, so it is destroyed after it and outlives the connection made
    // below.
    HuelseListener listener;
    TLaengeHuelseDefGrp grp;
    // Set before the listener is connected, so the first case starts from 16 without any notes
    // from this change.
    grp.SetGrenzdruck(16);
    ASSERT_EQ(HuelseChildNames(grp), (QStringList{u"Bis 16 bar"_s, u"Ab 16 bar"_s}));
    grp.ChangeSignal().Connect(&listener, &HuelseListener::Handle);

    struct Case {
        double value;
        QStringList names;
        bool signals;
    };
    // The cases run in sequence on one group, so whether a value counts as a change depends on the
    // row before it. 16 + 1e-14 is a different double from 16, yet it sends nothing. 6.5 shows as
    // 7 in the names, while the stored pressure stays 6.5.
    const std::vector<Case> cases = {
        {16, {u"Bis 16 bar"_s, u"Ab 16 bar"_s}, false},
        {16.0 + 1e-14, {u"Bis 16 bar"_s, u"Ab 16 bar"_s}, false}, // equal within the default tolerance
        {25, {u"Bis 25 bar"_s, u"Ab 25 bar"_s}, true},
        {6.5, {u"Bis 7 bar"_s, u"Ab 7 bar"_s}, true},
        {0, {u"Bis 0 bar"_s, u"Ab 0 bar"_s}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        listener.Notes.clear();
        grp.SetGrenzdruck(c.value);
        EXPECT_EQ(HuelseChildNames(grp), c.names);
        if (!c.signals) {
            EXPECT_TRUE(listener.Notes.empty());
            // Skips the check of the stored value, which need not be the one passed in when the
            // change lies within the tolerance.
            continue;
        }
        EXPECT_EQ(grp.Grenzdruck(), c.value);
        // One change of pressure gives two signals, the lower rule first. They arrive through the
        // group, but name the renamed rules as senders.
        ASSERT_EQ(listener.Notes.size(), 2u);
        EXPECT_EQ(listener.Notes[0].sender, grp.BisGrenzdruck());
        EXPECT_EQ(listener.Notes[1].sender, grp.AbGrenzdruck());
        for (const HuelseNote& n : listener.Notes) {
            EXPECT_EQ(n.mode, nlib::TNLChangeMode::cmValue);
            EXPECT_EQ(n.index, -1);
            EXPECT_EQ(n.valueName, u"Name"_s);
        }
    }
}

// Gives the four overhangs different values, 10, 5, 15 and 8, and the two rule sets different
// limits, 16 and 25, so that values loaded into the wrong rule would show.
TEST(HuelseDef, RulesReloadWithTheirValuesClassesAndNames)
{
    THuelseDefGrp grp;
    THuelseDef* stutzen = grp.Stutzen();
    stutzen->Durchmesser()->SetZugabe(4);
    stutzen->Durchmesser()->SetMindestDurchm(33.7);
    stutzen->Laenge()->SetToleranz(2.5);
    stutzen->Laenge()->SetGrenzdruck(16);
    stutzen->Laenge()->BisGrenzdruck()->SetUeberstandAussen(10);
    stutzen->Laenge()->BisGrenzdruck()->SetUeberstandInnen(5);
    stutzen->Laenge()->AbGrenzdruck()->SetUeberstandAussen(15);
    stutzen->Laenge()->AbGrenzdruck()->SetUeberstandInnen(8);
    grp.Entleerung()->Laenge()->SetGrenzdruck(25);
    const QByteArray bytes = nlib::test::SaveBytes(&grp);

    // A new group starts with 0 bar in its rule names, so the 16 and 25 bar found below can only
    // come from the load.
    THuelseDefGrp back;
    nlib::test::LoadBytes(bytes, &back);
    EXPECT_EQ(HuelseChildNames(back), (QStringList{u"Stutzen"_s, u"Entleerung"_s}));
    THuelseDef* s = back.Stutzen();
    EXPECT_EQ(s->Durchmesser()->Zugabe(), 4.0);
    EXPECT_EQ(s->Durchmesser()->MindestDurchm(), 33.7);
    EXPECT_EQ(s->Laenge()->Toleranz(), 2.5);
    EXPECT_EQ(HuelseChildNames(*s->Laenge()), (QStringList{u"Bis 16 bar"_s, u"Ab 16 bar"_s}));
    EXPECT_EQ(&s->Laenge()->BisGrenzdruck()->ClassType(), &nlib::TypeOf<TBisLaengeHuelseDef>());
    EXPECT_EQ(s->Laenge()->BisGrenzdruck()->Parent(), s->Laenge());
    EXPECT_EQ(s->Laenge()->BisGrenzdruck()->UeberstandAussen(), 10.0);
    EXPECT_EQ(s->Laenge()->BisGrenzdruck()->UeberstandInnen(), 5.0);
    EXPECT_EQ(s->Laenge()->AbGrenzdruck()->UeberstandAussen(), 15.0);
    EXPECT_EQ(s->Laenge()->AbGrenzdruck()->UeberstandInnen(), 8.0);
    EXPECT_EQ(HuelseChildNames(*back.Entleerung()->Laenge()), (QStringList{u"Bis 25 bar"_s, u"Ab 25 bar"_s}));
    // Saving the loaded group again also covers stored fields that were not compared above.
    EXPECT_EQ(nlib::test::SaveBytes(&back), bytes);
}

} // namespace
