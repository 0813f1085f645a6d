#pragma once

// What the model's tests share: the demo parts database of the binary lent to a suite with its
// query facade entered for the planning program, a module node to hang model nodes under, an
// article handler that records what it is handed and an end piece offering the segment
// interfaces. Nothing here stands in for the database or the catalogue.

#include <gtest/gtest.h>

#include "k40/SharedDemoTDB.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/TK40ProjectData.h"
#include "nlib/core/TNLOwner.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/kammer/Tk40KammerVerbindung.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/product/Tk40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace nlib {
class TNLMessageList;
class TNLOwner;
class TNLSVBoolean;
} // namespace nlib

namespace tdb40 {
class TCustomAusf;
class TTDB40;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40 {
class Tk40HYS;
class Tk40Stutzen;
class Tk40Verteiler;
} // namespace k40

namespace k40::test {

class TestModul;

/// The first node of class T below `ARoot` (the root itself not included), depth first in child
/// order, that `ATake` accepts; none without one. Finds a catalogue part of the demo database by
/// its sizes.
template <class T, class Take>
T* FindFirstNode(const nlib::TNLCustomNode* ARoot, const Take& ATake)
{
    for (int32_t i = 0; ARoot && i < ARoot->GetCount(); ++i)
        if (nlib::TNLCustomNode* c = ARoot->GetItem(i)) {
            if (auto* t = dynamic_cast<T*>(c); t && ATake(t))
                return t;
            if (T* found = FindFirstNode<T>(c, ATake))
                return found;
        }
    return nullptr;
}

/// A suite on the demo parts database the binary shares (SharedDemoTDB): its start enters the
/// database with its query facade in the application data for atKP7, its end takes both back.
/// Its tests read the database and never change it.
class DemoTDBFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    /// The database the test plans on: the shared one, or the test's own while an OwnDemoTDB
    /// lives.
    static tdb40::TTDB40* TDB() { return SharedDemoTDB::TDB(); }
    static tdb40::Tk40TDBQuery* Query() { return SharedDemoTDB::Query(); }
};

/// The real products on the demo database, as a planner makes them: hung at the end of the
/// module (which reads the database) and validated, then changed in one change each, through the
/// real value handler. A change refused fails the test and hands back none.
///
/// A heating distributor as the program starts it (the smallest double chamber that carries
/// its throughput), changed to the kind when one is given (a kind offered by a use of its own,
/// the fixed single chamber, the boiler and the LUNOX kinds, through that use) and to the kind's
/// definition of the name (its automatic choice left) when a name is given.
Tk40Verteiler* RealVerteiler(TestModul& AModul, std::optional<tdb40::TVerteilerTyp> ATyp = {},
                             const QString& ADefName = {});
/// A hydraulic separator as the program starts it, changed to the kind when one is given and to
/// the steel definition of the kind at the index of its list when an index is given.
Tk40HYS* RealHYS(TestModul& AModul, std::optional<tdb40::THYSTyp> ATyp = {}, int32_t ADefIndex = -1);
/// An extra nozzle of the class the section names, appended to its extra list on the side and
/// of the type in one change; the nozzle as the list holds it afterwards.
Tk40Stutzen* AddExtraStutzen(TestModul& AModul, Tk40Abschnitt* AAbschnitt, nlib::TNLSide ASide, tdb40::TStutzenTyp ATyp);

/// A suite whose tests change the demo parts database (add parts to its lists, change its
/// definitions and put them back): it plans on a database of its own, loaded for the suite,
/// so that the shared one stays as it was loaded.
class OwnDemoTDBFixture : public DemoTDBFixture {
public:
    static void SetUpTestSuite() { SharedDemoTDB::EnterOwn(); }
    static void TearDownTestSuite() { SharedDemoTDB::LeaveOwn(); }
};

/// A module: the root and update root of what a test hangs under it (a product or a list
/// standing in for its place), planning for the application type it is given; its output
/// group is the system's. It keeps the links of its nodes in an owner of its own, as a project
/// document does; that owner reads the database's objects through the database as its
/// sub-owner, when one is given.
class TestModul : public Tk40Modul {
    NL_OBJECT(TestModul, Tk40Modul)
public:
    explicit TestModul(nlib::TNLCustomNode* parent = nullptr);
    ~TestModul() override;

