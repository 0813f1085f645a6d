// The distributor on the demo parts database: use, kind, material and surface, the sizing by
// pressures and throughput, its chambers, insulation and spindle heights, through the real
// value handler.

#include "k40/KOV40DemoTDB.h"
#include "k40/K40Fixtures.h"
#include "TestSupport.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/kammer/Tk40KammerVerbindungVierkant.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheGrp.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheItem.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/appl/Tk40TDBData.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/util/Format.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLRect2d.h"
#include "ModelChange.h"

#include <QBuffer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40::test {

namespace {

using nlib::TNLSuperValue;
using namespace tdb40;

class K40Verteiler : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    Tk40Verteiler* Neu()
    {
        auto* p = modul.AddChild<Tk40Verteiler>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        return p;
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    static QString DefName(Tk40Verteiler* p)
    {
        TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
        return def ? def->GetName() : QString();
    }
    static Tk40KammerVer* Kammer(Tk40Verteiler* p, int32_t i) { return p->KammerListVer()->GetKammerVer(i); }
    static Tk40VerAbschnitt* Abschnitt(Tk40Verteiler* p, int32_t i = 0)
    {
        return dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(i));
    }
    /// Fills the first section's top row up to `anzahl` nozzles of the row's own class.
    bool TopRowCount(Tk40Verteiler* p, int32_t anzahl)
    {
        Tk40VerAbschnitt* a = Abschnitt(p);
        if (!a)
            return false;
        const nlib::TypeInfo* klasse = nullptr;
        if (!a->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) || !klasse)
            return false;
        return Change([&] {
            while (a->GetPrimaryList()->GetStutzenCount() < anzahl)
                a->GetSVPrimaryList()->Insert(0, klasse);
        });
    }
    /// The first section's top row with nozzles at the target distances (each from the one
    /// before) and the end distance after the last.
    bool TopRow(Tk40Verteiler* p, const std::vector<double>& abstaende, double ende)
    {
        if (!TopRowCount(p, int32_t(abstaende.size())))
            return false;
        return Change([&] {
            Tk40AbstandStutzenList* row = Abschnitt(p)->GetPrimaryList();
            for (size_t i = 0; i < abstaende.size(); ++i)
                row->GetAbstStutzen(int32_t(i))->SVSollAbstand()->SetTypedValue(abstaende[i]);
            row->GetAbstStutzen(row->GetCount() - 1)->SVSollAbstand()->SetTypedValue(ende);
        });
    }

    /// Two flanged nozzles side by side in the first section's top row, at their automatic
    /// distance, for every nominal size DN 25 .. 150 and each of the pressures: their centres
    /// stand at least one flange diameter of the catalogue's flange apart, so the flanges never
    /// overlap, and the distance is the flange's where the flange is wider than the size's own
    /// minimum.
    void FlanscheUeberlappenNicht(std::initializer_list<TNenndruckTyp> stufen)
    {
        Tk40Verteiler* p = Neu();
        // The single chamber of the larger body carries DN 150 on its top.
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
        ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(p->GetSVMaxDurchsatz()->TypedValue()); })) << Seen();
        ASSERT_TRUE(TopRowCount(p, 2)) << Seen();
        Tk40AbstandStutzenList* row = Abschnitt(p)->GetPrimaryList();
        auto* erster = dynamic_cast<Tk40AbstStutzen*>(row->GetAbstStutzen(0));
        auto* zweiter = dynamic_cast<Tk40AbstStutzen*>(row->GetAbstStutzen(1));
        ASSERT_TRUE(erster && zweiter);
        ASSERT_TRUE(Change([&] {
            for (Tk40AbstStutzen* s : {erster, zweiter})
                s->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch);
        })) << Seen();
        int32_t geprueft = 0;
        for (int32_t dn : {25, 32, 40, 50, 65, 80, 100, 125, 150}) {
            TRohrDimension* dim = nullptr;
            for (int32_t i = 0; i < zweiter->SVDimensionEnum()->GetCount(); ++i)
                if (auto* d = dynamic_cast<TRohrDimension*>(zweiter->SVDimensionEnum()->TypedItems(i)->GetTypedObject()); d && d->Wert() == dn)
                    dim = d;
            ASSERT_NE(dim, nullptr) << "DN " << dn << " is offered on the top row";
            for (TNenndruckTyp pn : stufen) {
                SCOPED_TRACE(testing::Message() << "DN " << dn << " PN " << NenndruckWert(pn));
                ASSERT_TRUE(Change([&] {
                    for (Tk40AbstStutzen* s : {erster, zweiter}) {
                        s->SVDimension()->SetTypedObject(dim);
                        s->SVNenndruck()->SetTypedValue(pn);
                    }
                })) << Seen();
                ASSERT_EQ(zweiter->SVDimension()->TypedObject(), dim);
                ASSERT_EQ(zweiter->SVNenndruck()->TypedValue(), pn);
                ASSERT_EQ(erster->SVNenndruck()->TypedValue(), pn);
                TBauVorschweissFlansch* flansch = Query()->FindVorschweissflansch(p->GetSVWerkstoffTyp()->TypedValue(), dim, pn);
                ASSERT_NE(flansch, nullptr);
                const double d = flansch->FlanschDurchm();
                EXPECT_DOUBLE_EQ(zweiter->SVMinAbstandDim()->TypedValue(), std::max(2 * dim->MinAbst(), d));
                EXPECT_TRUE(zweiter->SVSollAbstand()->AutoMode());
                EXPECT_GE(zweiter->SVIstAbstand()->TypedValue(), d);
                EXPECT_GE(zweiter->SVRelX()->TypedValue() - erster->SVRelX()->TypedValue(), d);
                ++geprueft;
            }
        }
        EXPECT_EQ(geprueft, 9 * int32_t(stufen.size()));
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
};

TEST_F(K40Verteiler, ANewHeatingDistributorTakesTheSmallestFittingDoubleChamber)
{
    Tk40Verteiler* p = Neu();
    EXPECT_EQ(p->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
    EXPECT_EQ(p->GetSVVerwendungEnum()->GetCount(), 6);
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkammer);
    ASSERT_EQ(p->GetSVVerteilerTypEnum()->GetCount(), 5);
    EXPECT_EQ(p->GetSVVerteilerTypEnum()->GetTypedItem(2)->GetName(), u"Typ Q"_s);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(p->GetSVOberflaecheTyp()->TypedValue(), Tk40OberflaecheTyp::Grundiert);
    EXPECT_EQ(p->GetSVSanitaerTyp()->TypedValue(), TSanitaerTyp::saNone);
    EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), 17);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 6);
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 7.8);
    // The highest test pressure of DK-2 is 25 bar (with tie rods), its highest operating pressure
    // 16 bar, which tests at 16 × 1.3 = 20.8 bar: the smaller one.
    EXPECT_DOUBLE_EQ(p->GetSVMaxPruefdruck()->TypedValue(), 16 * 1.3);
    EXPECT_DOUBLE_EQ(p->GetSVMaxDurchsatz()->TypedValue(), 30);
    // DK-1 carries 15, DK-2 20, DK-3 30 m³/h: DK-2 is the smallest one above 17.
    EXPECT_EQ(DefName(p), u"DK-2"_s);
    EXPECT_EQ(p->GetSVDefaultVerDef()->TypedObject(), p->GetSVVerteilerDefLink()->TypedObject());
    EXPECT_EQ(p->GetSVCustomVerteilerDef()->TypedObject(), p->GetSVVerteilerDefLink()->TypedObject());
    EXPECT_DOUBLE_EQ(p->GetSVIstDurchsatz()->TypedValue(), 20);
    EXPECT_EQ(p->GetSVDimWert()->TypedValue(), 2);
    ASSERT_EQ(p->GetSVPreVerteilerDefEnum()->GetCount(), 3);
    EXPECT_EQ(p->GetSVPreVerteilerDefEnum()->TypedItems(0)->GetName(), u"DK-1;15 m³/h"_s);
    ASSERT_EQ(p->GetSVVerteilerDefEnum()->GetCount(), 3);
    // The automatic size is drawn bold and blue.
    auto* bold = p->GetSVVerteilerDefEnum()->TypedItems(1);
    EXPECT_TRUE(bold->FontStyles().Contains(nlib::TFontStyle::fsBold));
    EXPECT_EQ(bold->FontColor(), nlib::RGBToColor(0x0000FF));
    EXPECT_FALSE(p->GetSVVerteilerDefEnum()->TypedItems(0)->FontStyles().Contains(nlib::TFontStyle::fsBold));
    ASSERT_NE(p->GetSVVerteilerAusf()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(p->GetSVVerteilerAusf()->TypedObject()->PruefDruck(), 10);
    EXPECT_TRUE(p->GetSVVerDefAutoMode()->TypedValue());
    EXPECT_TRUE(p->GetSVIsDoppelkammer()->TypedValue());
    EXPECT_TRUE(p->GetSVIsVierkant()->TypedValue());
    EXPECT_TRUE(p->GetSVAbschnittMode()->TypedValue());
    EXPECT_TRUE(p->GetSVIsVerteiler()->TypedValue());
    EXPECT_FALSE(p->GetSVIsFixAbstand()->TypedValue());
    // One section between its two closing links.
    EXPECT_EQ(p->GetSVAbschnittList()->Count(), 3);
    // Children: the product's five, then the spindle heights.
    EXPECT_EQ(p->GetCount(), 6);
    EXPECT_EQ(p->GetItem(3), p->VerIsolierung());
    EXPECT_EQ(p->GetItem(5), p->SpindelHoeheGrp());
    EXPECT_EQ(p->SpindelHoeheGrp()->GetItem(0)->GetName(), u"Primär"_s);
    EXPECT_EQ(p->SpindelHoeheGrp()->GetItem(1)->GetName(), u"Sekundär"_s);

    // The chambers of the double chamber.
    ASSERT_EQ(p->GetSVDefaultKammerCount()->TypedValue(), 2);
    ASSERT_EQ(p->KammerListVer()->GetCount(), 2);
    const struct {
        TKammerAusf ausf;
        int32_t defIndex;
        TKammerTyp medium;
    } kammern[] = {{TKammerAusf::kaDoppelkZwBl, 0, TKammerTyp::ktHeizungVL}, {TKammerAusf::kaDoppelkammer, 1, TKammerTyp::ktHeizungRL}};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Tk40KammerVer* k = Kammer(p, i);
        EXPECT_EQ(k->SVKammerAusf()->TypedValue(), kammern[i].ausf);
        EXPECT_EQ(k->SVKammerDefIndex()->TypedValue(), kammern[i].defIndex);
        EXPECT_EQ(k->GetSVKammerTyp()->TypedValue(), kammern[i].medium);
        EXPECT_NE(k->SVKammerDef()->TypedObject(), nullptr);
        EXPECT_EQ(k->SVKammerVerbindung()->TypedObject(), nullptr);
        EXPECT_DOUBLE_EQ(k->GetSVKammerVerbBreite()->TypedValue(), 0);
        EXPECT_DOUBLE_EQ(k->SVAbstand()->TypedValue(), 0);
    }
    // Stacked downwards from the top of the list.
    const double oben = p->GetKammerList()->SVHoehe()->TypedValue();
    EXPECT_DOUBLE_EQ(Kammer(p, 0)->SVLowZ()->TypedValue(), oben - Kammer(p, 0)->SVHoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(Kammer(p, 1)->SVLowZ()->TypedValue(),
                     Kammer(p, 0)->SVLowZ()->TypedValue() - Kammer(p, 1)->SVHoehe()->TypedValue());
    EXPECT_GT(Kammer(p, 0)->GetSVZwischenblWandst()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(Kammer(p, 1)->GetSVZwischenblWandst()->TypedValue(), 0);
}

/// A distributor as the object stream writes it.
QByteArray VerteilerBytes(nlib::TObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(object);
    return buffer.data();
}

TEST_F(K40Verteiler, AChangedDistributorReadsBackAndValidatesToItsValues)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(25); })) << Seen();
    ASSERT_EQ(DefName(p), u"DK-3"_s);
    const QByteArray bytes = VerteilerBytes(p);

    auto* loaded = modul.AddChild<Tk40Verteiler>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&buffer);
    nlib::TObject* object = loaded;
    reader.Load(object, &modul);
    ASSERT_EQ(object, loaded);
    // Read back, it writes what it was read from: loading runs no update of its own.
    EXPECT_EQ(VerteilerBytes(loaded), bytes);
    ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
    EXPECT_DOUBLE_EQ(loaded->GetSVSollDurchsatz()->TypedValue(), 25);
    EXPECT_DOUBLE_EQ(loaded->GetSVIstDurchsatz()->TypedValue(), p->GetSVIstDurchsatz()->TypedValue());
    EXPECT_EQ(DefName(loaded), u"DK-3"_s);
    EXPECT_EQ(loaded->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
    EXPECT_DOUBLE_EQ(loaded->GetSVBetriebsdruck()->TypedValue(), p->GetSVBetriebsdruck()->TypedValue());
    ASSERT_EQ(loaded->KammerListVer()->GetCount(), p->KammerListVer()->GetCount());
    for (int32_t i = 0; i < p->KammerListVer()->GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(Kammer(loaded, i), Kammer(p, i));
        EXPECT_EQ(Kammer(loaded, i)->GetSVKammerTyp()->TypedValue(), Kammer(p, i)->GetSVKammerTyp()->TypedValue());
    }
}


