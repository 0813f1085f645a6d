#pragma once

// A distributor whose kind and fixed spacing the test sets, and a separator whose kind the test
// sets (none included), for the rules of the distributor section and the separator section that
// the tests pin on a product they set.

#include "k40/K40Fixtures.h"

#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/intf/Ik40VerAbschnitt.h"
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