    nlib::TNLCustomNode* GetOwner() const override;
    /// The document whose objects the module's links may name (none: only its own).
    void SetTDB(nlib::TNLOwner* tdb);

    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }

    // The planned nodes are the list's children here, not the module's two fixed items; the
    // name stays the plain stored one, so that paths below the module are as they were.
    int32_t GetCount() const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override
    {
        return nlib::TNLListNode<nlib::TNLCustomNode>::GetItem(AIndex);
    }
    bool GetIsItemValid(int32_t) const override { return true; }
    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<nlib::TNLCustomNode>(); }
    QString GetName() override { return nlib::TNLCustomObject::GetName(); }
    /// The product value's product, else the first planned node that is a product.
    Ik40Product* GetProductIntf() const override;
    /// The list's children go ahead of the module's fields, as a list node writes them.
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);

    /// A new child of the class, added at the end.
    template<class T> T* AddChild() { return static_cast<T*>(this->Add(&nlib::TypeOf<T>())); }

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override;

private:
    nlib::TNLOwner* m_owner;
};

/// A module as the application layer makes one, its output group the system's; the real
/// product of its kind comes with RealProjectModul (K40RealProductFixtures.h).
class TestProjectModul : public Tk40Modul {
    NL_OBJECT(TestProjectModul, Tk40Modul)
public:
    using Tk40Modul::Tk40Modul;

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override;
};

/// A project whose modules are TestProjectModul's, with project data when a test gives one.
class TestProject : public Tk40Project {
    NL_OBJECT(TestProject, Tk40Project)
public:
    using Tk40Project::Tk40Project;
    ~TestProject() override;

    const nlib::TypeInfo* DefaultChildClass() const override;
    TK40ProjectData* GetProjectData() const override { return m_projectData; }
    /// Takes the data over (owned), with the project as its parent.
    void SetProjectData(TK40ProjectData* AData);

private:
    TK40ProjectData* m_projectData = nullptr;
};

/// A stored element that is no module.
class TestForeignNode : public nlib::TNLNode {
    NL_OBJECT(TestForeignNode, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
};

/// A file's data: the owner of a project's links, reading the database through the demo
/// database as its sub-owner, and counting the database-linked segments' resets.
class TestFileData : public nlib::TNLOwner {
    NL_OBJECT(TestFileData, nlib::TNLOwner)
public:
    using nlib::TNLOwner::TNLOwner;
    nlib::TNLOwnerSegment* CreateSegment(uint16_t ASegmentID) override;
    /// The resets per segment ID, in the order they came.
    QStringList Resets;
};

/// A further output as the application layer adds one; it counts how often it is cleared.
class TestAusgabeExtra : public nlib::TNLNode {
    NL_OBJECT(TestAusgabeExtra, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
    void Clear() override;
    int Cleared = 0;
};

/// The output group extended the application layer's way: one more group after its own.
class TestAusgabeGrp : public Tk40AusgabeGrp {
    NL_OBJECT(TestAusgabeGrp, Tk40AusgabeGrp)
public:
    explicit TestAusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TestAusgabeGrp() override;
    int32_t GetCount() const override { return Tk40AusgabeGrp::GetCount() + 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    TestAusgabeExtra* Extra;
};

/// A module whose factory makes the extended output group.
class TestAusgabeModul : public TestModul {
    NL_OBJECT(TestAusgabeModul, TestModul)
public:
    using TestModul::TestModul;

protected:
    Tk40AusgabeGrp* CreateAusgabeGrp() override;
};

/// Records every call with its arguments, one line per call in call order; hands out no
/// articles.
class RecordingArtikelHandler : public Ik40ArtikelHandler {
public:
    Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const nlib::TSIValue& AGroesse,
                            const QString& ASource, Tk40ArtikelKind AArtikelKind) override;
    Tk40Artikel* AddArtikel(tdb40::TTDBBauteil* ATDBBauteil, int32_t AAnzahl, const QString& ASource,
                            Tk40ArtikelKind AArtikelKind) override;
    void AddCalculateArtikel(nlib::TNLActionSuperValue* AAction, const QString& ASource) override;
    void AddSaegenJob(Tk40Artikel* AArtikel, double ADurchm) override;
    void AddSaegenJob(Tk40Artikel* AArtikel, double ALaenge, double AHoehe) override;
    void AddHorizGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel) override;
    void AddVertiGehrungJob(Tk40Artikel* AArtikel, double ALaengeA, double ALaengeB, double AWinkel,
                            double AOffset) override;
    void AddHandSchweissenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst) override;
    void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, bool ABogen) override;
    void AddRundschweissmaschineJob(Tk40Artikel* AArtikel, tdb40::TBauCustomRohr* ARohr) override;
    void AddStutzenaufsetzenJob(Tk40Artikel* AArtikel, double ANahtLaenge, double AWandst, double AStutzenHoehe) override;

    QStringList Calls;
};

