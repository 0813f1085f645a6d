#include "k40/abschnitt/TestVerAbschnitt.h"


#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"


using namespace nlib;
using namespace tdb40;

namespace k40::test {

// The kind value gets this node as its parent; the class keeps only a raw pointer, handed out by
// GetSVHYSTyp, and never deletes it itself.
TestArtHYS::TestArtHYS(TNLCustomNode* parent) : TestHYS(parent), m_svHYSTyp(new TSVHYSTyp(this)) {}

const TypeInfo& TestArtHYS::AbschnittListClass() const { return TypeOf<Tk40HYSAbschnittList>(); }

// The empty body registers the class without describing any members of its own, the kind value
// included.
NL_REGISTER_CLASS(TestArtHYS, "K40Test") {}

} // namespace k40::test
