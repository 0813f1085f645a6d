#pragma once

// A separator whose kind the test sets (none included), for the rules of the separator section
// that the tests pin on a product they set.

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