/// Answers no to every change that brings a message.
struct NeinDialog {
    QStringList Seen;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        for (int32_t i = 0; i < AList->GetCount(); ++i)
            Seen << AList->GetListItem(i)->Message();
        ATakeOver = false;
    }
};

// A change that is not taken leaves the module exactly as it was, whatever kind of value it
// touched (a plain value, a list by insert, delete, move or clear, a link, a choice that refills
// choice lists, an object) and however it ends: by a strict error in the middle of the passes or
// refused by the user after a complete validation. The module writes the bytes it wrote before,
// and the next change is taken as if the refused one had never been made.
TEST_F(K40Verteiler, ARefusedChangeOfEveryKindLeavesTheModulesBytesAsTheyWere)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(TopRow(p, {100, 150, 200}, 120)) << Seen();
    const nlib::TypeInfo* klasse = nullptr;
    ASSERT_TRUE(Abschnitt(p)->GetStutzenClass(Tk40StutzenListMode::Primary, klasse) && klasse);
    const auto reihe = [&] { return Abschnitt(p)->GetSVPrimaryList(); };
    const auto stutzen = [&](int32_t i) { return Abschnitt(p)->GetPrimaryList()->GetAbstStutzen(i); };
    TVerteilerDef* dk3 = p->GetSVVerteilerDefEnum()->TypedItems(2)->GetTypedObject();
    ASSERT_NE(dk3, nullptr);
    const QByteArray vorher = VerteilerBytes(&modul);
    const Tk40Stutzen* ersterStutzen = stutzen(0);

    struct Fall {
        const char* art;
        std::function<void()> aenderung;
    };
    const Fall faelle[] = {
        {"value", [&] { stutzen(1)->SVSollAbstand()->SetTypedValue(175); }},
        {"list insert", [&] { reihe()->Insert(1, klasse); }},
        {"list insert, the new nozzle changed", [&] {
             reihe()->Insert(0, klasse);
             stutzen(0)->SVSollAbstand()->SetTypedValue(80);
         }},
        {"list delete", [&] { reihe()->Delete(1); }},
        {"list move", [&] { reihe()->MoveUp(2); }},
        {"list exchange", [&] { reihe()->Exchange(0, 2); }},
        {"list clear", [&] { reihe()->Clear(); }},
        {"list delete after a nozzle's change", [&] {
             stutzen(0)->SVSollAbstand()->SetTypedValue(90);
             reihe()->Delete(0);
         }},
        {"link", [&] { p->GetSVVerteilerDefLink()->SetTypedObject(dk3); }},
        {"choice", [&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); }},
        {"object", [&] { p->SVKonsoleGrp()->SetObjectClass(&nlib::TypeOf<Tk40VerKonsoleGrp>()); }},
    };
    // Taking the distributor's only section away ends the passes with a strict error.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        EXPECT_FALSE(Change([&] {
            f.aenderung();
            p->GetSVAbschnittList()->Delete(1);
        }));
        EXPECT_TRUE(dialog.All().contains(u"msStrictError|"_s)) << Seen();
        EXPECT_EQ(VerteilerBytes(&modul), vorher);
        EXPECT_EQ(stutzen(0), ersterStutzen);
    }
    // Refused by the user after the whole validation ran: a pressure beyond every execution
    // finds no end cap and says so.
    NeinDialog nein;
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&nein, &NeinDialog::Show);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        nein.Seen.clear();
        EXPECT_FALSE(Change([&] {
            f.aenderung();
            p->GetSVBetriebsdruck()->SetTypedValue(100);
        }));
        EXPECT_FALSE(nein.Seen.isEmpty());
        EXPECT_EQ(VerteilerBytes(&modul), vorher);
        EXPECT_EQ(stutzen(0), ersterStutzen);
    }
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
    ASSERT_TRUE(Change([&] { stutzen(1)->SVSollAbstand()->SetTypedValue(175); })) << Seen();
    EXPECT_DOUBLE_EQ(stutzen(1)->SVSollAbstand()->TypedValue(), 175);
    EXPECT_EQ(Abschnitt(p)->GetPrimaryList()->GetStutzenCount(), 3);
}

/// Sets a value of every provisional definition for as long as it lives, then puts the old
/// ones back for the suite's next test.
class DefinitionenGeaendert {
public:
    using Setter = void (TCustomVerteilerDef::*)(double);
    using Getter = double (TCustomVerteilerDef::*)() const;
    DefinitionenGeaendert(Tk40Verteiler* p, Getter get, Setter set, const std::function<double(TVerteilerDef*)>& neu)
        : m_set(set)
    {
        for (int32_t i = 0; i < p->GetSVPreVerteilerDefEnum()->GetCount(); ++i)
            if (TVerteilerDef* def = p->GetSVPreVerteilerDefEnum()->TypedItems(i)->GetTypedObject()) {
                m_alt.emplace_back(def, (def->*get)());
                (def->*set)(neu(def));
            }
    }
    ~DefinitionenGeaendert()
    {
        for (auto& [def, wert] : m_alt)
            (def->*m_set)(wert);
    }

private:
    Setter m_set;
    std::vector<std::pair<TVerteilerDef*, double>> m_alt;
};

/// The tests that change the definitions: on a database of the suite's own.
class K40VerteilerEigeneDB : public K40Verteiler {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }
};

// The operating pressure is cut to what the largest test pressure allows: with the question
// of the user's pressure (above) or, for the automatic one, that it must be lowered.
TEST_F(K40VerteilerEigeneDB, AnAutomaticOperatingPressureMustBeLowered)
{
    Tk40Verteiler* p = Neu();
    // Every definition allows 4 bar in this application: 4 × 1.3 = 5.2 bar test pressure.
    DefinitionenGeaendert max(p, &TCustomVerteilerDef::KORplanMaxBetriebsdruck, &TCustomVerteilerDef::SetKORplanMaxBetriebsdruck,
                              [](TVerteilerDef*) { return 4.0; });
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(17); })) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|Der Betriebsdruck muss auf 4 bar verringert werden."_s)) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVMaxPruefdruck()->TypedValue(), 4 * 1.3);
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 4);
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 5.2);
}

