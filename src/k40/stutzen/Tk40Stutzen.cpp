#include "k40/stutzen/Tk40Stutzen.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace nlib;

namespace k40 {

namespace {

/// The list mode the nearest ancestor that knows one answers; the first mode when none does.
tdb40::Tk40StutzenListMode StutzenListModeOf(const TNLCustomNode* parent)
{
    const TypeInfo& modeType = TypeOf<tdb40::Tk40StutzenListMode>();
    for (const TNLCustomNode* p = parent; p; p = p->Parent()) {
        const int32_t mode = p->GetSubClass(modeType);
        if (mode != -1)
            return tdb40::Tk40StutzenListMode(mode);
    }
    return tdb40::Tk40StutzenListMode::Primary;
}

} // namespace

Tk40Stutzen::Tk40Stutzen(TNLCustomNode* parent)
    : TNLCustomNode(parent), FListMode(StutzenListModeOf(parent)), FSVEnabled(new TNLSVBoolean(this)),
      FSVStutzenNr(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40Stutzen::ValidateStutzenNr))), FSVVerteilerSeite(new TNLSVSide(this, nullptr, true)),
      FSVStutzenTyp(new tdb40::TSVStutzenTyp(this, nullptr, true)),
      FSVKammerIndex(new TNLSVInteger(this, nullptr, QStringLiteral("Kammerindex"))),
      FSVDimension(new TSVDimensionLinkValue(this, nullptr, true)),
      FSVDimDurchm(new TNLSVDouble(this)),
      FSVNenndruck(new tdb40::TSVNenndruck(this, nullptr, true, QStringLiteral("Nenndruck"))),
      FSVAbsMinHoehe(new TNLSVDouble(this)), FSVMinHoehe(new TNLSVDouble(this)),
      FSVSollHoehe(new TNLSVDouble(this, nullptr, true)), FSVArmaturExists(new TNLSVBoolean(this)),
      FSVAbsLoc(new TNLSVPoint3D(this)), FSVAnschlussDurchm(new TNLSVDouble(this)),
      FSVLichtesVolumen(new TNLSVDouble(this)), FSVAussenFlaeche(new TNLSVDouble(this))
{
    FSVDimension->SetCaption(QStringLiteral("Dimension"));
}

bool Tk40Stutzen::ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    return FSVKammerIndex->IsValid();
}

bool Tk40Stutzen::ValidGetAbschlussSegmentIntf(Ik40StuAbschluss*& AAbschluss) const
{
    AAbschluss = nullptr;
    return true;
}

bool Tk40Stutzen::ValidGetHuelseDurchm(int32_t, double& ADurchm) const
{
    ADurchm = 0;
    return true;
}

void Tk40Stutzen::ValidateStutzenNr(TNLSuperValue* ASender, bool& AValid)
{
    const bool eigeneListe = FListMode == tdb40::Tk40StutzenListMode::Extra || FListMode == tdb40::Tk40StutzenListMode::Auto;
    Ik40Abschnitt* abschnitt = eigeneListe ? FindParentIntfOrNil<Ik40Abschnitt>() : nullptr;
    if (!abschnitt) {
        AValid = true;
        return;
    }
    // The predecessor is read in every pass: a reordered list changes it without changing a value.
    TNLSVInteger* vorher = nullptr;
    if (auto* prev = dynamic_cast<Tk40Stutzen*>(PrevSibling()))
        vorher = prev->FSVStutzenNr;
    else
        vorher = FListMode == tdb40::Tk40StutzenListMode::Extra ? abschnitt->GetSVFirstExtraStuNr() : abschnitt->GetSVFirstAutoStuNr();
    if (ASender->CheckAbort(vorher))
        return;
    FSVStutzenNr->SetTypedValue(vorher->TypedValue() + 1);
    AValid = true;
}

QString Tk40Stutzen::GetNenndruckText() const
{
    if (FSVStutzenTyp->TypedValue() != tdb40::TStutzenTyp::stFlansch)
        return {};
    return tdb40::NenndruckText(FSVNenndruck->TypedValue());
}

bool Tk40Stutzen::IterateBohrung(const Tk40BohrungMethod&) { return true; }

bool Tk40Stutzen::IterateStutzenBohrung(const Tk40StutzenBohrungMethod&) { return true; }

NL_REGISTER_CLASS(Tk40Stutzen, "K40.Stutzen")
{
    using C = Tk40Stutzen;
    c.Field(u"FTitle", &C::FTitle).IO();
    c.Field(u"FSVEnabled", &C::FSVEnabled).IO();
    c.Field(u"FSVStutzenNr", &C::FSVStutzenNr).IO();
    c.Field(u"FSVVerteilerSeite", &C::FSVVerteilerSeite).IO();
    c.Field(u"FSVStutzenTyp", &C::FSVStutzenTyp).IO();
    c.Field(u"FSVKammerIndex", &C::FSVKammerIndex).IO();
    c.Field(u"FSVDimension", &C::FSVDimension).IO();
    c.Field(u"FSVDimDurchm", &C::FSVDimDurchm).IO();
    c.Field(u"FSVNenndruck", &C::FSVNenndruck).IO();
    c.Field(u"FSVAbsMinHoehe", &C::FSVAbsMinHoehe).IO();
    c.Field(u"FSVMinHoehe", &C::FSVMinHoehe).IO();
    c.Field(u"FSVSollHoehe", &C::FSVSollHoehe).IO();
    c.Field(u"FSVArmaturExists", &C::FSVArmaturExists).IO();
    c.Field(u"FSVAbsLoc", &C::FSVAbsLoc).IO();
    c.Field(u"FSVAnschlussDurchm", &C::FSVAnschlussDurchm).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Property(u"ListMode", &C::ListMode).Attr<ReadOnlyAttribute>();
    c.Property(u"Title", &C::Title, &C::SetTitle);
    c.Property(u"SVEnabled", &C::SVEnabled);
    c.Property(u"SVStutzenNr", &C::SVStutzenNr);
    c.Property(u"SVVerteilerSeite", &C::SVVerteilerSeite);
    c.Property(u"SVStutzenTyp", &C::SVStutzenTyp);
    c.Property(u"SVKammerIndex", &C::SVKammerIndex);
    c.Property(u"SVDimension", &C::SVDimension);
    c.Property(u"SVDimDurchm", &C::SVDimDurchm);
    c.Property(u"SVNenndruck", &C::SVNenndruck);
    c.Property(u"SVAbsMinHoehe", &C::SVAbsMinHoehe);
    c.Property(u"SVMinHoehe", &C::SVMinHoehe);
    c.Property(u"SVSollHoehe", &C::SVSollHoehe);
    c.Property(u"SVArmaturExists", &C::SVArmaturExists);
    c.Property(u"SVAbsLoc", &C::SVAbsLoc);
    c.Property(u"SVAnschlussDurchm", &C::SVAnschlussDurchm);
    c.Property(u"SVLichtesVolumen", &C::SVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::SVAussenFlaeche);
}

void RegisterTypesOfTk40Stutzen() { TypeOf<Tk40Stutzen>(); }

} // namespace k40
