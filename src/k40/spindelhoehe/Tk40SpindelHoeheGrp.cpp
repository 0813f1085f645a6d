/*
 * Builds the node that owns one primary and one secondary spindle height, creates both with itself
 * as parent and hands them out as children 0 and 1 or through their common interface.
 */
#include "k40/spindelhoehe/Tk40SpindelHoeheGrp.h"

#include "k40/spindelhoehe/Tk40SpindelHoehe.h"
#include "nlib/core/RttiRegistration.h"

#include <utility>

using namespace nlib;

namespace k40 {

Tk40SpindelHoeheGrp::Tk40SpindelHoeheGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), FPrimary(new Tk40PrimarySpindelHoehe(this)), FSecondary(new Tk40SecondarySpindelHoehe(this))
{
}

Tk40SpindelHoeheGrp::~Tk40SpindelHoeheGrp()
{
    // Each field is nulled before its child is destroyed, so a GetItem call made while the child's
    // destructor runs returns null and not the dying object.
    delete std::exchange(FPrimary, nullptr);
    delete std::exchange(FSecondary, nullptr);
}

TNLCustomNode* Tk40SpindelHoeheGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0:
        return FPrimary;
    case 1:
        return FSecondary;
    default:
        return nullptr;
    }
}

Ik40SpindelHoehe* Tk40SpindelHoeheGrp::GetPrimaryIntf() const { return FPrimary; }

Ik40SpindelHoehe* Tk40SpindelHoeheGrp::GetSecondaryIntf() const { return FSecondary; }

NL_REGISTER_CLASS(Tk40SpindelHoeheGrp, "K40.SpindelHoehe.Group")
{
    using C = Tk40SpindelHoeheGrp;
    c.Field(u"FPrimary", &C::FPrimary).IO();
    c.Field(u"FSecondary", &C::FSecondary).IO();
}

void RegisterTypesOfTk40SpindelHoeheGrp() { TypeOf<Tk40SpindelHoeheGrp>(); }

} // namespace k40
