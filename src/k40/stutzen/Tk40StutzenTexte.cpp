/*
 * Turns the values of a nozzle into what captions, the grid and the printed tables show. Small
 * getters format one value each, and GetCellText and GetDocCellText pick among them by column.
 * Further switches map the same grid columns to the value behind a cell, its list of choices and
 * the value that carries its automatic mode, so a new column has to be considered in each of them.
 * GetCellStyle builds on the enabled state and the automatic mode. Valve data comes through
 * ArmaturSegment, and where that returns null the result is an empty text or a null pointer.
 */
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenIntern.h"

#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "k40/stutzensegment/Tk40Bohrung.h"
#include "k40/stutzensegment/Tk40BohrungRundrohr.h"
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLObjectSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/UITypes.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

using namespace nlib;

namespace k40 {

// -- texts

QString Tk40Stutzen::GetNenndruckText() const
{
    // Only stFlansch yields a text; the other types, stLosflansch included, give an empty string.
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckText(FSVNenndruck->TypedValue());
}


// -- names, texts and grid cells

namespace {

/// The single side letters of the printed nozzle tables, in side order.
QString SideLetter(TNLSide ASide)
{
    // The side's numeric value is the index, so the letters must stay in the order of TNLSide.
    static const char16_t* const kLetters[] = {u"O", u"U", u"V", u"H", u"L", u"R"};
    const auto i = size_t(ASide);
    // A value past the six letters gives an empty string instead of reading beyond the table; a
    // negative one becomes a huge size_t and ends there too.
    return i < std::size(kLetters) ? QString::fromUtf16(kLetters[i]) : QString();
}

QString BoolText(bool AValue) { return AValue ? QStringLiteral("True") : QStringLiteral("False"); }

bool IsFlanschTyp(TStutzenTyp ATyp) { return ATyp == TStutzenTyp::stFlansch || ATyp == TStutzenTyp::stLosflansch; }

/// The cell colour of a height against its minimum: red below, blue above, else unchanged.
void HoeheColor(double AIst, double AMin, tdb40::Tk40CellStyle& AStyle)
{
    // The colour numbers hold red in the lowest byte and blue in the third, so 255 is red and
    // 0xFF0000 is blue. A height of 120 against a minimum of 150 turns red; when both are equal
    // the style keeps the colour it came with.
    const int c = CompareValue(AIst, AMin);
    if (c < 0)
        AStyle.TextColor = TColor(255);
    else if (c > 0)
        AStyle.TextColor = TColor(0xFF0000);
}

} // namespace

QString Tk40Stutzen::GetNameShort() const { return QStringLiteral("Stu."); }
QString Tk40Stutzen::GetNameLong() const { return QStringLiteral("Stutzen"); }

// The text begins with a space because GetCaptionShort puts it straight after the name: number 3
// gives "Stu. 3" followed by the short side text in brackets.
QString Tk40Stutzen::GetCaptionSuffixShort() const
{
    return Format(u" %s (%s)", {GetStutzenNrText(), tdb40::SideShortText(FSVVerteilerSeite->TypedValue())});
}

QString Tk40Stutzen::GetCaptionSuffixLong() const
{
    return Format(u" %s (%s)", {GetStutzenNrText(), tdb40::SideText(FSVVerteilerSeite->TypedValue())});
}

QString Tk40Stutzen::GetCaptionShort() const { return GetNameShort() + GetCaptionSuffixShort(); }
QString Tk40Stutzen::GetCaptionLong() const { return GetNameLong() + GetCaptionSuffixLong(); }

// Counts by position in the list, not by the nozzle number used in the captions. Index starts at
// 0, so the first nozzle reads "1." and its name changes when nozzles before it are added or
// removed.
QString Tk40Stutzen::GetName()
{
    return Format(u"%d. %s-Stutzen", {Index() + 1, tdb40::StutzenListModeText(FListMode)});
}

// A nozzle with an automatic definition shows that definition's name with a space in front;
// without one the numbered name is used.
QString Tk40Stutzen::GetStutzenName()
{
    if (tdb40::TAutoStutzenDef* def = AutoStutzenDef())
        return u' ' + def->GetName();
    return GetName();
}

// Chamber index 0 gives 1000 and index 2 gives 1002, so different chambers get different IDs.
int32_t Tk40Stutzen::GetKammerBrushID() const { return FSVKammerIndex->TypedValue() + 1000; }

QString Tk40Stutzen::GetStutzenNrText() const
{
    const int32_t nr = FSVStutzenNr->TypedValue();
    // Numbers start at 1; anything lower counts as no number and prints as empty text.
    return nr < 1 ? QString() : QString::number(nr);
}

QString Tk40Stutzen::GetVerteilerSeiteText() const { return tdb40::SideText(FSVVerteilerSeite->TypedValue()); }
QString Tk40Stutzen::GetVerteilerSeiteShortText() const { return GetVerteilerSeiteText(); }
QString Tk40Stutzen::GetVerteilerSeiteAutoText() const { return BoolText(FSVVerteilerSeite->AutoMode()); }
QString Tk40Stutzen::GetStutzenTypText() const { return tdb40::StutzenTypText(FSVStutzenTyp->TypedValue()); }
QString Tk40Stutzen::GetStutzenTypShortText() const { return tdb40::StutzenTypShortText(FSVStutzenTyp->TypedValue()); }

QString Tk40Stutzen::GetDimensionText() const
{
    // The object is null while no dimension is set, and the text is then empty.
    tdb40::TCustomDimension* dim = FSVDimension->TypedObject();
    return dim ? dim->ShortTitle() : QString();
}

// Works on a copy of the dimension text: "1 1/2" first becomes "1 ½" and, once the spaces are
// removed, "1½". Fractions other than these three keep their slash, so "3/8" stays as it is.
QString Tk40Stutzen::ShortDimensionText() const
{
    QString text = GetDimensionText();
    text.replace(QStringLiteral("1/4"), QStringLiteral("¼"));
    text.replace(QStringLiteral("1/2"), QStringLiteral("½"));
    text.replace(QStringLiteral("3/4"), QStringLiteral("¾"));
    text.remove(u' ');
    return text;
}

QString Tk40Stutzen::GetAnschlussDurchmText() const { return Format(u"%.1f", {FSVAnschlussDurchm->TypedValue()}); }

// Follows the same type rule as GetNenndruckText but takes the short wording, which the printed
// table uses.
QString Tk40Stutzen::GetNenndruckShortText() const
{
    if (FSVStutzenTyp->TypedValue() != TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckShortText(FSVNenndruck->TypedValue());
}

QString Tk40Stutzen::GetArmaturText() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetArmaturText() : QString();
}

QString Tk40Stutzen::GetArmaturShortText() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetArmaturShortText() : QString();
}

