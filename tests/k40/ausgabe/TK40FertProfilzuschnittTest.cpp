// The chamber-profile cut list: the names of its chains and pieces, a chain's total length,
// and the production output that makes the list once and drops it on Clear.

#include "k40/K40Fixtures.h"

#include "k40/ausgabe/TK40AusgabeFertigung.h"
#include "k40/ausgabe/TK40FertProfilzuschnitt.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "nlib/core/BinStreamTestUtils.h"

#include <memory>

using namespace Qt::StringLiterals;
using nlib::TNLDirection;
using nlib::TNLPlane;
using nlib::TNLSide;
using nlib::TNLSides;

namespace k40::test {
namespace {

TEST(K40FertProfilzuschnitt, ChainsAreNamedByChamberAndSectionLetters)
{
    TK40FertProfilzuschnitt zuschnitt;
    TK40FertKammerVerbund* ab = zuschnitt.AddVerbund(0, 0);
    ab->SetAbschnIndexHigh(1);
    zuschnitt.AddVerbund(0, 2);
    zuschnitt.AddVerbund(1, 0);
    ASSERT_EQ(zuschnitt.GetCount(), 3);
    EXPECT_EQ(zuschnitt.GetName(), u"Profilzuschnitt"_s);
    EXPECT_EQ(zuschnitt.GetListItem(0)->GetName(), u"Kammer 1 Abschn A-B."_s);
    EXPECT_EQ(zuschnitt.GetListItem(1)->GetName(), u"Kammer 1 Abschn C"_s);
    EXPECT_EQ(zuschnitt.GetListItem(2)->GetName(), u"Kammer 2 Abschn A"_s);
    EXPECT_EQ(zuschnitt.GetKammerVerbundIntf(1)->GetAbschnIndexLow(), 2);
    EXPECT_EQ(zuschnitt.GetKammerVerbundIntf(3), nullptr);
    EXPECT_EQ(ab->GetGesamtLaenge(), 0.0) << "a chain without pieces";
}

TEST(K40FertProfilzuschnitt, PiecesKeepTheirValuesAndAddUpToTheChainsLength)
{
    TK40FertProfilzuschnitt zuschnitt;
    TK40FertKammerVerbund* chain = zuschnitt.AddVerbund(0, 0);
    chain->AddSchnitt(u"Endboden links"_s, 0, 12, 0, TNLSides{TNLSide::Left}, false, TNLDirection::Down, 45, TNLPlane::XZ);
    chain->AddSchnitt(u"Kammer"_s, 0, 500.4, 12, TNLSides{TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind},
                      true, TNLDirection::None, 0, TNLPlane::YZ);
    chain->AddSchnitt(u"Endboden rechts"_s, 0, 10, 512.4, TNLSides{TNLSide::Right}, true, TNLDirection::Up, 0, TNLPlane::XY);
    EXPECT_DOUBLE_EQ(chain->GetGesamtLaenge(), 522.4);

    ASSERT_EQ(chain->GetCount(), 3);
    EXPECT_EQ(chain->GetListItem(0)->GetName(), u"Endboden links 12mm 45° XZ"_s);
    EXPECT_EQ(chain->GetListItem(1)->GetName(), u"Kammer 500mm 0° YZ"_s);
    IK40FertKammerSchnitt* rechts = chain->GetKammerSchnittIntf(2);
    ASSERT_NE(rechts, nullptr);
    EXPECT_EQ(rechts->GetDescription(), u"Endboden rechts"_s);
    EXPECT_DOUBLE_EQ(rechts->GetOffset(), 512.4);
    EXPECT_EQ(rechts->GetSides(), TNLSides{TNLSide::Right});
    EXPECT_TRUE(rechts->GetGedreht());
    EXPECT_EQ(rechts->GetDrehrichtung(), TNLDirection::Up);
    EXPECT_EQ(rechts->GetSchnittEbene(), TNLPlane::XY);
    EXPECT_EQ(chain->GetKammerSchnittIntf(3), nullptr);
}

TEST(K40FertProfilzuschnitt, TheProductionOutputMakesTheListOnceUntilClear)
{
    TestModul modul;
    TK40AusgabeFertigung* fertigung = modul.AusgabeGrp()->AusgabeFertigung();
    ASSERT_EQ(fertigung->GetCount(), 1);
    EXPECT_EQ(fertigung->GetItem(0), nullptr);

    TK40FertProfilzuschnitt* zuschnitt = fertigung->Profilzuschnitt();
    ASSERT_NE(zuschnitt, nullptr);
    EXPECT_EQ(fertigung->Profilzuschnitt(), zuschnitt) << "asked twice, made once";
    EXPECT_EQ(fertigung->GetItem(0), zuschnitt);
    EXPECT_EQ(zuschnitt->Parent(), fertigung);
    EXPECT_EQ(modul.GetProfilzuschnittIntf(), static_cast<IK40FertProfilzuschnitt*>(zuschnitt));

    modul.AusgabeGrp()->Clear();
    EXPECT_EQ(fertigung->GetItem(0), nullptr) << "the output group's Clear reaches the cut list";
    EXPECT_NE(fertigung->Profilzuschnitt(), nullptr);
}

TEST(K40FertProfilzuschnitt, AStoredCutListReadsBackAsStored)
{
    TK40AusgabeFertigung fertigung;
    TK40FertKammerVerbund* chain = fertigung.Profilzuschnitt()->AddVerbund(1, 0);
    chain->SetAbschnIndexHigh(2);
    chain->AddSchnitt(u"Kammer"_s, 1, 300, 5, TNLSides{TNLSide::Above}, true, TNLDirection::None, 30, TNLPlane::XZ);

    const QByteArray bytes = nlib::test::SaveBytes(&fertigung);
    auto back = std::make_unique<TK40AusgabeFertigung>();
    TK40AusgabeFertigung* read = back.get();
    nlib::test::LoadBytes(bytes, read);
    ASSERT_NE(read->GetItem(0), nullptr);
    TK40FertProfilzuschnitt* zuschnitt = read->Profilzuschnitt();
    ASSERT_EQ(zuschnitt->GetCount(), 1);
    EXPECT_EQ(zuschnitt->GetListItem(0)->GetName(), u"Kammer 2 Abschn A-C."_s);
    ASSERT_EQ(zuschnitt->GetListItem(0)->GetCount(), 1);
    IK40FertKammerSchnitt* schnitt = zuschnitt->GetListItem(0)->GetKammerSchnittIntf(0);
    EXPECT_EQ(schnitt->GetAbschnIndex(), 1);
    EXPECT_DOUBLE_EQ(schnitt->GetAbstand(), 300);
    EXPECT_DOUBLE_EQ(schnitt->GetOffset(), 5);
    EXPECT_TRUE(schnitt->GetGedreht());
    EXPECT_DOUBLE_EQ(schnitt->GetGehrungWinkel(), 30);
    EXPECT_EQ(schnitt->GetSchnittEbene(), TNLPlane::XZ);
}

} // namespace
} // namespace k40::test
