#pragma once

// A distributor section for the tests of the parts that live in one: its two rows of distance
// nozzles as plain lists the test fills, a right minimum end distance the test sets, and the
// end kinds chosen by the links beside it. Also a distributor whose kind and fixed spacing the
// test sets, and a separator whose kind the test sets.

#include "k40/K40Fixtures.h"

#include "k40/abschnitt/Ik40VerAbschnitt.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/positionlist/Tk40PositionList.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "nlib/core/TNLObjectSuperValueT.h"

#include <array>
#include <utility>
#include <vector>

namespace nlib {
class TNLSVDouble;
class TNLSVBoolean;
} // namespace nlib

namespace k40 {
class Tk40PrimaryStutzenList;
class Tk40SecondaryStutzenList;
} // namespace k40

namespace k40::test {

class TestVerAbschnitt : public TestAbschnitt, public virtual Ik40VerAbschnitt {
    NL_OBJECT(TestVerAbschnitt, TestAbschnitt)
public:
    explicit TestVerAbschnitt(nlib::TNLCustomNode* parent = nullptr);

    Tk40PrimaryStutzenList* PrimaryList() const;
    Tk40SecondaryStutzenList* SecondaryList() const;

    Ik40PrimaryStutzenList* GetPrimaryListIntf() const override;
    Ik40SecondaryStutzenList* GetSecondaryListIntf() const override;
    nlib::TNLListNodeSuperValue* GetSVPrimaryList() const override { return m_svPrimaryList; }
    nlib::TNLListNodeSuperValue* GetSVSecondaryList() const override { return m_svSecondaryList; }
    nlib::TNLSVDouble* GetSVMinEndabstandRechts() const override { return m_svMinEndabstandRechts; }
    Ik40VerAbschnitt* NextVerAbschnittIntf() const override;
    bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;
    bool ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList) override;
    bool ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList) override;
    /// The rows, then the extra and automatic nozzles.
    bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) override;

    /// A closing link gives a standard end, an angle link an angled end, a connection point a
    /// connection end, any other link none.
    void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid) override;
    void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid) override;

    /// The mitre offset of the angle link at that side as the test sets it (the products of
    /// these tests have no chambers to give it a width); none where the link is no angle link.
    nlib::TNLSVDouble* GetSVWinkelOffset(nlib::TNLSide ASide) const override;
    nlib::TNLSVDouble* SVTestWinkelOffset() const { return m_svWinkelOffset; }

    /// The chamber connections: square ones on Typ Q, round-tube ones on round-tube Q
    /// distributors, none on any other kind.
    Tk40SVAbschnKammerVerbindung* SVAbschnKammerVerbindung() const { return m_svAbschnKammerVerbindung; }
    Tk40AbschnKammerVerbindung* AbschnKammerVerbindung() const { return m_svAbschnKammerVerbindung->TypedObject(); }

    /// A position list of the class the test sets, as the section's parts hold theirs.
    nlib::TNLObjectSuperValueT<Tk40PositionList>* SVPositionList() const { return m_svPositionList; }
    Tk40PositionList* PositionList() const { return m_svPositionList->TypedObject(); }

private:
    void ValidateEnde(nlib::TNLSuperValue* ASender, bool& AValid, nlib::TNLSuperValue* AVerknTyp);
    void ValidateAbschnKammerVerbindung(nlib::TNLSuperValue* ASender, bool& AValid);

    nlib::TNLListNodeSuperValue* m_svPrimaryList;
    nlib::TNLListNodeSuperValue* m_svSecondaryList;
    nlib::TNLSVDouble* m_svMinEndabstandRechts;
    nlib::TNLObjectSuperValueT<Tk40PositionList>* m_svPositionList;
    nlib::TNLSVDouble* m_svWinkelOffset;
    Tk40SVAbschnKammerVerbindung* m_svAbschnKammerVerbindung;
};

/// A distributor whose kind and fixed spacing the test sets.
class TestArtVerteiler : public TestVerteiler {
    NL_OBJECT(TestArtVerteiler, TestVerteiler)
public:
    explicit TestArtVerteiler(nlib::TNLCustomNode* parent = nullptr);

    tdb40::TSVVerteilerTyp* GetSVVerteilerTyp() const override { return m_svVerteilerTyp; }
    nlib::TNLSVBoolean* GetSVIsFixAbstand() const override { return m_svIsFixAbstand; }

private:
    tdb40::TSVVerteilerTyp* m_svVerteilerTyp;
    nlib::TNLSVBoolean* m_svIsFixAbstand;
};

/// A separator whose kind the test sets, with the separator's section list.
class TestArtHYS : public TestHYS {
    NL_OBJECT(TestArtHYS, TestHYS)
public:
    explicit TestArtHYS(nlib::TNLCustomNode* parent = nullptr);

    const nlib::TypeInfo& AbschnittListClass() const override;
    tdb40::TSVHYSTyp* GetSVHYSTyp() const override { return m_svHYSTyp; }

private:
    tdb40::TSVHYSTyp* m_svHYSTyp;
};

} // namespace k40::test