// The text goes to the valve segment, which is where GetArmaturText reads it back. A nozzle
// without such a segment drops it silently.
void Tk40Stutzen::SetArmaturText(const QString& AText)
{
    if (Tk40ArmaturSegment* armatur = ArmaturSegment())
        armatur->SetArmaturText(AText);
}

QString Tk40Stutzen::ArmaturBeschr() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->Description() : QString();
}

// Like SetArmaturText, this does nothing without a valve segment, and ArmaturBeschr then goes on
// returning an empty string.
void Tk40Stutzen::SetArmaturBeschr(const QString& AText)
{
    if (Tk40ArmaturSegment* armatur = ArmaturSegment())
        armatur->SetDescription(AText);
}

// May return null, which GetCellEnumSuperValue passes on, so its callers must test the result.
TNLSuperValue* Tk40Stutzen::GetSVCustomArmaturEnum() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetSVCustomArmaturEnum() : nullptr;
}

// Null without a valve segment. AutoModeValueOf relies on this, and the two automatic mode methods
// test for it.
TNLSuperValue* Tk40Stutzen::GetSVCustomArmatur() const
{
    Tk40ArmaturSegment* armatur = ArmaturSegment();
    return armatur ? armatur->GetSVCustomArmatur() : nullptr;
}

// Rounds for display alone: 149.6 is shown as "150" while the stored value keeps its fraction.
// GetCellStyle compares the unrounded heights, not these texts.
QString Tk40Stutzen::GetSollHoeheText() const { return Format(u"%.0f", {FSVSollHoehe->TypedValue()}); }
QString Tk40Stutzen::GetIstHoeheText() const { return Format(u"%.0f", {FSVIstHoehe->TypedValue()}); }
QString Tk40Stutzen::GetSollHoeheAutoText() const { return BoolText(FSVSollHoehe->AutoMode()); }

QString Tk40Stutzen::GetSpindelHoheText() const
{
    // Without a valve there is no spindle to measure, so the cell stays empty instead of showing a
    // number.
    if (!IsArmaturExists())
        return {};
    return Format(u"%.0f", {FSVIstSpindelHoehe->TypedValue()});
}

// Shows the name of the connected chamber, not its index. The text is empty for stEndAbstand,
// while the chamber cannot be determined validly, and when there is none.
QString Tk40Stutzen::GetKammerIndexText() const
{
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stEndAbstand)
        return {};
    // Starts as null and is tested together with the result, because a valid lookup may still find
    // no chamber.
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer) || !kammer)
        return {};
    return kammer->GetSVKammerName()->TypedValue();
}