// A definition applies only above its minimum test pressure: one whose minimum is the test
// pressure is neither offered nor chosen.
TEST_F(K40VerteilerEigeneDB, ADefinitionWhoseMinimumTestPressureIsReachedIsNotOffered)
{
    Tk40Verteiler* p = Neu();
    ASSERT_EQ(DefName(p), u"DK-2"_s);
    DefinitionenGeaendert min(p, &TCustomVerteilerDef::MinPruefdruck, &TCustomVerteilerDef::SetMinPruefdruck,
                              [](TVerteilerDef* def) { return def->GetName() == u"DK-2"_s ? 7.8 : def->MinPruefdruck(); });
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(17); })) << Seen();
    QStringList angeboten;
    for (int32_t i = 0; i < p->GetSVVerteilerDefEnum()->GetCount(); ++i)
        angeboten << p->GetSVVerteilerDefEnum()->TypedItems(i)->GetName();
    EXPECT_EQ(angeboten, (QStringList{u"DK-1;15 m³/h"_s, u"DK-3;30 m³/h"_s}));
    EXPECT_EQ(DefName(p), u"DK-3"_s);
}

// A Typ Q distributor of three chambers: the first two are joined to the next by welded
// square joints, the last has none; the chambers stack downwards by their gaps.
TEST_F(K40Verteiler, AThreeChamberTypQJoinsEachChamberToTheNext)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVKammerList()->Add(); })) << Seen();
    ASSERT_EQ(p->KammerListVer()->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Tk40KammerVer* k = Kammer(p, i);
        EXPECT_EQ(k->SVKammerAusf()->TypedValue(), TKammerAusf::kaMultikammer);
        const bool letzte = i == 2;
        EXPECT_EQ(dynamic_cast<Tk40KammerVerbindungVierkantVerschweisst*>(k->SVKammerVerbindung()->TypedObject()) != nullptr, !letzte);
        EXPECT_DOUBLE_EQ(k->SVAbstand()->TypedValue(), letzte ? 0 : 40);
        if (i > 0)
            EXPECT_DOUBLE_EQ(k->SVLowZ()->TypedValue(),
                             Kammer(p, i - 1)->SVLowZ()->TypedValue() - 40 - k->SVHoehe()->TypedValue());
    }
    // The last chamber takes the execution's last chamber definition, the others the first.
    EXPECT_EQ(Kammer(p, 0)->GetSVKammerDefIndex()->TypedValue(), 0);
    EXPECT_EQ(Kammer(p, 1)->GetSVKammerDefIndex()->TypedValue(), 0);
    EXPECT_EQ(Kammer(p, 2)->GetSVKammerDefIndex()->TypedValue(), 1);
}

// Sanitary circulation water asks for a Typ Q distributor. Sanitary distributors are of
// stainless steel: the demo database's stainless Typ Q takes it, and warm water is
// single-chamber again.
TEST_F(K40Verteiler, SanitaryCirculationAsksForATypQ)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer); })) << Seen();
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammer);
    ASSERT_TRUE(Change([&] { p->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp::saZirkulation); })) << Seen();
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtTypQ);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
    ASSERT_NE(p->GetSVCustomVerteilerDef()->TypedObject(), nullptr);
    EXPECT_EQ(p->GetSVCustomVerteilerDef()->TypedObject()->GetName(), u"TQS-1"_s);
    EXPECT_FALSE(dialog.Has(u"msStrictError"_s)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVSanitaerTyp()->SetTypedValue(TSanitaerTyp::saWarmwasser); })) << Seen();
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammer);
}

TEST_F(K40Verteiler, TheUseSwitchesMediumKindMaterialAndSurface)
{
    const struct {
        TVerwendung verwendung;
        TSanitaerTyp medium;
        TVerteilerTyp typ;
        TWerkstoffTyp werkstoff;
        Tk40OberflaecheTyp oberflaeche;
        double betrieb, pruef, soll;
        QString def;
    } faelle[] = {
        {TVerwendung::veSanitaer, TSanitaerTyp::saKaltwasser, TVerteilerTyp::vtEinkammer, TWerkstoffTyp::wsEdelstahl,
         Tk40OberflaecheTyp::None, 10, 15, 6, u"ES-1"_s},
        {TVerwendung::veKuehlung, TSanitaerTyp::saNone, TVerteilerTyp::vtTypQ, TWerkstoffTyp::wsStahl,
         Tk40OberflaecheTyp::Grundiert, 6, 7.8, 17, u"TQ-1"_s},
        {TVerwendung::veHeizung, TSanitaerTyp::saNone, TVerteilerTyp::vtDoppelkammer, TWerkstoffTyp::wsStahl,
         Tk40OberflaecheTyp::Grundiert, 6, 7.8, 17, u"DK-2"_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.def.toStdString());
        Tk40Verteiler* p = Neu();
        ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(f.verwendung); })) << Seen();
        EXPECT_EQ(p->GetSVSanitaerTyp()->TypedValue(), f.medium);
        EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), f.typ);
        EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), f.werkstoff);
        EXPECT_EQ(p->GetSVOberflaecheTyp()->TypedValue(), f.oberflaeche);
        EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), f.betrieb);
        EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), f.pruef);
        EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), f.soll);
        EXPECT_EQ(DefName(p), f.def);
        modul.Delete(modul.GetCount() - 1);
    }
}

TEST_F(K40Verteiler, SanitarySteelAndStainlessSurfacesAndTheThroughputCap)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaer); }));
    // Only the stainless single chamber serves sanitary use in the demo; 17 m³/h is cut to its 6.
    EXPECT_TRUE(dialog.Has(u"msQuestion|Der Durchsatz ist auf 6 m³/h begrenzt.\r\nGrößere Verteiler nur auf Anfrage"_s)) << Seen();
    ASSERT_EQ(p->GetSVSanitaerTypEnum()->GetCount(), 3);
    EXPECT_TRUE(p->SanitaerTypEnabled());
    for (Tk40OberflaecheTyp o : {Tk40OberflaecheTyp::Grundiert, Tk40OberflaecheTyp::Verzinkt, Tk40OberflaecheTyp::NachAGIQ151})
        EXPECT_FALSE(p->OberflaecheTypEnabled(o));
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veHeizung); }));
    EXPECT_FALSE(p->SanitaerTypEnabled());
    EXPECT_TRUE(p->OberflaecheTypEnabled(Tk40OberflaecheTyp::Grundiert));
    EXPECT_TRUE(p->OberflaecheTypEnabled(Tk40OberflaecheTyp::Verzinkt));
    // A user's enabled surface stays.
    ASSERT_TRUE(Change([&] { p->GetSVOberflaecheTyp()->SetTypedValue(Tk40OberflaecheTyp::Verzinkt); }));
    EXPECT_EQ(p->GetSVOberflaecheTyp()->TypedValue(), Tk40OberflaecheTyp::Verzinkt);
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(40); }));
    EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), 30);
    EXPECT_TRUE(dialog.Has(u"Der Durchsatz ist auf 30 m³/h begrenzt."_s)) << Seen();
    EXPECT_EQ(DefName(p), u"DK-3"_s);
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(0); }));
    EXPECT_TRUE(dialog.Has(u"msInfo|Der Durchsatz ist mit 0 m³/h angegeben."_s)) << Seen();
    EXPECT_EQ(DefName(p), u"DK-1"_s);
}

TEST_F(K40Verteiler, TheOperatingPressureIsLimitedByTheLargestTestPressure)
{
    Tk40Verteiler* p = Neu();
    // 20.8 bar test pressure allow 16 bar operating pressure.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(20); }));
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 16);
    EXPECT_TRUE(dialog.Has(u"msQuestion|Der Betriebsdruck ist auf maximal 16 bar begrenzt."_s)) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 16 * 1.3);
    // 20.8 bar needs the 16-bar execution with tie rods (25 bar).
    ASSERT_NE(p->GetSVVerteilerAusf()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(p->GetSVVerteilerAusf()->TypedObject()->PruefDruck(), 16);
    // A lower pressure keeps the execution the larger one needed: it still reaches 13 bar.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(10); }));
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 13);
    EXPECT_DOUBLE_EQ(p->GetSVVerteilerAusf()->TypedObject()->PruefDruck(), 16);
}

TEST_F(K40Verteiler, AUsersDefinitionDrivesTheThroughputAndItsSizeSurvivesAKindChange)
{
    Tk40Verteiler* p = Neu();
    TVerteilerDef* dk3 = p->GetSVVerteilerDefEnum()->TypedItems(2)->GetTypedObject();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerDefLink()->SetTypedObject(dk3); })) << Seen();
    EXPECT_EQ(DefName(p), u"DK-3"_s);
    EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), 30);
    EXPECT_FALSE(p->GetSVVerDefAutoMode()->TypedValue());
    // Typ Q has one size: the nearest one; the throughput is cut to its 25 m³/h.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    EXPECT_EQ(DefName(p), u"TQ-1"_s);
    EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), 25);
    // Back on the double chamber the size value 1 is kept: DK-1, although 25 m³/h need DK-3.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtDoppelkammer); })) << Seen();
    EXPECT_EQ(DefName(p), u"DK-1"_s);
    // A throughput the user changes lets the size follow the automatic choice again.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(18); })) << Seen();
    EXPECT_TRUE(p->GetSVVerDefAutoMode()->TypedValue());
    EXPECT_EQ(DefName(p), u"DK-2"_s);
}

TEST_F(K40Verteiler, VorekSurvivesOnlyOnDoubleChamberAndTypQ)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVorekTyp()->SetTypedValue(TVorekTyp::stVorekA); })) << Seen();
    EXPECT_EQ(p->GetSVVorekTyp()->TypedValue(), TVorekTyp::stVorekA);
    // With variant A DK-2 carries 16 m³/h only: DK-3 (24) is the automatic size.
    EXPECT_EQ(DefName(p), u"DK-3"_s);
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    EXPECT_EQ(p->GetSVVorekTyp()->TypedValue(), TVorekTyp::stVorekA);
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    EXPECT_EQ(p->GetSVVorekTyp()->TypedValue(), TVorekTyp::stNoneVorek);
}

