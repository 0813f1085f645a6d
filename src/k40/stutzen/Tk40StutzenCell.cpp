// The nozzle's answers to the nozzle grid: one text, state, style and value per column kind.
// These are the plain answers every nozzle gives; the nozzle kinds refine single texts.

#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/product/Ik40Product.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/UITypes.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

using namespace nlib;

namespace k40 {

using tdb40::Tk40StutzenColumnTyp;
using tdb40::TStutzenTyp;

namespace {

// Heights appear in the grid as whole numbers, so 249.6 is shown as "250". A missing or invalid
// value gives an empty text instead of a stale number, which lets callers pass a field on without
// checking it first.
QString WholeMM(const TNLSVDouble* AValue)
{
    if (!AValue || AValue->IsInvalid())
        return {};
    return Format(u"%.0f", {AValue->TypedValue()});
}

bool IsFlanschTyp(TStutzenTyp ATyp) { return ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch; }

} // namespace

// Numbers below 1 count as not numbered and give an empty text, so 0 never appears as a nozzle
// number.
QString Tk40Stutzen::GetStutzenNrText() const
{
    const int32_t nr = FSVStutzenNr->TypedValue();
    return nr < 1 ? QString() : QString::number(nr);
}

// Picks the text for one column from the nozzle's own values. A column without a case here, such
// as Armatur or VerteilerSeite, gets an empty text.
QString Tk40Stutzen::GetCellText(Tk40StutzenColumnTyp AColumn)
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::Name:
        return GetName();
    case Tk40StutzenColumnTyp::StutzenTyp:
        return tdb40::StutzenTypText(FSVStutzenTyp->TypedValue());
    case Tk40StutzenColumnTyp::Dimension: {
        // The dimension object is read only while its value is valid. An invalid value and a valid
        // one without an object both end in an empty cell.
        tdb40::TCustomDimension* dim = FSVDimension->IsValid() ? FSVDimension->TypedObject() : nullptr;
        return dim ? dim->Title() : QString();
    }
    case Tk40StutzenColumnTyp::Nenndruck:
        return GetNenndruckText();
    case Tk40StutzenColumnTyp::Spindelhoehe:
        // Without a valve the spindle height has no meaning for the user, so the cell stays blank
        // even if the value itself holds a number.
        return IsArmaturExists() ? WholeMM(FSVIstSpindelHoehe) : QString();
    case Tk40StutzenColumnTyp::Hoehe:
        return WholeMM(FSVIstHoehe);
    case Tk40StutzenColumnTyp::KammerIndex:
        // The chamber index is stored from 0 but shown from 1, so a stored 2 reads "3".
        // End-distance entries belong to no displayed chamber, and an invalid index has nothing to
        // show; both stay blank.
        return FSVStutzenTyp->TypedValue() == TStutzenTyp::stEndAbstand || FSVKammerIndex->IsInvalid()
                   ? QString()
                   : QString::number(FSVKammerIndex->TypedValue() + 1);
    case Tk40StutzenColumnTyp::BogenMode:
        return GetBogenModeText();
    default:
        return {};
    }
}

// Decides whether the user may edit the cell; GetCellStyle also takes its colours from this
// answer.
bool Tk40Stutzen::GetCellEnabled(Tk40StutzenColumnTyp AColumn) const
{
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    switch (AColumn) {
    case Tk40StutzenColumnTyp::None:
    case Tk40StutzenColumnTyp::Name:
        return false;
    case Tk40StutzenColumnTyp::Nenndruck:
        return IsFlanschTyp(typ);
    case Tk40StutzenColumnTyp::Armatur:
    case Tk40StutzenColumnTyp::ArmaturBeschr: {
        // Valves are offered for the two flange types, threads and press fittings only. For these
        // the product has the last word through its valve switch; without a product or without
        // that switch the cell is disabled.
        if (!IsFlanschTyp(typ) && typ != TStutzenTyp::stGewinde && typ != TStutzenTyp::stPressfitting)
            return false;
        Ik40Product* product = ProductOrNil();
        return product && product->GetSVArmaturEnabled() && product->GetSVArmaturEnabled()->TypedValue();
    }
    case Tk40StutzenColumnTyp::Spindelhoehe:
        return IsArmaturExists();
    default:
        // Relies on the order of the enum: columns up to BogenMode that have no case above are
        // editable, and columns declared after it are not. A new column's position therefore
        // decides its default state.
        return AColumn <= Tk40StutzenColumnTyp::BogenMode;
    }
}

// Hands out the value behind a cell. Both height columns give the actual heights here, while the
// automatic mode of the same columns is kept on the target heights, see AutoModeValue.
TNLSuperValue* Tk40Stutzen::GetCellSuperValue(Tk40StutzenColumnTyp AColumn) const
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::StutzenTyp:
        return FSVStutzenTyp;
    case Tk40StutzenColumnTyp::Dimension:
        return FSVDimension;
    case Tk40StutzenColumnTyp::Nenndruck:
        return FSVNenndruck;
    case Tk40StutzenColumnTyp::Spindelhoehe:
        return FSVIstSpindelHoehe;
    case Tk40StutzenColumnTyp::Hoehe:
        return FSVIstHoehe;
    case Tk40StutzenColumnTyp::KammerIndex:
        return FSVKammerIndex;
    case Tk40StutzenColumnTyp::VerteilerSeite:
        return FSVVerteilerSeite;
    case Tk40StutzenColumnTyp::BogenMode:
        return FSVBogenMode;
    default:
        return nullptr;
    }
}

