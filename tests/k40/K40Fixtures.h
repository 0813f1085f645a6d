#pragma once

// What the model's tests share: the demo parts database loaded once per suite with its query
// facade entered for the planning program, a module node to hang model nodes under, an
// article handler that records what it is handed and an end piece offering the segment
// interfaces. Nothing here stands in for the database or the catalogue.

#include <gtest/gtest.h>

#include "k40/appl/Ik40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/ausgabe/material/Ik40ArtikelHandler.h"
#include "k40/stutzensegment/Ik40StutzenSegment.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLListNode.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace nlib {
class TNLOwner;
class TNLSVBoolean;
} // namespace nlib

namespace tdb40 {
class TTDB40;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40::test {

/// The path of the demo parts database copied into a temporary folder, copied on the first
/// call of the binary; the folder goes with the process.
QString DemoTDBCopyPath();

/// A suite on the demo parts database: loaded from the copy with LoadTDB40 once per suite, its
/// query facade made in the load hook and entered, with the document, in the application data
/// for atKP7. The suite's end removes the entry, which frees facade and document.
class DemoTDBFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static tdb40::TTDB40* TDB() { return s_tdb; }
    static tdb40::Tk40TDBQuery* Query() { return s_query; }

private:
    static tdb40::TTDB40* s_tdb;
    static tdb40::Tk40TDBQuery* s_query;
};

/// A module: the root and update root of what a test hangs under it (a product or a list
/// standing in for its place), planning for the application type it is given. It keeps the
/// links of its nodes in an owner of its own, as a project document does; that owner reads
/// the database's objects through the database as its sub-owner, when one is given.
class TestModul : public nlib::TNLListNode<nlib::TNLCustomNode>, public Ik40Modul {
    NL_OBJECT(TestModul, nlib::TNLListNode<nlib::TNLCustomNode>)
public:
    explicit TestModul(nlib::TNLCustomNode* parent = nullptr);
    ~TestModul() override;

    nlib::TNLCustomNode* GetOwner() const override;
    /// The document whose objects the module's links may name (none: only its own).
    void SetTDB(nlib::TNLOwner* tdb);

    tdb40::TApplicationTyp GetApplTyp() const override { return ApplTyp; }
    tdb40::Tk40ProductTyp GetProductTyp() const override { return ProductTyp; }
    const nlib::TypeInfo* GetProductDataClass() const override { return nullptr; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }

    /// A new child of the class, added at the end.
    template<class T> T* AddChild() { return static_cast<T*>(this->Add(&nlib::TypeOf<T>())); }

    tdb40::TApplicationTyp ApplTyp = tdb40::TApplicationTyp::atKP7;
    tdb40::Tk40ProductTyp ProductTyp = tdb40::Tk40ProductTyp::Verteiler;

private:
    nlib::TNLOwner* m_owner;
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

} // namespace k40::test