TEST_F(K40Verteiler, TheDefaultChamberMediaFollowTheUse)
{
    Tk40Verteiler* p = Neu();
    const struct {
        TVerwendung verwendung;
        TKammerTyp k0, k1, k2;
    } faelle[] = {
        {TVerwendung::veHeizung, TKammerTyp::ktHeizungVL, TKammerTyp::ktHeizungRL, TKammerTyp::ktNeutral},
        {TVerwendung::veKuehlung, TKammerTyp::ktKuehlungRL, TKammerTyp::ktKuehlungVL, TKammerTyp::ktNeutral},
        {TVerwendung::veSanitaer, TKammerTyp::ktKaltwasser, TKammerTyp::ktKaltwasser, TKammerTyp::ktKaltwasser},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.verwendung));
        ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(f.verwendung); })) << Seen();
        TKammerTyp k = TKammerTyp::ktNone;
        ASSERT_TRUE(p->GetDefaultKammerTyp(0, k));
        EXPECT_EQ(k, f.k0);
        ASSERT_TRUE(p->GetDefaultKammerTyp(1, k));
        EXPECT_EQ(k, f.k1);
        ASSERT_TRUE(p->GetDefaultKammerTyp(2, k));
        EXPECT_EQ(k, f.k2);
    }
}

TEST_F(K40Verteiler, SectionsAreInsertedAndDeletedWithTheirLinks)
{
    Tk40Verteiler* p = Neu();
    nlib::TNLListNodeSuperValue* list = p->GetSVAbschnittList();
    Tk40Abschnitt* neu = nullptr;
    // At the item count: as before the right closing link.
    ASSERT_TRUE(Change([&] { neu = p->InsertWinkelAbschnitt(list->Count()); })) << Seen();
    ASSERT_EQ(list->Count(), 5);
    EXPECT_EQ(list->List()->GetItem(3), neu);
    EXPECT_NE(dynamic_cast<Tk40WinkelAbschnVerkn*>(list->List()->GetItem(2)), nullptr);
    EXPECT_NE(dynamic_cast<Tk40ReAbschlAbschnVerkn*>(list->List()->GetItem(4)), nullptr);
    // At an even place the link comes first.
    ASSERT_TRUE(Change([&] { neu = p->InsertVerbindungAbschnitt(2); })) << Seen();
    ASSERT_EQ(list->Count(), 7);
    EXPECT_NE(dynamic_cast<Tk40VerbindungAbschnVerkn*>(list->List()->GetItem(2)), nullptr);
    EXPECT_EQ(list->List()->GetItem(3), neu);
    // Closing links are not deleted; the last section goes with the link before it.
    ASSERT_TRUE(Change([&] { p->DeleteAbschnitt(0); }));
    EXPECT_EQ(list->Count(), 7);
    ASSERT_TRUE(Change([&] { p->DeleteAbschnitt(5); })) << Seen();
    ASSERT_EQ(list->Count(), 5);
    EXPECT_NE(dynamic_cast<Tk40ReAbschlAbschnVerkn*>(list->List()->GetItem(4)), nullptr);
    EXPECT_NE(dynamic_cast<Tk40VerbindungAbschnVerkn*>(list->List()->GetItem(2)), nullptr);
    ASSERT_TRUE(Change([&] { p->DeleteAbschnitt(1); })) << Seen();
    EXPECT_EQ(list->Count(), 3);
    ASSERT_TRUE(Change([&] { p->DeleteAbschnitt(1); }));
    EXPECT_EQ(list->Count(), 3);
}

/// The chamber ends of the distributor's sections by section and chamber.
Tk40AbschnKammerEnde* KammerEnde(Tk40Verteiler* p, int32_t abschnitt, int32_t kammer, bool rechts)
{
    Tk40AbschnKammer* k = p->GetAbschnittList()->GetAbschnitt(abschnitt)->GetAbschnKammerList()->GetListItem(kammer);
    return k ? (rechts ? k->EndeRechts() : k->EndeLinks()) : nullptr;
}

/// The pair nozzles of one kind in a section's automatic list.
template <class T>
int32_t PaarStutzen(Tk40Abschnitt* a)
{
    int32_t n = 0;
    Tk40AutoStutzenList* list = a->GetAutoList();
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        n += dynamic_cast<T*>(list->GetAutoStutzen(i)) != nullptr;
    return n;
}

TEST_F(K40Verteiler, ARealDistributorTakesAConnectionOrAngleSectionAndReadsItBack)
{
    // The distributor as the application makes it, with its own manifold sections: the chamber
    // ends beside the new link read the pair nozzles, which read the link and the sections.
    enum class Art { Verbindung, Winkel };
    for (Art art : {Art::Verbindung, Art::Winkel}) {
        SCOPED_TRACE(int(art));
        auto* p = modul.AddChild<Tk40Verteiler>();
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        ASSERT_TRUE(p->GetSVIsDoppelkammer()->TypedValue());
        nlib::SuperValueHandler().SetTraceEnabled(true);
        const bool ok = Change([&] {
            const int32_t ende = p->GetSVAbschnittList()->Count();
            art == Art::Verbindung ? p->InsertVerbindungAbschnitt(ende) : p->InsertWinkelAbschnitt(ende);
        });
        QString invalid;
        for (const nlib::TNLSVTraceEntry& e : nlib::SuperValueHandler().Trace())
            if (e.Pass == nlib::SuperValueHandler().PassCount() && e.Result != nlib::TNLSVTraceResult::Valid)
                invalid += e.Caption + u'\n';
        nlib::SuperValueHandler().SetTraceEnabled(false);
        ASSERT_TRUE(ok) << Seen() << "\nstill invalid:\n" << invalid.toStdString();
        ASSERT_EQ(p->GetAbschnittList()->GetAbschnittCount(), 2);
        auto* verb = dynamic_cast<Tk40VerbindungAbschnVerkn*>(p->GetSVAbschnittList()->List()->GetItem(2));
        EXPECT_EQ(verb != nullptr, art == Art::Verbindung);

        // Both chambers of both sections are closed at the link: each by its own cap at a
        // connection point, by the angle end at an angle point.
        for (int32_t a = 0; a < 2; ++a)
            for (int32_t k = 0; k < 2; ++k) {
                SCOPED_TRACE(a * 10 + k);
                Tk40AbschnKammerEnde* ende = KammerEnde(p, a, k, a == 0);
                ASSERT_NE(ende, nullptr);
                EXPECT_TRUE(ende->GetSVProfilOffset()->IsValid());
                if (art == Art::Winkel) {
                    EXPECT_NE(dynamic_cast<Tk40AbschnKammerEndeWinkel*>(ende), nullptr);
                    continue;
                }
                auto* dk = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(ende);
                ASSERT_NE(dk, nullptr);
                EXPECT_EQ(dk->GetSVEndbodenDoppelkTyp()->TypedValue(), Tk40EndbodenDoppelkTyp::Einzel);
                EXPECT_NE(dk->GetSVCalcEndboden()->Action(), nullptr);
                EXPECT_LT(dk->GetSVProfilOffset()->TypedValue(), 0);
            }
        // One pair per chamber across a connection point, none at an angle point.
        const int32_t paare = art == Art::Verbindung ? 2 : 0;
        EXPECT_EQ(PaarStutzen<Tk40LeadingVerbindungAutoStutzen>(p->GetAbschnittList()->GetAbschnitt(0)), paare);
        EXPECT_EQ(PaarStutzen<Tk40DependVerbindungAutoStutzen>(p->GetAbschnittList()->GetAbschnitt(1)), paare);

        // Saved and read back, the distributor validates to the same sections and pairs.
        const QByteArray bytes = VerteilerBytes(p);
        auto* loaded = modul.AddChild<Tk40Verteiler>();
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&buffer);
        nlib::TObject* object = loaded;
        reader.Load(object, &modul);
        ASSERT_EQ(object, loaded);
        ASSERT_TRUE(TNLSuperValue::UpdateAll(&modul)) << Seen();
        ASSERT_EQ(loaded->GetAbschnittList()->GetAbschnittCount(), 2);
        for (int32_t a = 0; a < 2; ++a)
            for (int32_t k = 0; k < 2; ++k) {
                Tk40AbschnKammerEnde* ende = KammerEnde(loaded, a, k, a == 0);
                ASSERT_NE(ende, nullptr);
                EXPECT_EQ(ende->ClassName(), KammerEnde(p, a, k, a == 0)->ClassName());
                EXPECT_DOUBLE_EQ(ende->GetSVProfilOffset()->TypedValue(), KammerEnde(p, a, k, a == 0)->GetSVProfilOffset()->TypedValue());
            }
        EXPECT_EQ(PaarStutzen<Tk40LeadingVerbindungAutoStutzen>(loaded->GetAbschnittList()->GetAbschnitt(0)), paare);
        EXPECT_EQ(PaarStutzen<Tk40DependVerbindungAutoStutzen>(loaded->GetAbschnittList()->GetAbschnitt(1)), paare);
        TearDown();
        SetUp();
    }
}