/// An end piece of a nozzle offering the segment interfaces, with its values as they stand.
class TestStuAbschluss : public nlib::TNLNode, public Ik40MuffeAutoStuAbschluss {
    NL_OBJECT(TestStuAbschluss, nlib::TNLNode)
public:
    explicit TestStuAbschluss(nlib::TNLCustomNode* parent = nullptr);

    tdb40::Tk40SVPosition3D* GetSVPositionB() const override { return m_svPositionB; }
    nlib::TNLSVBoolean* GetSVIsVertAnschlMuffe() const override { return m_svIsVertAnschlMuffe; }
    nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* GetSVBauMuffeLink() const override { return m_svBauMuffeLink; }

private:
    tdb40::Tk40SVPosition3D* m_svPositionB;
    nlib::TNLSVBoolean* m_svIsVertAnschlMuffe;
    nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* m_svBauMuffeLink;
};

/// A chamber of the test products: its definition is the one of its definition index in the
/// execution of the product's definition for the product's test pressure, its execution follows
/// the kind of that execution's chamber list, and it stands on the chamber below it (its top
/// plus distance).
class TestKammer : public Tk40Kammer {
    NL_OBJECT(TestKammer, Tk40Kammer)
public:
    explicit TestKammer(nlib::TNLCustomNode* parent = nullptr);

    /// The connection to the next chamber, of the class the test sets.
    Tk40SVKammerVerbindung* SVKammerVerbindung() const { return m_svKammerVerbindung; }