// Applies the same conditions as GetKammerIndexText but returns the chamber's short name, for the
// printed table.
QString Tk40Stutzen::GetKammerIndexShortText() const
{
    if (FSVStutzenTyp->TypedValue() == TStutzenTyp::stEndAbstand)
        return {};
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetAnschlussKammerIntf(kammer) || !kammer)
        return {};
    return kammer->GetSVKammerShortName()->TypedValue();
}

// This class has no distance, alignment or offset of its own to show, so these three return empty
// strings.
QString Tk40Stutzen::GetAbstandText() const { return {}; }
QString Tk40Stutzen::GetRelAlignLaengsText() const { return {}; }
QString Tk40Stutzen::GetRelPosOffLaengsText() const { return {}; }

QString Tk40Stutzen::GetCellText(tdb40::Tk40StutzenColumnTyp AColumn)
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::Name:
        return GetStutzenName();
    case C::StutzenTyp:
        return GetStutzenTypText();
    case C::Dimension:
        return GetDimensionText();
    case C::Nenndruck:
        return GetNenndruckText();
    case C::Armatur:
        return GetArmaturText();
    case C::Spindelhoehe:
        return GetSpindelHoheText();
    case C::Hoehe:
        return GetIstHoeheText();
    case C::KammerIndex:
        return GetKammerIndexText();
    case C::Abstand:
        return GetAbstandText();
    case C::VerteilerSeite:
        return GetVerteilerSeiteText();
    case C::Ausrichtung:
        return GetRelAlignLaengsText();
    case C::PosOffset:
        return GetRelPosOffLaengsText();
    case C::ArmaturBeschr:
        return ArmaturBeschr();
    case C::BogenMode:
        return GetBogenModeText();
    // Listed by name instead of through a default branch, so that a compiler can warn when a new
    // column has no case. Both give an empty cell.
    case C::None:
    case C::Ausladung:
        break;
    }
    return {};
}

bool Tk40Stutzen::GetCellEnabled(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    const TStutzenTyp typ = FSVStutzenTyp->TypedValue();
    switch (AColumn) {
    case C::None:
    case C::Name:
        return false;
    case C::Nenndruck:
        // Pressure can be edited for both kinds of flange.
        return IsFlanschTyp(typ);
    case C::Armatur:
    case C::ArmaturBeschr: {
        // Of the nozzle types, only flanged, threaded and press-fitted ones can take a valve here;
        // the others are refused before the product is asked.
        if (!IsFlanschTyp(typ) && typ != TStutzenTyp::stGewinde && typ != TStutzenTyp::stPressfitting)
            return false;
        // Outside a product the pointer is null and the valve cells are disabled. Inside one, the
        // product's own setting decides.
        Ik40Product* product = ProductOrNil();
        return product && product->GetSVArmaturEnabled()->TypedValue();
    }
    case C::Spindelhoehe:
        return FSVArmaturExists->TypedValue();
    case C::StutzenTyp:
    case C::Dimension:
    case C::Hoehe:
    case C::KammerIndex:
    case C::Abstand:
    case C::VerteilerSeite:
    case C::Ausrichtung:
    case C::PosOffset:
    case C::Ausladung:
    case C::BogenMode:
        return true;
    }
    // Reached by a value outside the listed columns, which counts as disabled.
    return false;
}

// Gives the value a cell displays, so both height columns return the Ist values. Columns that end
// in the default, the valve columns among them, have no single value here, and callers must expect
// null.
TNLSuperValue* Tk40Stutzen::GetCellSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return FSVStutzenTyp;
    case C::Dimension:
        return FSVDimension;
    case C::Nenndruck:
        return FSVNenndruck;
    case C::Spindelhoehe:
        return FSVIstSpindelHoehe;
    case C::Hoehe:
        return FSVIstHoehe;
    case C::KammerIndex:
        return FSVKammerIndex;
    case C::VerteilerSeite:
        return FSVVerteilerSeite;
    case C::BogenMode:
        return FSVBogenMode;
    default:
        return nullptr;
    }
}

// Gives the list of choices for a cell. The two height columns offer the default heights, not the
// value shown, and the valve column takes its list from the valve segment, so it is null without
// one.
TNLEnumSuperValue* Tk40Stutzen::GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return FSVStutzenTypEnum;
    case C::Dimension:
        return FSVDimensionEnum;
    case C::Nenndruck:
        return FSVNenndruckEnum;
    case C::Armatur: {
        Tk40ArmaturSegment* armatur = ArmaturSegment();
        return armatur ? armatur->GetSVCustomArmaturEnum() : nullptr;
    }
    case C::Spindelhoehe:
        return FSVDefaultSpindelHoeheEnum;
    case C::Hoehe:
        return FSVDefaultStutzenHoeheEnum;
    case C::KammerIndex:
        return FSVKammerIndexEnum;
    case C::BogenMode:
        return FSVBogenModeEnum;
    default:
        return nullptr;
    }
}