TEST_F(K40Verteiler, ATypQHasAWeldedJointThatTheUserMayScrewOrRemove)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtTypQ); })) << Seen();
    ASSERT_EQ(p->KammerListVer()->GetCount(), 2);
    Tk40KammerVer* k0 = Kammer(p, 0);
    Tk40KammerVer* k1 = Kammer(p, 1);
    EXPECT_EQ(k0->SVKammerAusf()->TypedValue(), TKammerAusf::kaMultikammer);
    EXPECT_EQ(k0->GetSVKammerVerbTyp()->TypedValue(), Tk40KammerVerbTyp::Verschweisst);
    Tk40KammerVerbindung* verbindung = k0->SVKammerVerbindung()->TypedObject();
    ASSERT_NE(dynamic_cast<Tk40KammerVerbindungVierkantVerschweisst*>(verbindung), nullptr);
    EXPECT_EQ(k0->GetItem(0), verbindung);
    EXPECT_EQ(k1->SVKammerVerbindung()->TypedObject(), nullptr);
    // The welded joint of TQ-1 keeps 40 mm.
    EXPECT_DOUBLE_EQ(k0->SVAbstand()->TypedValue(), 40);
    EXPECT_DOUBLE_EQ(k1->SVAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(k1->SVLowZ()->TypedValue(), k0->SVLowZ()->TypedValue() - 40 - k1->SVHoehe()->TypedValue());
    Ik40KammerVerbindung* intf = nullptr;
    EXPECT_TRUE(p->ValidGetKammerVerbindungIntf(0, intf));
    EXPECT_EQ(intf, verbindung);
    // A change elsewhere keeps the joint object.
    ASSERT_TRUE(Change([&] { p->GetSVSollDurchsatz()->SetTypedValue(12); })) << Seen();
    EXPECT_EQ(k0->SVKammerVerbindung()->TypedObject(), verbindung);
    ASSERT_TRUE(Change([&] { k0->GetSVKammerVerbTyp()->SetTypedValue(Tk40KammerVerbTyp::Verschraubt); })) << Seen();
    EXPECT_NE(dynamic_cast<Tk40KammerVerbindungVierkantVerschraubt*>(k0->SVKammerVerbindung()->TypedObject()), nullptr);
    // The screwed joint of TQ-1 keeps 55 mm.
    EXPECT_DOUBLE_EQ(k0->SVAbstand()->TypedValue(), 55);
    ASSERT_TRUE(Change([&] { k0->GetSVKammerVerbTyp()->SetTypedValue(Tk40KammerVerbTyp::None); })) << Seen();
    EXPECT_EQ(k0->SVKammerVerbindung()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(k0->SVAbstand()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(k0->GetSVKammerVerbBreite()->TypedValue(), 0);
    // A gap the user sets stays when the joint changes.
    ASSERT_TRUE(Change([&] {
        k0->SVAbstand()->SetTypedValue(12);
        k0->GetSVKammerVerbTyp()->SetTypedValue(Tk40KammerVerbTyp::Verschweisst);
    })) << Seen();
    EXPECT_NE(k0->SVKammerVerbindung()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(k0->SVAbstand()->TypedValue(), 12);
}


TEST_F(K40Verteiler, TheInsulationFollowsTheDefinitionAndAsksWhenItMustGo)
{
    Tk40Verteiler* p = Neu();
    TK40VerIsolierung* iso = p->VerIsolierung();
    // The double chambers of the demo offer the mineral fibre of 100 mm besides "ohne Isolierung";
    // a new distributor starts without.
    ASSERT_EQ(iso->SVIsolierungTypEnum()->GetCount(), 2);
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetTypedValue(1), TIsolierungTyp::itMF100);
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itNone);
    EXPECT_EQ(iso->GetName(), u"ohne Isolierung"_s);
    EXPECT_EQ(iso->IsolierungTypName(), u"ohne Isolierung"_s);
    EXPECT_DOUBLE_EQ(iso->SVDicke()->TypedValue(), 0);
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    EXPECT_EQ(DefName(p), u"EK-200"_s);
    // None, then the definitions of the single chamber's insulation group in type order.
    QStringList namen;
    iso->RTTI_Lookup_IsolierungTypName(namen);
    ASSERT_EQ(namen.size(), 3) << namen.join(u'|').toStdString();
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetTypedValue(1), TIsolierungTyp::itPU1);
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetTypedValue(2), TIsolierungTyp::itMF100);
    // A caption that no choice has changes nothing.
    ASSERT_TRUE(Change([&] { iso->SetIsolierungTypName(u"Glaswolle"_s); }));
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itNone);
    ASSERT_TRUE(Change([&] { iso->SetIsolierungTypName(namen[1]); })) << Seen();
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itPU1);
    EXPECT_TRUE(iso->SVIsPU()->TypedValue());
    EXPECT_FALSE(iso->SVIsMF()->TypedValue());
    EXPECT_FALSE(iso->SVIsPUshade()->TypedValue());
    EXPECT_EQ(iso->GetName(), namen[1]);
    const double pu = iso->SVDicke()->TypedValue();
    EXPECT_GT(pu, 0);
    EXPECT_DOUBLE_EQ(p->GetSVIsolierDicke()->TypedValue(), pu);
    EXPECT_DOUBLE_EQ(iso->SVBreite()->TypedValue(), p->GetSVKammerBreite()->TypedValue() + 2 * pu);
    EXPECT_DOUBLE_EQ(iso->SVHoehe()->TypedValue(), p->GetSVGesamtHoehe()->TypedValue());
    EXPECT_DOUBLE_EQ(iso->SVMFIsoHalbSchalenZuschn()->TypedValue(), 0);
    EXPECT_FALSE(iso->RTTI_Visible_SVMFIsoZuschnDrehen());

    // Mineral fibre: the blanks of the definition; 20 mm is no wider than the 1000 mm sheet.
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    EXPECT_TRUE(iso->SVIsMF()->TypedValue());
    EXPECT_TRUE(iso->RTTI_Visible_SVMFIsoHalbSchalenZuschn());
    EXPECT_DOUBLE_EQ(iso->SVMFIsoHalbSchalenZuschn()->TypedValue(), 20);
    EXPECT_DOUBLE_EQ(iso->SVMFIsoViertelSchalenZuschn()->TypedValue(), 10);
    EXPECT_FALSE(iso->SVMFIsoZuschnDrehen()->TypedValue());
    EXPECT_DOUBLE_EQ(iso->SVMFIsoMaxLaenge()->TypedValue(), 2000);
    EXPECT_DOUBLE_EQ(iso->SVMFIsoMinRohrAbst()->TypedValue(), 50);
    // A blank set by hand above the sheet width turns the blank.
    ASSERT_TRUE(Change([&] { iso->SVMFIsoHalbSchalenZuschn()->SetTypedValue(1000.5); })) << Seen();
    EXPECT_TRUE(iso->SVMFIsoZuschnDrehen()->TypedValue());
    EXPECT_DOUBLE_EQ(iso->SVMFIsoMaxLaenge()->TypedValue(), 1000);
    EXPECT_DOUBLE_EQ(iso->SVMFIsoMinRohrAbst()->TypedValue(), 80);
    ASSERT_TRUE(Change([&] { iso->SVMFIsoHalbSchalenZuschn()->SetTypedValue(1000); })) << Seen();
    EXPECT_FALSE(iso->SVMFIsoZuschnDrehen()->TypedValue());

    // Cooling offers no insulation: the question, and none.
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKuehlung); })) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|Für diesen Verteiler existiert keine Isolierung."_s)) << Seen();
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itNone);
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(iso->SVDicke()->TypedValue(), 0);
    EXPECT_EQ(iso->SVIsoDef()->TypedObject(), nullptr);
    // Without a definition the tender text has no insulation article.
    int32_t anzahl = -1;
    double groesse = -1;
    Tk40AuTxtMengenEinheit einheit = Tk40AuTxtMengenEinheit::MM;
    QString bez = u"x"_s, nr = u"y"_s;
    EXPECT_FALSE(iso->GetAuTextArtikelData(0, anzahl, groesse, einheit, bez, nr));
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(einheit, Tk40AuTxtMengenEinheit::Stueck);
    EXPECT_TRUE(bez.isEmpty() && nr.isEmpty());
}

TEST_F(K40Verteiler, TheInsulationsTenderTextArticles)
{
    Tk40Verteiler* p = Neu();
    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    // One nozzle 500 mm in and 500.004 mm before the end: a chamber of 1000.004 mm.
    ASSERT_TRUE(TopRow(p, {500}, 500.004)) << Seen();
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    ASSERT_TRUE(Change([&] { iso->SVDicke()->SetTypedValue(50); })) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVKammerLaenge()->TypedValue(), 1000.004);
    struct Artikel {
        bool da = false;
        int32_t anzahl = 0;
        double groesse = 0;
        Tk40AuTxtMengenEinheit einheit = Tk40AuTxtMengenEinheit::Liter;
        QString bez, nr;
    };
    auto artikel = [&](int32_t i) {
        Artikel a;
        a.da = iso->GetAuTextArtikelData(i, a.anzahl, a.groesse, a.einheit, a.bez, a.nr);
        return a;
    };
    // Standard pieces: the two ends, then the jacket of chamber length + 2 × thickness.
    const Artikel boeden = artikel(0);
    ASSERT_TRUE(boeden.da);
    EXPECT_EQ(boeden.anzahl, 1);
    EXPECT_EQ(boeden.einheit, Tk40AuTxtMengenEinheit::Stueck);
    EXPECT_TRUE(boeden.bez.startsWith(u"Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser 2 Böden\r\n"_s))
        << boeden.bez.toStdString();
    EXPECT_TRUE(boeden.bez.endsWith(u"entsprechend der EnEV.  100mm dick"_s)) << boeden.bez.toStdString();
    const Artikel mantel = artikel(1);
    ASSERT_TRUE(mantel.da);
    EXPECT_DOUBLE_EQ(mantel.groesse, 1100);
    EXPECT_EQ(mantel.einheit, Tk40AuTxtMengenEinheit::MM);
    // Group, kind, execution, the single chamber's width and height, thickness, piece, Kennung.
    EXPECT_EQ(mantel.nr, u"IVVM2002002L04"_s);
    EXPECT_FALSE(artikel(2).da);
    // A code table of the application's own.
    TK40VerIsoArtikelCodes alt = TK40VerIsoArtikelCodes::Current();
    TK40VerIsoArtikelCodes::Current().StandardGruppe = u"XY"_s;
    EXPECT_TRUE(artikel(1).nr.startsWith(u"XY"_s));
    TK40VerIsoArtikelCodes::Current() = alt;
}