    void ValidateKammerAusf(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateKammerDef(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateLowZ(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// 0 unless the test set a distance.
    void ValidateAbstand(nlib::TNLSuperValue* ASender, bool& AValid) override;

private:
    Tk40SVKammerVerbindung* m_svKammerVerbindung;
};

/// A chamber connection answering its definition from the product's distributor definition
/// (the welded connection of a square double chamber); it draws an empty group from the front
/// and hands in the chamber's profile once plainly and once sized (100 mm, a cut of 100 × 0).
class TestKammerVerbindung : public Tk40KammerVerbindung {
    NL_OBJECT(TestKammerVerbindung, Tk40KammerVerbindung)
public:
    using Tk40KammerVerbindung::Tk40KammerVerbindung;

    bool ValidGetKammerVerbindungDef(tdb40::TKammerVerbindungDef*& AKammerVerbindungDef) override;
    nlib::TNLGraphicGroup* CreateGraphicFront() override;
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) override;
};

class TestKammerList : public Tk40KammerList {
    NL_OBJECT(TestKammerList, Tk40KammerList)
public:
    using Tk40KammerList::Tk40KammerList;
    const nlib::TypeInfo* DefaultChildClass() const override;
};

/// What both test products share: an insulation of their own, the execution of their
/// definition for their test pressure and the medium types of its chamber definitions. The
/// test sets definition, test pressure and (without definition) the chamber count.
class TestProduct : public Tk40Product {
    NL_OBJECT(TestProduct, Tk40Product)
public:
    explicit TestProduct(nlib::TNLCustomNode* parent = nullptr);
    ~TestProduct() override;

    const nlib::TypeInfo& AbschnittListClass() const override;
    const nlib::TypeInfo& KammerListClass() const override;
    TK40Isolierung* GetIsolierung() override { return m_isolierung; }
    QString GetArtikelBez() override { return {}; }
    QString GetArtikelNr() override { return {}; }
    bool ValidGetVerteilerTyp(tdb40::TVerteilerTyp& AVerteilerTyp) override;
    bool GetDefaultKammerTyp(int32_t AKammerIndex, tdb40::TKammerTyp& AKammerTyp) override;
    /// With a definition, the count of its execution's chambers; without, as the test set it.
    void ValidateDefaultKammerCount(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The execution of the definition for the test pressure; none without definition.
    tdb40::TCustomAusf* Ausf() const;

    /// When set, the distributor type the product answers in place of its definition's.
    std::optional<tdb40::TVerteilerTyp> VerteilerTyp;
    /// The product cannot tell its distributor type yet.
    bool VerteilerTypOffen = false;
    /// The execution's chamber definition of the index; none when there is none.
    tdb40::TKammerDef* KammerDefOf(int32_t ADefIndex) const;

private:
    TK40Isolierung* m_isolierung;
};

/// A section whose length is what the test sets into its length value and whose automatic
/// nozzles are the pairs the test sets into `Klassen`.
class TestAbschnitt : public Tk40Abschnitt {
    NL_OBJECT(TestAbschnitt, Tk40Abschnitt)
public:
    using Tk40Abschnitt::Tk40Abschnitt;
    void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAutoStuClassList(nlib::TNLSuperValue* ASender, bool& AValid) override;

    Tk40AutoStuClassList Klassen;
};

/// A test section that draws and builds a body of its own: in the front view the rectangle
/// (0, 0)-(length, 100), from above (0, -50)-(length, 50), both into the chamber group with
/// brush 1000; in 3-D a tube of 100 mm diameter along its length. With `Fehler` 1 its 3-D
/// build raises an Exception, with 2 a std::runtime_error.
class TestZeichenAbschnitt : public TestAbschnitt {
    NL_OBJECT(TestZeichenAbschnitt, TestAbschnitt)
public:
    using TestAbschnitt::TestAbschnitt;
    void MakeGraphic2DAbove(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic2DFront(tdb40::Tk40GraphicData2D& AGraphicData) override;
    void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) override;

    int Fehler = 0;
};

/// A distributor for the tests, offering Ik40Verteiler with the values the chambers read.
class TestVerteiler : public TestProduct, public Ik40Verteiler {
    NL_OBJECT(TestVerteiler, TestProduct)
public:
    using TestProduct::TestProduct;

    tdb40::Tk40ProductTyp GetProductTyp() const override { return tdb40::Tk40ProductTyp::Verteiler; }
    tdb40::TSVVerteilerTyp* GetSVVerteilerTyp() const override { return nullptr; }
    nlib::TNLSVBoolean* GetSVIsFixAbstand() const override { return nullptr; }
    nlib::TNLSVBoolean* GetSVIsLiegend() const override { return nullptr; }
    tdb40::TSVLunoxTyp* GetSVLunoxTyp() const override { return nullptr; }
    nlib::TNLSVBoolean* GetSVIsCalvex() const override { return nullptr; }
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVVerteilerDef() const override
    {
        return GetSVCustomVerteilerDef();
    }
    Ik40VerKonsoleGrp* GetKonsoleGrpIntf() const override { return nullptr; }
    Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const override { return nullptr; }
    Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const override { return nullptr; }
    bool ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const override;
    /// The nozzle-size limits of the definition for the chamber's definition index; 0 without
    /// a distributor definition, false while the definition or the chamber is pending.
    bool ValidGetMaxDimWertHigh(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    bool ValidGetMaxDimWertLow(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) override;
    /// The planning distributor's valve segment.
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override;
};

/// A square connection whose length, end-A sizes and saddle are what the test sets.
class TestAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(TestAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSattelHoehe(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateSattelFertigungOffset(nlib::TNLSuperValue* ASender, bool& AValid) override;

    double DurchmA = 0;
    double WandstA = 0;
    double Laenge = 0;
    double SattelHoehe = 0;
    double SattelFertigungOffset = 0;
};

/// An end piece whose length and end-A sizes are what the test sets; it draws its axis.
class TestAbschluss : public Tk40StuAbschluss {
    NL_OBJECT(TestAbschluss, Tk40StuAbschluss)
public:
    using Tk40StuAbschluss::Tk40StuAbschluss;
    void ValidateDurchmA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateWandstA(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateIstLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override;
    /// Its axis: a line from end A up its length along +Y.
    nlib::TNLGraphicGroup* MakeSegmentGraphic(nlib::TNLSight ASight, nlib::TNLSight ASegmentSight) override;

    double DurchmA = 0;
    double WandstA = 0;
    double Laenge = 0;
};

/// An extra nozzle of a distributor whose connection is a TestAnschluss and whose end piece,
/// for every nozzle type but stNone, a TestAbschluss; the other slots follow the nozzle's rules.
class TestStutzen : public Tk40VerExtraStutzen {
    NL_OBJECT(TestStutzen, Tk40VerExtraStutzen)
public:
    using Tk40VerExtraStutzen::Tk40VerExtraStutzen;
    void ValidateAnschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateAbschlussSegment(nlib::TNLSuperValue* ASender, bool& AValid) override;
    TestAnschluss* Anschluss() const;
    TestAbschluss* Abschluss() const;
};

/// A hydraulic separator for the tests, offering Ik40HYS.
class TestHYS : public TestProduct, public Ik40HYS {
    NL_OBJECT(TestHYS, TestProduct)
public:
    using TestProduct::TestProduct;

    tdb40::Tk40ProductTyp GetProductTyp() const override { return tdb40::Tk40ProductTyp::HYS; }
    tdb40::TSVHYSTyp* GetSVHYSTyp() const override { return nullptr; }
    nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVHYSDef() const override
    {
        return GetSVCustomVerteilerDef();
    }
    nlib::TNLSVBoolean* GetSVPrallBlech() const override { return nullptr; }
};

/// Stands in for the message dialog of the value handler: takes every update over that has no
/// strict error and records each message in Seen, in one of four forms chosen at construction.
class RecordingMessageDialog {
public:
    /// What one message leaves in Seen; the parts are joined by '|'.
    enum class TForm { Message, CaptionMessage, StateMessage, StateCaptionMessage };
    /// Whether Seen holds the last update's messages only or those of every update so far.
    enum class TKeep { LastUpdate, AllUpdates };

    explicit RecordingMessageDialog(TForm AForm = TForm::Message, TKeep AKeep = TKeep::LastUpdate)
        : fForm(AForm), fKeep(AKeep)
    {
    }

    QStringList Seen;
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver);
    QString All() const { return Seen.join(u'\n'); }
    bool Has(const QString& AText) const { return All().contains(AText); }

private:
    TForm fForm;
    TKeep fKeep;
};

} // namespace k40::test