TNLEnumSuperValue* Tk40Stutzen::GetCellEnumSuperValue(Tk40StutzenColumnTyp AColumn) const
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::StutzenTyp:
        return FSVStutzenTypEnum;
    case Tk40StutzenColumnTyp::Dimension:
        return FSVDimensionEnum;
    case Tk40StutzenColumnTyp::Nenndruck:
        return FSVNenndruckEnum;
    case Tk40StutzenColumnTyp::Armatur:
        // The valve list comes from a getter with a more general type, so the cast yields null
        // when there is no list or it is of another kind.
        return dynamic_cast<TNLEnumSuperValue*>(GetSVCustomArmaturEnum());
    case Tk40StutzenColumnTyp::Spindelhoehe:
        return FSVDefaultSpindelHoeheEnum;
    case Tk40StutzenColumnTyp::Hoehe:
        return FSVDefaultStutzenHoeheEnum;
    case Tk40StutzenColumnTyp::KammerIndex:
        return FSVKammerIndexEnum;
    case Tk40StutzenColumnTyp::BogenMode:
        return FSVBogenModeEnum;
    default:
        return nullptr;
    }
}

namespace {
// Maps a column to the value that carries its automatic mode. For the two heights this is the
// target value, because the actual heights are results calculated from the segments. BogenMode has
// no entry and so no automatic mode.
TNLSuperValue* AutoModeValue(const Tk40Stutzen& AStutzen, Tk40StutzenColumnTyp AColumn)
{
    switch (AColumn) {
    case Tk40StutzenColumnTyp::StutzenTyp:
        return AStutzen.SVStutzenTyp();
    case Tk40StutzenColumnTyp::Dimension:
        return AStutzen.SVDimension();
    case Tk40StutzenColumnTyp::Nenndruck:
        return AStutzen.SVNenndruck();
    case Tk40StutzenColumnTyp::Armatur:
        return AStutzen.GetSVCustomArmatur();
    case Tk40StutzenColumnTyp::Spindelhoehe:
        return AStutzen.SVSollSpindelHoehe();
    case Tk40StutzenColumnTyp::Hoehe:
        return AStutzen.SVSollHoehe();
    case Tk40StutzenColumnTyp::KammerIndex:
        return AStutzen.SVKammerIndex();
    case Tk40StutzenColumnTyp::VerteilerSeite:
        return AStutzen.SVVerteilerSeite();
    default:
        return nullptr;
    }
}
} // namespace

// A column without a mode value answers false, the same as one set by hand.
bool Tk40Stutzen::GetCellAutoMode(Tk40StutzenColumnTyp AColumn) const
{
    TNLSuperValue* value = AutoModeValue(*this, AColumn);
    return value && value->AutoMode();
}

// Does nothing for a column that AutoModeValue does not know.
void Tk40Stutzen::SetCellAutoMode(Tk40StutzenColumnTyp AColumn, bool AValue)
{
    if (TNLSuperValue* value = AutoModeValue(*this, AColumn))
        value->SetAutoMode(AValue);
}

tdb40::Tk40CellStyle Tk40Stutzen::GetCellStyle(Tk40StutzenColumnTyp AColumn) const
{
    tdb40::Tk40CellStyle style;
    // Bold marks everything that is not automatic. This includes columns without any mode, since
    // GetCellAutoMode answers false for them.
    if (!GetCellAutoMode(AColumn))
        style.TextStyle.Include(TFontStyle::fsBold);
    if (GetCellEnabled(AColumn)) {
        style.TextColor = TColor(0);
        style.BKColor = TColor(0xFFFFFF);
    } else {
        style.TextColor = TColor(0x808080);
        style.BKColor = TColor(0xF0F0F0);
    }
    // Blue ($FF0000) above the minimum, red (255) below it.
    auto compare = [&style](const TNLSVDouble* AIst, const TNLSVDouble* AMin) {
        // Without two valid numbers there is nothing to compare, and the colour chosen from the
        // enabled state stays. It also stays when both are equal: an actual height of 200 against
        // a minimum of 200 keeps black, while 250 turns blue and 180 red.
        if (AIst->IsInvalid() || AMin->IsInvalid())
            return;
        const int c = CompareValue(AIst->TypedValue(), AMin->TypedValue());
        if (c > 0)
            style.TextColor = TColor(0xFF0000);
        else if (c < 0)
            style.TextColor = TColor(255);
    };
    // The comparison has to run after the enabled colours are set, because it overwrites the text
    // colour. The background is left as it was.
    if (AColumn == Tk40StutzenColumnTyp::Spindelhoehe && IsArmaturExists())
        compare(FSVIstSpindelHoehe, FSVMinSpindelHoehe);
    else if (AColumn == Tk40StutzenColumnTyp::Hoehe)
        compare(FSVIstHoehe, FSVMinHoehe);
    return style;
}

} // namespace k40