/// Sets the FERNO flag of a definition for as long as it lives (the demo database is shared).
class FernoGesetzt {
public:
    FernoGesetzt(TVerteilerDef* ADef, bool AFerno) : m_def(ADef), m_alt(ADef->FERNO()) { m_def->SetFERNO(AFerno); }
    ~FernoGesetzt() { m_def->SetFERNO(m_alt); }

private:
    TVerteilerDef* m_def;
    bool m_alt;
};

// A boiler distributor's insulation comes in pieces by its top row of n entries (nozzles and
// the end distance): k = (n - 1) div 2. A FERNO definition gives two end pieces and k - 2
// middle pieces (none for k = 2); any other one a single piece whose number carries k.
TEST_F(K40Verteiler, TheBoilerInsulationComesInPiecesByTheTopRow)
{
    Tk40Verteiler* p = Neu();
    TK40VerIsolierung* iso = p->VerIsolierung();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); })) << Seen();
    ASSERT_EQ(DefName(p), u"DKK-1"_s);
    // The boiler double chamber offers mineral fibre of 100 mm.
    ASSERT_EQ(iso->SVIsolierungTypEnum()->GetCount(), 2);
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetTypedValue(1), TIsolierungTyp::itMF100);
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    ASSERT_NE(iso->SVIsoDef()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(iso->SVDicke()->TypedValue(), 100);
    TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();

    struct Artikel {
        bool da = false;
        int32_t anzahl = 0;
        double groesse = 0;
        Tk40AuTxtMengenEinheit einheit = Tk40AuTxtMengenEinheit::Liter;
        QString bez, nr;
    };
    auto artikel = [&](int32_t i) {
        Artikel a;
        a.da = iso->GetAuTextArtikelData(i, a.anzahl, a.groesse, a.einheit, a.bez, a.nr);
        return a;
    };
    // Group "IK", Kennung 04, size 000 (DKK-1's size value 1), the fixed spacing of 150 mm.
    const QString kopf = u"IK04000150"_s;
    const struct {
        int32_t stutzen;
        bool ferno;
        bool mitte;
        int32_t mitteAnzahl;
        QString nr0, nr1;
    } faelle[] = {
        {4, false, false, 0, kopf + u"2S"_s, {}},
        {4, true, false, 0, kopf + u"E"_s, {}},
        {6, false, false, 0, kopf + u"3S"_s, {}},
        {6, true, true, 1, kopf + u"E"_s, kopf + u"M"_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stutzen * 10 + f.ferno);
        ASSERT_TRUE(TopRowCount(p, f.stutzen)) << Seen();
        Tk40PrimaryStutzenList* row = Abschnitt(p)->GetPrimaryList();
        ASSERT_EQ(row->GetCount(), f.stutzen + 1);
        FernoGesetzt ferno(def, f.ferno);
        const Artikel a0 = artikel(0);
        ASSERT_TRUE(a0.da);
        EXPECT_EQ(a0.anzahl, 1);
        EXPECT_EQ(a0.nr, f.nr0);
        EXPECT_TRUE(a0.bez.startsWith(u"Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser\r\n"_s))
            << a0.bez.toStdString();
        EXPECT_TRUE(a0.bez.endsWith(u"entsprechend der EnEV.  100mm dick"_s)) << a0.bez.toStdString();
        // Mineral fibre: no piece texts, which only foam pieces carry.
        EXPECT_FALSE(a0.bez.contains(u"Endstücke"_s));
        const Artikel a1 = artikel(1);
        EXPECT_EQ(a1.da, f.mitte);
        if (f.mitte) {
            EXPECT_EQ(a1.anzahl, f.mitteAnzahl);
            EXPECT_EQ(a1.nr, f.nr1);
        }
        EXPECT_FALSE(artikel(2).da);
    }
}

// The insulation's outline: the product's front view grown by the thickness, with a measure
// of the thickness one level further out; nothing without insulation.
TEST_F(K40Verteiler, TheInsulationsOutlineAndItsMeasure)
{
    Tk40Verteiler* p = Neu();
    TK40VerIsolierung* iso = p->VerIsolierung();
    int32_t level = 2;
    EXPECT_EQ(std::unique_ptr<nlib::TNLGraphicGroup>(iso->GetGraphic()), nullptr);
    EXPECT_EQ(std::unique_ptr<nlib::TNLGraphicGroup>(iso->GetMeasure(nlib::TNLRect2d{}, level)), nullptr);
    EXPECT_EQ(level, 2);
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    ASSERT_TRUE(Change([&] { iso->SVIsolierungTyp()->SetTypedValue(TIsolierungTyp::itMF100); })) << Seen();
    const double d = iso->SVDicke()->TypedValue();
    ASSERT_GT(d, 0);
    std::unique_ptr<nlib::TNLGraphicGroup> g(iso->GetGraphic());
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->AsBlock());
    EXPECT_EQ(g->Data(), iso);
    EXPECT_EQ(g->BrushID(), 32);
    ASSERT_EQ(g->Count(), 1);
    const nlib::TNLRect2d r = g->OuterRect();
    EXPECT_DOUBLE_EQ(std::min(r.Left, r.Right), -d);
    EXPECT_DOUBLE_EQ(std::max(r.Left, r.Right), p->GetSVKammerLaenge()->TypedValue() + d);
    EXPECT_DOUBLE_EQ(std::max(r.Top, r.Bottom), p->GetSVGesamtHoehe()->TypedValue() + d);
    std::unique_ptr<nlib::TNLGraphicGroup> m(iso->GetMeasure(r, level));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(m->BrushID(), 3);
    EXPECT_EQ(m->PenID(), 4);
    EXPECT_EQ(m->FontID(), 3);
    EXPECT_EQ(m->Deep(), 1000000);
    ASSERT_EQ(m->Count(), 1);
    auto* mass = dynamic_cast<nlib::TNLMeasure*>(m->GetGraphic(0));
    ASSERT_NE(mass, nullptr);
    EXPECT_DOUBLE_EQ(mass->ExtraDist(), 1);
}

TEST_F(K40Verteiler, ARoundTubeOffersTheTubeTypesOfItsExecutions)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtRundrohr); })) << Seen();
    EXPECT_EQ(DefName(p), u"RR-168"_s);
    EXPECT_TRUE(p->GetSVIsRundrohr()->TypedValue());
    EXPECT_TRUE(p->GetSVKammerRohrTypEnum()->Visible());
    // At 7.8 bar both tubes of RR-168 reach: welded (16 bar) and seamless (25 bar).
    ASSERT_EQ(p->GetSVKammerRohrTypEnum()->GetCount(), 2);
    EXPECT_EQ(p->GetSVKammerRohrTypEnum()->GetTypedItem(0)->GetName(), u"geschweißtes Siederohr\r\nEN 10 217-1"_s);
    EXPECT_EQ(p->GetSVKammerRohrTyp()->TypedValue(), TRohrTyp::rtGeschNormalwSiederohr);
    ASSERT_NE(p->GetSVVerteilerAusf()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(p->GetSVVerteilerAusf()->TypedObject()->PruefDruck(), 16);
    ASSERT_EQ(p->KammerListVer()->GetCount(), 1);
    EXPECT_EQ(Kammer(p, 0)->SVKammerAusf()->TypedValue(), TKammerAusf::kaRund);
    // 16 bar test at 20.8 bar: only the seamless tube; the welded one is replaced with a question.
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(16); })) << Seen();
    ASSERT_EQ(p->GetSVKammerRohrTypEnum()->GetCount(), 1);
    EXPECT_EQ(p->GetSVKammerRohrTyp()->TypedValue(), TRohrTyp::rtNahtlNormalwSiederohr);
    EXPECT_TRUE(dialog.Has(u"msQuestion|Der Rohrtyp \""_s + RohrTypText(TRohrTyp::rtGeschNormalwSiederohr)
                           + u"\" ist für diesen Verteiler nicht möglich.Bei Bestätigung wird der Typ \""_s
                           + RohrTypText(TRohrTyp::rtNahtlNormalwSiederohr) + u"\" gewählt."_s))
        << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVVerteilerAusf()->TypedObject()->PruefDruck(), 25);
    // Back on a square kind the tube type is none and the list hidden.
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtDoppelkammer); })) << Seen();
    EXPECT_EQ(p->GetSVKammerRohrTyp()->TypedValue(), TRohrTyp::rtNone);
    EXPECT_FALSE(p->GetSVKammerRohrTypEnum()->Visible());
}

/// Every chamber end of every section of the distributor closed by a cap rated for its test
/// pressure; the caps' plates, in order.
std::vector<double> EndboedenFuerPruefdruck(Tk40Verteiler* p)
{
    std::vector<double> platten;
    const double pruef = p->GetSVPruefdruck()->TypedValue();
    for (int32_t i = 0; i < p->GetAbschnittList()->GetAbschnittCount(); ++i) {
        Tk40AbschnKammerList* kammern = p->GetAbschnittList()->GetAbschnitt(i)->GetAbschnKammerList();
        for (int32_t k = 0; k < kammern->GetCount(); ++k)
            for (Tk40AbschnKammerEnde* e : {kammern->GetListItem(k)->EndeLinks(), kammern->GetListItem(k)->EndeRechts()}) {
                auto* calc = e ? dynamic_cast<Tk40CalcVierkantEndboden*>(
                                     static_cast<Tk40AbschnKammerEndeEndboden*>(e)->GetSVCalcEndboden()->Action())
                               : nullptr;
                EXPECT_TRUE(calc && calc->Endboden()) << "section " << i << ", chamber " << k;
                if (!calc || !calc->Endboden())
                    continue;
                EXPECT_GE(calc->Endboden()->Pruefdruck() + 0.5, pruef);
                platten.push_back(calc->Wandst());
            }
    }
    return platten;
}

