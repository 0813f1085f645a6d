#include "kp7/doc/KP7StutzenTexts.h"

#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

namespace kp7 {

namespace {
QString WholeMM(const nlib::TNLSVDouble* AValue)
{
    if (!AValue || AValue->IsInvalid())
        return {};
    const double v = AValue->TypedValue();
    return std::isfinite(v) && v != 0 ? QString::number(std::llround(v)) : QString();
}
} // namespace

QString KP7StutzenNrText(const k40::Tk40Stutzen* AStutzen)
{
    return QString::number(AStutzen->SVStutzenNr()->TypedValue());
}

QString KP7StutzenTypText(const k40::Tk40Stutzen* AStutzen)
{
    return tdb40::StutzenTypText(AStutzen->SVStutzenTyp()->TypedValue());
}

QString KP7DimensionText(const k40::Tk40Stutzen* AStutzen)
{
    tdb40::TCustomDimension* dim = AStutzen->SVDimension()->TypedObject();
    return dim ? dim->Title() : QString();
}

QString KP7NenndruckText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetNenndruckText(); }

QString KP7ArmaturText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetArmaturText(); }

QString KP7ArmaturBeschr(const k40::Tk40Stutzen* AStutzen) { return AStutzen->ArmaturBeschr(); }

QString KP7SpindelHoeheText(const k40::Tk40Stutzen* AStutzen) { return WholeMM(AStutzen->SVIstSpindelHoehe()); }

QString KP7IstHoeheText(const k40::Tk40Stutzen* AStutzen) { return WholeMM(AStutzen->SVIstHoehe()); }

QString KP7KammerIndexText(const k40::Tk40Stutzen* AStutzen)
{
    return QString::number(AStutzen->SVKammerIndex()->TypedValue() + 1);
}

QString KP7KammerTypText(const k40::Tk40Stutzen* AStutzen)
{
    return tdb40::KammerTypText(AStutzen->SVKammerTyp()->TypedValue());
}

QString KP7VerteilerSeiteText(const k40::Tk40Stutzen* AStutzen)
{
    return tdb40::SideShortText(AStutzen->SVVerteilerSeite()->TypedValue());
}

QString KP7AbstandText(const k40::Tk40Stutzen* AStutzen)
{
    auto* abst = dynamic_cast<const k40::Ik40CustomAbstStutzen*>(AStutzen);
    return abst ? WholeMM(abst->GetSVIstAbstand()) : QString();
}

} // namespace kp7