namespace {

/// The value whose automatic mode a grid column shows and sets; none for the others.
TNLSuperValue* AutoModeValueOf(const Tk40Stutzen& AStutzen, tdb40::Tk40StutzenColumnTyp AColumn)
{
    using C = tdb40::Tk40StutzenColumnTyp;
    switch (AColumn) {
    case C::StutzenTyp:
        return AStutzen.SVStutzenTyp();
    case C::Dimension:
        return AStutzen.SVDimension();
    case C::Nenndruck:
        return AStutzen.SVNenndruck();
    // Null when the nozzle has no valve segment, just as for a column without an automatic mode.
    case C::Armatur:
        return AStutzen.GetSVCustomArmatur();
    // For both height columns the automatic mode sits on the Soll value, while GetCellSuperValue
    // returns the Ist value for the same column. Using the displayed value here would switch the
    // mode on the wrong object.
    case C::Spindelhoehe:
        return AStutzen.SVSollSpindelHoehe();
    case C::Hoehe:
        return AStutzen.SVSollHoehe();
    case C::KammerIndex:
        return AStutzen.SVKammerIndex();
    case C::VerteilerSeite:
        return AStutzen.SVVerteilerSeite();
    default:
        return nullptr;
    }
}

} // namespace

// False has two meanings: the value is set by hand, or the column has no automatic mode at all.
bool Tk40Stutzen::GetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    TNLSuperValue* value = AutoModeValueOf(*this, AColumn);
    return value && value->AutoMode();
}

// A column without such a value is ignored, so a caller may pass any column.
void Tk40Stutzen::SetCellAutoMode(tdb40::Tk40StutzenColumnTyp AColumn, bool AValue)
{
    if (TNLSuperValue* value = AutoModeValueOf(*this, AColumn))
        value->SetAutoMode(AValue);
}

tdb40::Tk40CellStyle Tk40Stutzen::GetCellStyle(tdb40::Tk40StutzenColumnTyp AColumn) const
{
    tdb40::Tk40CellStyle style;
    // Bold marks what is not automatic. As GetCellAutoMode is false for columns without such a
    // value, their cells are bold too, the name for example.
    if (!GetCellAutoMode(AColumn))
        style.TextStyle.Include(TFontStyle::fsBold);
    if (GetCellEnabled(AColumn)) {
        // Black on white for an enabled cell; the other branch sets grey on light grey.
        style.TextColor = TColor(0);
        style.BKColor = TColor(0xFFFFFF);
    } else {
        style.TextColor = TColor(0x808080);
        style.BKColor = TColor(0xF0F0F0);
    }
    // Must follow the base colours, since HoeheColor replaces the text colour and would otherwise
    // be overwritten. The spindle height is compared only when a valve exists; the nozzle height
    // is compared in any case, even if the cell is disabled. The background is not touched.
    if (AColumn == tdb40::Tk40StutzenColumnTyp::Spindelhoehe && IsArmaturExists())
        HoeheColor(FSVIstSpindelHoehe->TypedValue(), FSVMinSpindelHoehe->TypedValue(), style);
    else if (AColumn == tdb40::Tk40StutzenColumnTyp::Hoehe)
        HoeheColor(FSVIstHoehe->TypedValue(), FSVMinHoehe->TypedValue(), style);
    return style;
}

// Fills the printed table, which has less room than the grid: side, type, pressure, valve and
// chamber use their short forms, while dimension and heights share the getters of the grid.
QString Tk40Stutzen::GetDocCellText(tdb40::Tk40DocStuColTyp AColumn) const
{
    using D = tdb40::Tk40DocStuColTyp;
    switch (AColumn) {
    case D::Seite:
        return SideLetter(FSVVerteilerSeite->TypedValue());
    case D::Index:
        return GetStutzenNrText();
    case D::StuTyp:
        return GetStutzenTypShortText();
    case D::Dimension:
        return GetDimensionText();
    case D::AnschlussDurchm:
        return GetAnschlussDurchmText();
    case D::Nenndruck:
        return GetNenndruckShortText();
    case D::Armatur:
        return GetArmaturShortText();
    // The length column prints the same whole-number height that the grid shows under Hoehe.
    case D::Laenge:
        return GetIstHoeheText();
    case D::SpindelHoehe:
        return GetSpindelHoheText();
    case D::Kammer:
        return GetKammerIndexShortText();
    case D::Abstand:
        return GetAbstandText();
    // These two have no text and fall through to the empty string, as does any value outside the
    // enumeration.
    case D::None:
    case D::Ausladung:
        break;
    }
    return {};
}

} // namespace k40