// The largest single chamber planned at the program's 16 bar closes its chamber with caps of
// the pressure stage PN 16, thicker than the 10-bar caps it takes at 6 bar.
TEST_F(K40Verteiler, TheLargestSingleChamberFindsItsCapsAt16Bar)
{
    Tk40Verteiler* p = RealVerteiler(modul, TVerteilerTyp::vtEinkammer, u"EK-200"_s);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(DefName(p), u"EK-200"_s);
    const std::vector<double> bei6 = EndboedenFuerPruefdruck(p);
    ASSERT_FALSE(bei6.empty());
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(16); })) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 16);
    EXPECT_FALSE(dialog.All().contains(u"konnte nicht ermittelt werden"_s)) << Seen();
    const std::vector<double> bei16 = EndboedenFuerPruefdruck(p);
    ASSERT_EQ(bei16.size(), bei6.size());
    for (size_t i = 0; i < bei6.size(); ++i)
        EXPECT_GT(bei16[i], bei6[i]) << i;
}

/// The demo database also entered for the other applications, as the KOV40 programs load it.
class K40VerteilerKOV : public KOV40Suite<K40Verteiler> {
protected:
    void SetUp() override
    {
        K40Verteiler::SetUp();
        modul.SetApplTyp(TApplicationTyp::atKOV40);
        modul.SetTDB(s_kov);
    }
};

// Above the planning program's 16 bar the KOV40 distributor keeps the planner's operating
// pressure and offers the definitions whose executions are tested for it; under KP7 the same
// pressure is cut to 16 bar.
TEST_F(K40VerteilerKOV, TheDefinitionsAreOfferedForTheOperatingPressureOfTheApplication)
{
    Tk40Verteiler* p = Neu();
    ASSERT_DOUBLE_EQ(p->GetSVMaxPruefdruck()->TypedValue(), 25);
    ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(18); })) << Seen();
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 18);
    EXPECT_DOUBLE_EQ(p->GetSVPruefdruck()->TypedValue(), 18 * 1.3);
    QStringList angeboten;
    for (int32_t i = 0; i < p->GetSVVerteilerDefEnum()->GetCount(); ++i)
        angeboten << p->GetSVVerteilerDefEnum()->TypedItems(i)->GetName();
    EXPECT_EQ(angeboten, (QStringList{u"DK-1;15 m³/h"_s, u"DK-2;20 m³/h"_s, u"DK-3;30 m³/h"_s}));
    EXPECT_EQ(DefName(p), u"DK-2"_s);
    // The execution with tie rods carries the 23.4 bar.
    EXPECT_NE(p->GetSVVerteilerAusf()->TypedObject(), nullptr);
}

// Planned by KOV40, a double chamber between 10 and 16 bar closes its chambers with caps rated
// for the test pressure: the 10-bar caps up to their rating, the PN 16 caps above.
TEST_F(K40VerteilerKOV, TheDoubleChamberFindsItsCapsFrom10To16Bar)
{
    Tk40Verteiler* p = Neu();
    ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkammer);
    for (double druck : {6.0, 10.0, 13.0, 16.0}) {
        SCOPED_TRACE(druck);
        ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(druck); })) << Seen();
        EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), druck);
        EXPECT_FALSE(dialog.All().contains(u"konnte nicht ermittelt werden"_s)) << Seen();
        EXPECT_EQ(EndboedenFuerPruefdruck(p).size(), 4u);
    }
}

TEST_F(K40VerteilerKOV, StandardInsulationAndTheBoilerDistributorsFixedSpacing)
{
    Tk40Verteiler* p = Neu();
    TK40VerIsolierung* iso = p->VerIsolierung();
    EXPECT_EQ(iso->SVIsolierungTyp()->TypedValue(), TIsolierungTyp::itStandard);
    EXPECT_DOUBLE_EQ(iso->SVDicke()->TypedValue(), 100);
    ASSERT_GE(iso->SVIsolierungTypEnum()->GetCount(), 2);
    EXPECT_EQ(iso->SVIsolierungTypEnum()->GetTypedItem(1)->GetName(), u"Standard"_s);
    // Standard insulation hands in no tender article.
    int32_t anzahl = 0;
    double groesse = 0;
    Tk40AuTxtMengenEinheit einheit{};
    QString bez, nr;
    EXPECT_FALSE(iso->GetAuTextArtikelData(0, anzahl, groesse, einheit, bez, nr));

    // A second section, then the boiler use: fixed spacing allows one section only.
    ASSERT_TRUE(Change([&] { p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count()); })) << Seen();
    ASSERT_EQ(p->GetSVAbschnittList()->Count(), 5);
    EXPECT_FALSE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); }));
    EXPECT_TRUE(dialog.Has(u"msStrictError|Dieser Verteilertyp kann nicht in Abschnitte aufgeteilt werden."_s)) << Seen();
    // The change is rolled back as a whole.
    EXPECT_EQ(p->GetSVVerwendung()->TypedValue(), TVerwendung::veHeizung);
    EXPECT_EQ(p->GetSVAbschnittList()->Count(), 5);

    ASSERT_TRUE(Change([&] { p->DeleteAbschnitt(3); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veKesselverteiler); })) << Seen();
    ASSERT_EQ(p->GetSVVerteilerTypEnum()->GetCount(), 2);
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtDoppelkKessel);
    EXPECT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
    EXPECT_FALSE(p->GetSVAbschnittMode()->TypedValue());
    EXPECT_FALSE(p->GetSVArmaturEnabled()->TypedValue());
    EXPECT_EQ(DefName(p), u"DKK-1"_s);
    // 17 m³/h are cut to the boiler distributor's 12.
    EXPECT_DOUBLE_EQ(p->GetSVSollDurchsatz()->TypedValue(), 12);
    EXPECT_EQ(p->KammerListVer()->GetCount(), 2);
    EXPECT_EQ(Kammer(p, 0)->SVKammerAusf()->TypedValue(), TKammerAusf::kaDoppelkZwBl);
}

QByteArray Gespeichert(nlib::TObject* AObject)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&buffer);
    writer.Save(AObject);
    return buffer.data();
}

// A change that changes nothing leaves every chamber's profile calculation in place, so a
// project written after it is the one written before; another execution makes a new
// calculation.
TEST_F(K40Verteiler, AChangeThatChangesNothingKeepsTheChambersProfileCalculations)
{
    for (TVerteilerTyp typ : {TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtRundrohr, TVerteilerTyp::vtTypQ}) {
        SCOPED_TRACE(int(typ));
        Tk40Verteiler* p = Neu();
        ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(typ); })) << Seen();
        ASSERT_TRUE(TopRowCount(p, 3)) << Seen();
        const int32_t n = p->KammerListVer()->GetCount();
        ASSERT_GT(n, 0);
        std::vector<nlib::TObject*> vorher;
        for (int32_t i = 0; i < n; ++i) {
            vorher.push_back(Kammer(p, i)->GetSVCalcProfil()->Action());
            ASSERT_NE(vorher.back(), nullptr);
        }
        // The values keep in the file which of them the last changes changed and in which
        // pass they settled: after a few changes of nothing the file stays as it is.
        QByteArray bytes = Gespeichert(p);
        for (int32_t i = 0; i < 8; ++i) {
            ASSERT_TRUE(Change([] {})) << Seen();
            const QByteArray jetzt = Gespeichert(p);
            if (jetzt == bytes)
                break;
            bytes = jetzt;
        }
        ASSERT_TRUE(Gespeichert(p) == bytes) << "the file never settles";
        for (int32_t runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(Change([] {})) << Seen();
            for (int32_t i = 0; i < n; ++i)
                EXPECT_EQ(Kammer(p, i)->GetSVCalcProfil()->Action(), vorher[size_t(i)]) << "chamber " << i;
            EXPECT_TRUE(Gespeichert(p) == bytes) << "the file changed after a change of nothing";
        }
        // Another kind gives another execution: a new calculation of its kind on the chamber's
        // definition.
        ASSERT_TRUE(Change([&] {
            p->GetSVVerteilerTyp()->SetTypedValue(typ == TVerteilerTyp::vtRundrohr ? TVerteilerTyp::vtEinkammer
                                                                                  : TVerteilerTyp::vtRundrohr);
        })) << Seen();
        auto* calc = dynamic_cast<Tk40CalcKammerProfil*>(Kammer(p, 0)->GetSVCalcProfil()->Action());
        ASSERT_NE(calc, nullptr);
        EXPECT_NE(static_cast<nlib::TObject*>(calc), vorher[0]);
        if (typ == TVerteilerTyp::vtRundrohr)
            EXPECT_NE(dynamic_cast<Tk40CalcVierkantProfil*>(calc), nullptr);
        else
            EXPECT_NE(dynamic_cast<Tk40CalcRundrohrProfil*>(calc), nullptr);
        EXPECT_EQ(calc->KammerDef(), Kammer(p, 0)->GetSVKammerDef()->TypedObject());
        modul.Delete(modul.GetCount() - 1);
    }
}

// DN 50 at PN 16: the flanges of 165 mm ask for more than the size's own 152 mm; the other
// sizes and pressures of the planning program keep their flanges apart too.
TEST_F(K40Verteiler, NeighbouringFlangesKeepApartByTheirFlangeOfTheChosenPressure)
{
    FlanscheUeberlappenNicht({TNenndruckTyp::pn06, TNenndruckTyp::pn10, TNenndruckTyp::pn16});
}

// PN 40, which only the other application offers, likewise.
TEST_F(K40VerteilerKOV, NeighbouringFlangesOfPN40KeepApart)
{
    FlanscheUeberlappenNicht({TNenndruckTyp::pn40});
}

