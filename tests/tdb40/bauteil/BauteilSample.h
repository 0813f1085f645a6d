#pragma once

// A parts-database document for the catalogue tests: a real TTDB40 with the basic data of the
// test builder, whose root is the database root plus one stored, material-typed group that
// holds the lists under test (added by each test, any list class). Links resolve through the
// document, FindParent<TTDBRoot> finds the root, and the document saves and loads back through
// LoadTDB40. A test component that builds a cylinder stands in for the families.

#include "nlib/core/TNLListNode.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/bauteil/TDB40BauteilProfil.h"

#include <QString>

#include <memory>

namespace tdb40 {
class TTDB40;
class TWSEdelStahl;
class TWSStahl;
} // namespace tdb40

namespace tdb40::test {

/// A component with titles of its own, a diameter (legacy key "D") that the diameter at a
/// height adds the height to, and a cylinder of that diameter as its part (none for a size of
/// 0 or less; 1000 mm long without size).
class TTestBauteil : public TTDBBauteil {
    NL_OBJECT(TTestBauteil, TTDBBauteil)
public:
    using TTDBBauteil::TTDBBauteil;

    QString TypTitleText;
    QString MeasurementTitleText;
    double Durchm() const { return m_durchm; }
    void SetDurchm(double v) { m_durchm = v; }

    Tk40BauteilGruppe GetBauteilGruppe() const override { return Tk40BauteilGruppe::Divers; }
    QString GetTypTitle() override { return TypTitleText; }
    QString GetMeasurementTitle() override { return MeasurementTitleText; }
    double GetDurchmBeiHoehe(double AHoehe) override { return m_durchm + AHoehe; }
    using TTDBBauteil::CreatePart;
    nlib::TOCC_Node* CreatePart(double ASize) override;
    nlib::TOCC_Node* CreatePart() override { return CreatePart(1000.0); }
    void TDB30Import(TTDB30ImportHandler& importHandler) override;

private:
    double m_durchm = 0;
};

using TTestBauteilList = TCustomWSLinkList<TTestBauteil>;
/// Plain components: no part of their own, only pictograms and CAD files.
using TBauteilList = TCustomWSLinkList<TTDBBauteil>;

/// Profiles of the base class.
using TProfilList = TCustomWSLinkList<TBauCustomProfil>;

/// A rated component and its rated list.
class TTestNenndruck : public TBauCustomNenndruck {
    NL_OBJECT(TTestNenndruck, TBauCustomNenndruck)
public:
    using TBauCustomNenndruck::TBauCustomNenndruck;
};
using TTestNenndruckList = TBauCustomNenndruckLinkList<TTestNenndruck>;

/// A round-tube end cap and its list of one kind.
class TTestRundrohrEBO : public TBauCustomRundrohrEBO {
    NL_OBJECT(TTestRundrohrEBO, TBauCustomRundrohrEBO)
public:
    using TBauCustomRundrohrEBO::TBauCustomRundrohrEBO;
};
using TTestEBOList = TCustomEBOLinkList<TTestRundrohrEBO>;

/// The group of the lists under test: it owns them and types them by its material (steel
/// unless told otherwise).
class TBauteilTestGrp : public nlib::TNLListNode<nlib::TNLCustomNode> {
    NL_OBJECT(TBauteilTestGrp, nlib::TNLListNode<nlib::TNLCustomNode>)
public:
    explicit TBauteilTestGrp(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLListNode<nlib::TNLCustomNode>(parent) {}

    QString GetName() override { return QStringLiteral("Test"); }
    TWerkstoffTyp WerkstoffTyp() const { return m_werkstoffTyp; }
    void SetWerkstoffTyp(TWerkstoffTyp v) { m_werkstoffTyp = v; }
    int32_t GetSubClass(const nlib::TypeInfo& subClassType) const override;

    /// A new list of class L appended to the group (typed by the group's material).
    template<class L> L* AddList()
    {
        auto* list = new L(this);
        Add(list);
        return list;
    }
    /// The first list of class L; none when there is none.
    template<class L> L* List() const
    {
        for (int32_t i = 0; i < GetCount(); ++i)
            if (auto* l = dynamic_cast<L*>(GetItem(i)))
                return l;
        return nullptr;
    }

private:
    TWerkstoffTyp m_werkstoffTyp = TWerkstoffTyp::wsStahl;
};

/// The database root with the test group as ninth child.
class TTestRoot : public TTDBRoot {
    NL_OBJECT(TTestRoot, TTDBRoot)
public:
    explicit TTestRoot(nlib::TNLCustomNode* parent = nullptr);
    ~TTestRoot() override;

    int32_t GetCount() const override { return kGroupCount + 1; }
    nlib::TNLCustomNode* GetItem(int32_t index) const override;
    TBauteilTestGrp* TestGrp() const { return m_testGrp; }

private:
    TBauteilTestGrp* m_testGrp;
};

/// The document: the builder's materials and dimensions below a test root.
class TBauteilDB {
public:
    TBauteilDB();
    ~TBauteilDB();

    TTDB40& Doc() const { return *m_tdb; }
    TTestRoot& Root() const;
    TBauteilTestGrp& Grp() const { return *Root().TestGrp(); }
    TWSStahl* Stahl(int32_t index) const;
    TWSEdelStahl* Edelstahl(int32_t index) const;

    /// The document written to `fileName` and loaded back through LoadTDB40.
    std::unique_ptr<TTDB40> SaveAndLoad(const QString& fileName) const;
    /// The test root of a loaded document.
    static TTestRoot& RootOf(TTDB40& tdb);

private:
    std::unique_ptr<TTDB40> m_tdb;
};

void RegisterBauteilSamples();

} // namespace tdb40::test
