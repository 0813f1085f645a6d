/*
 * Builds the database root with its eight groups, frees them, converts between operating and test
 * pressure, and passes the reduction for an application down the tree. Construction either
 * completes with eight groups or frees those already made. Setup then derives the largest
 * application revision, which reads 0 before that. PrepareForAppl is the entry to the reduction
 * and changes the tree in place.
 */
#include "tdb40/TDB40Root.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <utility>

using namespace nlib;

namespace tdb40 {

namespace {
/// Test pressure over operating pressure, by use in the order of TVerwendung.
constexpr double kPruefdruckFaktor[] = {1.0, 1.3, 1.3, 1.5, 1.3, 1.3, 1.5};
} // namespace

TTDBRoot::TTDBRoot(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // Declared before the guard and so destroyed after it: if a group fails to build, the clean-up
    // also runs while notification is still suspended.
    TNLSuspendNotification suspended;
    // A destructor does not run for an object whose constructor throws, so this guard frees the
    // groups instead. If the fifth group throws, the first four are deleted and the rest are still
    // null from their default values, which delete ignores.
    ScopeExit freeOnFailure([this] { FreeGroups(); });
    m_basicGrp = new TTDBBasicGrp(this);
    m_paramGrp = new TTDB40ParamGrp(this);
    m_bauteilGrp = new TTDBBauteilGrp(this);
    m_armaturGrp = new TTDB40ArmaturGrp(this);
    m_maschineGrp = new TTDB40MaschineGrp(this);
    m_vorkalkulationGrp = new TTDB40VorkalkulationGrp(this);
    m_verteilerGrp = new TVerteilerDefGrp(this);
    m_hysDefGrp = new THYSDefGrp(this);
    // Needed on success too: without it the guard would free the eight finished groups at the end
    // of the constructor.
    freeOnFailure.Dismiss();
}


TTDBRoot::~TTDBRoot() { FreeGroups(); }

// Serves both the failed constructor and the destructor, so it has to cope with null fields. Since
// it leaves the fields null, a second call does nothing.
void TTDBRoot::FreeGroups()
{
    delete std::exchange(m_basicGrp, nullptr);
    delete std::exchange(m_paramGrp, nullptr);
    delete std::exchange(m_bauteilGrp, nullptr);
    delete std::exchange(m_armaturGrp, nullptr);
    delete std::exchange(m_maschineGrp, nullptr);
    delete std::exchange(m_vorkalkulationGrp, nullptr);
    delete std::exchange(m_verteilerGrp, nullptr);
    delete std::exchange(m_hysDefGrp, nullptr);
}

void TTDBRoot::Setup()
{
    TNLCustomNode::Setup();
    // The array has a fixed size of three, so max_element always finds an entry to dereference.
    // Entries of 3, 7 and 5 would give 7.
    m_maxApplRev = *std::max_element(m_applRevArray.begin(), m_applRevArray.end());
}

TNLCustomNode* TTDBRoot::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_basicGrp;
    case 1: return m_paramGrp;
    case 2: return m_bauteilGrp;
    case 3: return m_armaturGrp;
    case 4: return m_maschineGrp;
    case 5: return m_vorkalkulationGrp;
    case 6: return m_verteilerGrp;
    case 7: return m_hysDefGrp;
    default: return nullptr;
    }
}

double TTDBRoot::PruefdruckFaktor(TVerwendung verwendung)
{
    // A negative ordinal turns into a huge unsigned value, so the single comparison below rejects
    // both ends. Ordinals 0 to 6 are valid: 3 gives 1.5, while 7 throws. A new use needs its
    // factor in the table at the same position.
    const auto i = size_t(verwendung);
    if (i >= std::size(kPruefdruckFaktor))
        throw EArgumentOutOfRange(Format(u"Verwendung %d außerhalb des gültigen Bereichs", {int(i)}));
    return kPruefdruckFaktor[i];
}

// For the use with ordinal 1 the factor is 1.3, so 6.0 becomes 7.8. An invalid use throws from
// PruefdruckFaktor.
double TTDBRoot::BetriebsDruckToPruefdruck(double betriebsDruck, TVerwendung verwendung)
{
    return betriebsDruck * PruefdruckFaktor(verwendung);
}

// The inverse, apart from rounding: 7.8 goes back to 6.0 for a factor of 1.3. The table holds no
// factor below 1.0, so there is no division by zero.
double TTDBRoot::PruefdruckToBetriebsDruck(double pruefdruck, TVerwendung verwendung)
{
    return pruefdruck / PruefdruckFaktor(verwendung);
}

void TTDBRoot::PrepareForAppl(TApplicationTyp applicationTyp)
{
    switch (applicationTyp) {
    case TApplicationTyp::atKP7:
        PrepareForKORplan();
        break;
    case TApplicationTyp::atKOV40:
    case TApplicationTyp::atKOV40erp:
        // These two keep the whole tree. The switch has no default, so a value outside the
        // enumeration also changes nothing.
        break;
    }
}

void TTDBRoot::PrepareForKORplan()
{
    m_bauteilGrp->PrepareForKORplan();
    m_armaturGrp->PrepareForKORplan();
    m_maschineGrp->PrepareForKORplan();
    m_vorkalkulationGrp->PrepareForKORplan();
    m_verteilerGrp->PrepareForKORplan();
    m_hysDefGrp->PrepareForKORplan();
}

NL_REGISTER_CLASS(TTDBRoot, "TDB40.Root")
{
    using C = TTDBRoot;
    c.Field(u"FRevision", &C::m_revision).IO();
    c.Field(u"FBasicGrp", &C::m_basicGrp).IO();
    c.Field(u"FParamGrp", &C::m_paramGrp).IO();
    c.Field(u"FBauteilGrp", &C::m_bauteilGrp).IO();
    c.Field(u"FArmaturGrp", &C::m_armaturGrp).IO();
    c.Field(u"FMaschineGrp", &C::m_maschineGrp).IO();
    c.Field(u"FVorkalkulationGrp", &C::m_vorkalkulationGrp).IO();
    c.Field(u"FVerteilerGrp", &C::m_verteilerGrp).IO();
    c.Field(u"FHYSDefGrp", &C::m_hysDefGrp).IO();
    // Registered without IO because the value is derived: Setup computes it again from the array.
    c.Field(u"FMaxApplRev", &C::m_maxApplRev);
    c.Property(u"Revision", &C::Revision);
    c.Property(u"BasicGrp", &C::BasicGrp);
    c.Property(u"ParamGrp", &C::ParamGrp);
    c.Property(u"BauteilGrp", &C::BauteilGrp);
    c.Property(u"ArmaturGrp", &C::ArmaturGrp);
    c.Property(u"MaschineGrp", &C::MaschineGrp);
    c.Property(u"VorkalkulationGrp", &C::VorkalkulationGrp);
    c.Property(u"VerteilerGrp", &C::VerteilerGrp);
    c.Property(u"HYSDefGrp", &C::HYSDefGrp);
}

void RegisterTypesOfTDB40Root()
{
    TypeOf<TTDBRoot>();
}

} // namespace tdb40