TEST_F(K40Verteiler, ALunoxDistributorWithoutFlangedOrThreadedNozzlesCannotBeResolved)
{
    // The outlet kind of a LUNOX distributor follows its flanged and threaded nozzles; the
    // LUNOX row starts with six flanged ones.
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veLunox); })) << Seen();
    EXPECT_EQ(DefName(p), u"LX-1"_s);
    EXPECT_EQ(p->GetSVLunoxTyp()->TypedValue(), TLunoxTyp::ctOben);
    Tk40PrimaryStutzenList* row = Abschnitt(p)->GetPrimaryList();
    ASSERT_EQ(row->GetStutzenCount(), 6);
    EXPECT_EQ(p->GetSVLunoxAbgangTyp()->TypedValue(), TLunoxAbgangTyp::catFlansch);
    const struct {
        int32_t gewinde;
        TLunoxAbgangTyp abgang;
    } faelle[] = {{1, TLunoxAbgangTyp::catGemischt}, {6, TLunoxAbgangTyp::catGewinde}, {0, TLunoxAbgangTyp::catFlansch}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gewinde);
        ASSERT_TRUE(Change([&] {
            for (int32_t i = 0; i < 6; ++i)
                row->GetAbstStutzen(i)->SVStutzenTyp()->SetTypedValue(i < f.gewinde ? TStutzenTyp::stGewinde : TStutzenTyp::stFlansch);
        })) << Seen();
        EXPECT_EQ(p->GetSVLunoxAbgangTyp()->TypedValue(), f.abgang);
    }
    // With every nozzle switched off none is flanged or threaded: the outlet kind cannot be
    // found, the change cannot be resolved and is rolled back whole.
    EXPECT_FALSE(Change([&] {
        for (int32_t i = 0; i < 6; ++i)
            row->GetAbstStutzen(i)->SVEnabled()->SetTypedValue(false);
    }));
    EXPECT_TRUE(dialog.Has(u"msStrictError|Interner Fehler: Änderung kann nicht aufgelöst werden."_s)) << Seen();
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_TRUE(row->GetAbstStutzen(i)->SVEnabled()->TypedValue()) << i;
    EXPECT_EQ(p->GetSVVerwendung()->TypedValue(), TVerwendung::veLunox);
    EXPECT_EQ(p->GetSVLunoxAbgangTyp()->TypedValue(), TLunoxAbgangTyp::catFlansch);
}

// The sanitary use with fixed spacing offers the fixed single chamber only, in stainless steel:
// a planner who chooses it on a distributor with a top row gets the demo's fixed chamber, its
// row turned into fixed-place nozzles, at the sanitary operating pressure.
TEST_F(K40Verteiler, TheSanitaryUseWithFixedSpacingPlansTheFixedSingleChamber)
{
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(TopRowCount(p, 3)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veSanitaerFix); })) << Seen();
    EXPECT_EQ(p->GetSVVerteilerTyp()->TypedValue(), TVerteilerTyp::vtEinkammerFix);
    ASSERT_EQ(p->GetSVWerkstoffTypEnum()->GetCount(), 1);
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(DefName(p), u"EKF-1"_s);
    EXPECT_TRUE(p->GetSVIsFixAbstand()->TypedValue());
    EXPECT_DOUBLE_EQ(p->GetSVBetriebsdruck()->TypedValue(), 10);
    Tk40PrimaryStutzenList* row = Abschnitt(p)->GetPrimaryList();
    ASSERT_GE(row->GetStutzenCount(), 3);
    for (int32_t i = 0; i < row->GetStutzenCount(); ++i)
        EXPECT_EQ(&row->GetItem(i)->ClassType(), &TypeOf<Tk40FixAbstStutzen>()) << i;
}

/// Pins the number format for as long as it lives.
struct FormatDeDE {
    nlib::TFormatSettings alt = nlib::DefaultFormatSettings();
    FormatDeDE() { nlib::SetDefaultFormatSettings(nlib::TFormatSettings::DeDE()); }
    ~FormatDeDE() { nlib::SetDefaultFormatSettings(alt); }
};

// The LUNOX row's valves reach two heights, each of them with every nozzle: two bands of six.
// A LUNOX distributor proposes the first of the bands with most nozzles even below the
// minimum height, where any other distributor would take only the band above it.
TEST_F(K40Verteiler, ALunoxDistributorProposesTheBandOfMostNozzlesEvenBelowTheMinimum)
{
    FormatDeDE format;
    Tk40Verteiler* p = Neu();
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veLunox); })) << Seen();
    Tk40PrimaryStutzenList* row = Abschnitt(p)->GetPrimaryList();
    ASSERT_EQ(row->GetStutzenCount(), 6);
    // Each nozzle takes the first valve standard it offers.
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 6; ++i) {
            auto* armatur = dynamic_cast<Tk40SimpleArmaturSegment*>(row->GetAbstStutzen(i)->ArmaturSegment());
            ASSERT_NE(armatur, nullptr);
            ASSERT_GT(armatur->SVArmaturNormEnum()->GetCount(), 0);
            armatur->SVArmaturNorm()->SetTypedObject(armatur->SVArmaturNormEnum()->TypedItems(0)->GetTypedObject());
        }
    })) << Seen();
    Tk40SpindelHoehe* h = p->SpindelHoeheGrp()->Primary();
    EXPECT_TRUE(h->GetSVLUNOXMode()->TypedValue());
    EXPECT_TRUE(p->SpindelHoeheGrp()->Secondary()->GetSVLUNOXMode()->TypedValue());
    Tk40SVSpindelHoeheItemList* baender = h->SVSpindelHoeheItemList();
    ASSERT_EQ(baender->Count(), 2);
    EXPECT_DOUBLE_EQ(baender->Items(0)->Hoehe(), 210);
    EXPECT_DOUBLE_EQ(baender->Items(1)->Hoehe(), 260);
    EXPECT_EQ(baender->Items(0)->RefCount(), 6);
    EXPECT_EQ(baender->Items(1)->RefCount(), 6);
    EXPECT_DOUBLE_EQ(h->GetSVMinHoehe()->TypedValue(), 120);
    EXPECT_DOUBLE_EQ(h->SVDefaultHoehe()->TypedValue(), 210);

    // One nozzle needs a spindle height of 230 mm: the minimum lies between the bands.
    ASSERT_TRUE(Change([&] { row->GetAbstStutzen(2)->GetSVMinSpindelHoehe()->SetTypedValue(230); })) << Seen();
    EXPECT_DOUBLE_EQ(h->GetSVMinHoehe()->TypedValue(), 230);
    EXPECT_DOUBLE_EQ(h->SVDefaultHoehe()->TypedValue(), 210);
    EXPECT_EQ(h->SVHoeheItem()->TypedValue(), baender->Items(0)->GetName());
    EXPECT_TRUE(baender->Items(0)->GetName().startsWith(u"210,0 ±10,0  1, 2, 3, 4, 5, 6, "_s)) << baender->Items(0)->GetName().toStdString();
    EXPECT_DOUBLE_EQ(h->GetSVHoehe()->TypedValue(), 210);
    QStringList auswahl;
    h->RTTI_Lookup_SVHoeheItem(auswahl);
    EXPECT_EQ(auswahl, (QStringList{baender->Items(0)->GetName(), u"230,0 mm Mindesthöhe"_s, baender->Items(1)->GetName()}));
}

// The material list offers a material only where the use has a definition of the kind in it (in
// the demo the stainless single chamber and type Q serve the sanitary use only): the heating
// single chamber is steel only, the sanitary one stainless only. Stainless chosen for heating is
// not taken, and the distributor keeps its definition; it was offered before, and choosing it
// ended in "Verteiler Auswahlliste ist leer.".
TEST_F(K40Verteiler, TheMaterialListOffersOnlyMaterialsWithADefinitionForTheUse)
{
    const struct {
        TVerwendung verwendung;
        TSanitaerTyp medium;
        TVerteilerTyp typ;
        std::vector<TWerkstoffTyp> werkstoffe;
    } faelle[] = {
        {TVerwendung::veHeizung, TSanitaerTyp::saNone, TVerteilerTyp::vtEinkammer, {TWerkstoffTyp::wsStahl}},
        {TVerwendung::veHeizung, TSanitaerTyp::saNone, TVerteilerTyp::vtTypQ, {TWerkstoffTyp::wsStahl}},
        {TVerwendung::veSanitaer, TSanitaerTyp::saKaltwasser, TVerteilerTyp::vtEinkammer, {TWerkstoffTyp::wsEdelstahl}},
        {TVerwendung::veSanitaer, TSanitaerTyp::saZirkulation, TVerteilerTyp::vtTypQ, {TWerkstoffTyp::wsEdelstahl}},
    };
    Tk40Verteiler* p = Neu();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.verwendung) << " " << int(f.typ));
        ASSERT_TRUE(Change([&] {
            p->GetSVVerwendung()->SetTypedValue(f.verwendung);
            if (f.medium != TSanitaerTyp::saNone)
                p->GetSVSanitaerTyp()->SetTypedValue(f.medium);
        })) << Seen();
        if (p->GetSVVerteilerTyp()->TypedValue() != f.typ)
            ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(f.typ); })) << Seen();
        ASSERT_EQ(p->GetSVVerteilerTyp()->TypedValue(), f.typ);
        std::vector<TWerkstoffTyp> angeboten;
        for (int32_t i = 0; i < p->GetSVWerkstoffTypEnum()->GetCount(); ++i)
            angeboten.push_back(p->GetSVWerkstoffTypEnum()->GetTypedValue(i));
        EXPECT_EQ(angeboten, f.werkstoffe);
        EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), f.werkstoffe.front());
    }
    ASSERT_TRUE(Change([&] { p->GetSVVerwendung()->SetTypedValue(TVerwendung::veHeizung); })) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    const QString vorher = DefName(p);
    ASSERT_FALSE(vorher.isEmpty());
    Change([&] { p->GetSVWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl); });
    EXPECT_FALSE(dialog.Seen.join(u'\n').contains(u"Verteiler Auswahlliste ist leer."_s)) << Seen();
    EXPECT_EQ(p->GetSVWerkstoffTyp()->TypedValue(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(DefName(p), vorher);
}

} // namespace
} // namespace k40::test
