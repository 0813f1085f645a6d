#include "k40/konsole/Tk40KonsoleAbschn.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40AbschnKammerEnde.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40KonsoleGrp.h"
#include "k40/intf/Ik40VerKonsoleGrp.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40KonsoleAbschn)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// The tolerance by which a candidate must lie inside the first and last position.
constexpr double kPosToleranz = 0.001;

/// Adapts a closure to the nozzle iterations, which take a method of an object.
struct StutzenWalk {
    std::function<void(Ik40Stutzen*, bool&)> F;
    void Call(Ik40Stutzen* AStutzen, bool& AAbort) { F(AStutzen, AAbort); }
};

TTDB40KonsolenParam* KonsolenParam(const TNLCustomNode* ANode)
{
    auto* product = ANode->FindParentIntfOrNil<Ik40Product>();
    TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    return root && root->ParamGrp() ? root->ParamGrp()->KonsolenParam() : nullptr;
}

/// The entries of the section's top row (its distance nozzles and the end entry); false
/// while the row is not valid.
bool PrimaryList(Ik40VerAbschnitt* AAbschnitt, Tk40AbstandStutzenList*& AList)
{
    AList = nullptr;
    Ik40PrimaryStutzenList* list = nullptr;
    if (!AAbschnitt)
        return true;
    if (!AAbschnitt->ValidGetPrimaryListIntf(list))
        return false;
    AList = dynamic_cast<Tk40AbstandStutzenList*>(list);
    return true;
}

/// Moves every group of a drawing layer.
void MoveLayer(const Tk40GraphicData2D& AData, double ADX, double ADY)
{
    for (TNLGraphicGroup* g : {AData.Armatur, AData.Isolierung, AData.Kammer, AData.Konsole, AData.Measure, AData.Selection,
                               AData.Stutzen})
        if (g)
            g->Move(ADX, ADY);
}

} // namespace

// -- Tk40KonsoleAbschn

Tk40KonsoleAbschn::Tk40KonsoleAbschn(TNLCustomNode* parent)
    : TNLNode(parent), FSVIstAnzahl(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40KonsoleAbschn::IstAnzahlSlot)))
{
}

void Tk40KonsoleAbschn::ValidateIstAnzahl(TNLSuperValue*, bool& AValid)
{
    FSVIstAnzahl->SetTypedValue(0);
    AValid = true;
}

void Tk40KonsoleAbschn::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (Ik40KonsoleGrp* grp = product ? product->GetKonsoleGrpIntf() : nullptr)
        grp->FillArtikelData(AArtikelHandler, FSVIstAnzahl->TypedValue());
}

// -- Tk40VerKonsoleAbschn

Tk40VerKonsoleAbschn::Tk40VerKonsoleAbschn(TNLCustomNode* parent) : Tk40KonsoleAbschn(parent)
{
    using V = Tk40VerKonsoleAbschn;
    const auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVFirstPosKind = new TSVKonsolePosKind(this, ev(&V::FirstPosKindSlot), true);
    FSVLastPosKind = new TSVKonsolePosKind(this, ev(&V::LastPosKindSlot), true);
    FSVFirstPos = new TNLSVDouble(this, ev(&V::FirstPosSlot), true);
    FSVLastPos = new TNLSVDouble(this, ev(&V::LastPosSlot), true);
    FSVSollAnzahl = new TNLSVInteger(this, ev(&V::ValidateSollAnzahl));
    FSVAllowedRangeList = new TNLSVRangeList(this, ev(&V::AllowedRangeListSlot));
    FSVPossiblePos = new TNLSVPosList(this, ev(&V::PossiblePosSlot));
    FSVAufteilung = new TNLSVPosList(this, ev(&V::AufteilungSlot));
    FSVPos3DArray = new TNLSVPoint3dArray(this, ev(&V::ValidatePos3DArray));
}

Ik40Verteiler* Tk40VerKonsoleAbschn::Verteiler() const { return FindParentIntfOrNil<Ik40Verteiler>(); }

Ik40VerAbschnitt* Tk40VerKonsoleAbschn::Abschnitt() const { return FindParentIntfOrNil<Ik40VerAbschnitt>(); }

Ik40VerKonsoleGrp* Tk40VerKonsoleAbschn::KonsoleGrp() const
{
    Ik40Verteiler* verteiler = Verteiler();
    return verteiler ? verteiler->GetKonsoleGrpIntf() : nullptr;
}

bool Tk40VerKonsoleAbschn::AbortVerteilerDef(TNLSuperValue* ASender, TVerteilerDef*& ADef) const
{
    ADef = nullptr;
    Ik40Verteiler* verteiler = Verteiler();
    auto* value = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    if (ASender->CheckAbort(value))
        return true;
    ADef = value ? dynamic_cast<TVerteilerDef*>(value->TypedObject()) : nullptr;
    return false;
}

// Rules 1 and 2: by the section length and the distance of the second (second-last) nozzle.
void Tk40VerKonsoleAbschn::StandardFirstPosKind(TNLSuperValue* ASender, bool& AValid, bool ALast)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    Tk40AbstandStutzenList* list = nullptr;
    if (!PrimaryList(abschnitt, list))
        return;
    auto* value = static_cast<TSVKonsolePosKind*>(ASender);
    const int32_t n = list ? list->GetCount() : 0;
    if (n <= 2) {
        value->SetTypedValue(TKonsolePosKind::None);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(abschnitt->GetSVLaenge()))
        return;
    TTDB40KonsolenParam* param = KonsolenParam(this);
    if (abschnitt->GetSVLaenge()->TypedValue() <= (param ? param->LaengeKleinVerteiler() : 0.0)) {
        value->SetTypedValue(TKonsolePosKind::First);
        AValid = true;
        return;
    }
    Tk40CustomAbstStutzen* stutzen = list->GetAbstStutzen(ALast ? n - 2 : 1);
    TNLSVDouble* ist = stutzen ? stutzen->GetSVIstAbstand() : nullptr;
    if (ASender->CheckAbort(ist))
        return;
    const double aussen = param ? param->StutzeAbstAussen() : 0.0;
    value->SetTypedValue(ist && ist->TypedValue() < aussen ? TKonsolePosKind::Second : TKonsolePosKind::Mid);
    AValid = true;
}

// Rules 3 and 4: under or between the outer nozzles, else the nearest end of the allowed
// stretches.
void Tk40VerKonsoleAbschn::StandardFirstPos(TNLSuperValue* ASender, bool& AValid, bool ALast)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    TSVKonsolePosKind* kindValue = ALast ? FSVLastPosKind : FSVFirstPosKind;
    if (ASender->CheckAbort({kindValue, FSVAllowedRangeList, ALast && abschnitt ? abschnitt->GetSVLaenge() : nullptr}))
        return;
    double a = 0;
    const TKonsolePosKind kind = kindValue->TypedValue();
    if (kind != TKonsolePosKind::None) {
        Tk40AbstandStutzenList* list = nullptr;
        if (!PrimaryList(abschnitt, list))
            return;
        const int32_t n = list ? list->GetCount() : 0;
        if (n >= 3) {
            const int32_t aussen = ALast ? n - 2 : 0;
            const int32_t innen = ALast ? n - 3 : 1;
            TNLSVDouble* xa = list->GetAbstStutzen(aussen)->GetSVAbsX();
            TNLSVDouble* xi = list->GetAbstStutzen(innen)->GetSVAbsX();
            if (ASender->CheckAbort({xa, xi}))
                return;
            switch (kind) {
            case TKonsolePosKind::First:
                a = xa->TypedValue();
                break;
            case TKonsolePosKind::Mid:
                a = (xa->TypedValue() + xi->TypedValue()) / 2;
                break;
            default:
                a = xi->TypedValue();
                break;
            }
        }
    }
    const TNLRangeList erlaubt = FSVAllowedRangeList->TypedValue();
    if (!erlaubt.IsIncluded(a)) {
        if (erlaubt.GetCount() > 0)
            a = ALast ? erlaubt.GetLast().GetRight() : erlaubt.GetFirst().GetLeft();
        else
            a = ALast && abschnitt ? abschnitt->GetSVLaenge()->TypedValue() : 0.0;
    }
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(a);
    AValid = true;
}

void Tk40VerKonsoleAbschn::ValidateFirstPosKind(TNLSuperValue* ASender, bool& AValid)
{
    StandardFirstPosKind(ASender, AValid, false);
}

void Tk40VerKonsoleAbschn::ValidateLastPosKind(TNLSuperValue* ASender, bool& AValid)
{
    StandardFirstPosKind(ASender, AValid, true);
}

void Tk40VerKonsoleAbschn::ValidateFirstPos(TNLSuperValue* ASender, bool& AValid) { StandardFirstPos(ASender, AValid, false); }

void Tk40VerKonsoleAbschn::ValidateLastPos(TNLSuperValue* ASender, bool& AValid) { StandardFirstPos(ASender, AValid, true); }

int32_t Tk40VerKonsoleAbschn::SollAnzahl(double ALaenge, double AAbstandErster, double AAbstandWeitere)
{
    // Without a positive further spacing the count could never end: it stays 2.
    if (AAbstandWeitere <= 0)
        return 2;
    double r = ALaenge - AAbstandErster;
    int32_t anzahl = 2;
    while (r > 0) {
        r -= AAbstandWeitere;
        ++anzahl;
    }
    return anzahl;
}

void Tk40VerKonsoleAbschn::ValidateSollAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    TVerteilerDef* def = nullptr;
    if (AbortVerteilerDef(ASender, def))
        return;
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    if (ASender->CheckAbort(abschnitt ? abschnitt->GetSVLaenge() : nullptr))
        return;
    const double laenge = abschnitt ? abschnitt->GetSVLaenge()->TypedValue() : 0.0;
    FSVSollAnzahl->SetTypedValue(def ? SollAnzahl(laenge, def->KonsolenAbstandErster(), def->KonsolenAbstandWeitere()) : 2);
    AValid = true;
}

void Tk40VerKonsoleAbschn::ValidateAllowedRangeList(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40VerKonsoleAbschn::ValidatePossiblePos(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40VerKonsoleAbschn::ValidateAufteilung(TNLSuperValue*, bool& AValid) { AValid = true; }

std::vector<double> Tk40VerKonsoleAbschn::Aufteilung(const std::vector<double>& APossible, int32_t ASollAnzahl)
{
    std::vector<double> q;
    if (APossible.empty() || int32_t(APossible.size()) < ASollAnzahl)
        return q;
    const auto [minIt, maxIt] = std::minmax_element(APossible.begin(), APossible.end());
    const double first = *minIt;
    const double last = *maxIt;
    q.push_back(first);
    for (int32_t k = 1; k <= ASollAnzahl - 2; ++k) {
        const double soll = first + (last - first) / (ASollAnzahl - 1) * k;
        double best = APossible.front();
        for (double p : APossible) {
            const double d = std::fabs(p - soll);
            const double db = std::fabs(best - soll);
            if (d < db || (d == db && p < best))
                best = p;
        }
        q.push_back(best);
    }
    q.push_back(last);
    return q;
}

void Tk40VerKonsoleAbschn::ValidateIstAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVAufteilung}))
        return;
    SVIstAnzahl()->SetTypedValue(FSVAufteilung->TypedValue().GetCount());
    AValid = true;
}

void Tk40VerKonsoleAbschn::ValidatePos3DArray(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVAufteilung))
        return;
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    Ik40AbschnKammerList* kammern = nullptr;
    if (abschnitt && !abschnitt->ValidGetAbschnKammerListIntf(kammern))
        return;
    const int32_t anzahl = abschnitt && abschnitt->GetSVAbschnKammerList() ? abschnitt->GetSVAbschnKammerList()->Count() : 0;
    TNLPoint3dArray punkte;
    const TNLPosList aufteilung = FSVAufteilung->TypedValue();
    for (double x : aufteilung.Positions()) {
        double z = 0;
        for (int32_t i = anzahl - 1; kammern && i >= 0; --i) {
            Ik40AbschnKammer* kammer = kammern->GetAbschnKammerIntf(i);
            if (!kammer)
                continue;
            if (ASender->CheckAbort({kammer->GetSVLowX(), kammer->GetSVHighX(), kammer->GetSVLowZ()}))
                return;
            if (kammer->GetSVLowX()->TypedValue() <= x && x <= kammer->GetSVHighX()->TypedValue()) {
                z = kammer->GetSVLowZ()->TypedValue();
                break;
            }
        }
        punkte.Add(TNLPoint3D(x, 0, z));
    }
    FSVPos3DArray->SetTypedValue(punkte);
    AValid = true;
}

void Tk40VerKonsoleAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    const TNLPoint3dArray punkte = FSVPos3DArray->TypedValue();
    auto* product = FindParentIntfOrNil<Ik40Product>();
    Ik40KonsoleGrp* grp = product ? product->GetKonsoleGrpIntf() : nullptr;
    if (punkte.Length() < 2 || !grp)
        return;
    const Tk40GraphicParts& teile = AGraphicData.Parts;
    const int32_t level = teile.Contains(Tk40GraphicPart::StuKette) || teile.Contains(Tk40GraphicPart::StuSteigend) ? 2 : 1;
    const auto masz = [](TNLMeasure* m) {
        m->SetExtraDist(0, TNLScaleUnit::suMillimeter);
        m->SetSpace(0.5, TNLScaleUnit::suMillimeter);
    };
    double p = 0;
    for (const TNLPoint3D& punkt : punkte) {
        const double x = punkt.X;
        Tk40GraphicData2D konsole = AGraphicData.NewLayer(this);
        Tk40GraphicData2D messung = AGraphicData.NewLayer(this);
        grp->MakeGraphic2D(konsole);
        if (konsole.Konsole)
            konsole.Konsole->SetDeep(0);
        const double y = AGraphicData.Sight == TNLSight::Front ? punkt.Z : 0.0;
        if (AGraphicData.Sight == TNLSight::Above && teile.Contains(Tk40GraphicPart::HiddenLines) && konsole.Konsole) {
            // The console seen through the chamber: dashed and unfilled, below its depth.
            TNLGraphicGroup* kopie = konsole.Konsole->Clone();
            kopie->ChangeDeep(product->GetSVKammerHoehe()->TypedValue(), -1);
            kopie->IterateGroup([](TNLGraphicGroup* g) {
                g->SetPenID(5);
                g->SetBrushID(1);
            });
            konsole.Konsole->Add(kopie);
        }
        MoveLayer(konsole, x, y);
        if (AGraphicData.Measure && messung.Measure) {
            messung.Measure->SetTag(2);
            if (teile.Contains(Tk40GraphicPart::KonKette))
                masz(messung.Measure->AddMeasure(x, 0, p, 0, level));
            if (teile.Contains(Tk40GraphicPart::KonSteigend))
                masz(messung.Measure->AddDescendingMeasure(x, 0, 0, 0, level));
            p = x;
        }
    }
    if (AGraphicData.Measure && teile.Contains(Tk40GraphicPart::KonKette)) {
        Ik40VerAbschnitt* abschnitt = Abschnitt();
        const double laenge = abschnitt ? abschnitt->GetSVLaenge()->TypedValue() : 0.0;
        masz(AGraphicData.Measure->AddMeasure(laenge, 0, p, 0, level));
    }
}

void Tk40VerKonsoleAbschn::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    auto* grp = dynamic_cast<Ik40VerKonsoleGrp*>(product ? product->GetKonsoleGrpIntf() : nullptr);
    if (!grp)
        return;
    const TNLPoint3dArray punkte = FSVPos3DArray->TypedValue();
    AGraphicData.BeginAssembly(QStringLiteral("Konsole"));
    for (int32_t i = 0; i < punkte.Length(); ++i) {
        AGraphicData.BeginAssembly(Format(u"Konsole %d", {i + 1}));
        grp->MakeGraphic3D(AGraphicData);
        TOCC_Assembly* assembly = AGraphicData.CurAssembly();
        assembly->SetPosX(punkte[i].X);
        assembly->SetPosY(punkte[i].Y);
        assembly->SetPosZ(punkte[i].Z);
        AGraphicData.EndAssembly(false);
    }
    AGraphicData.EndAssembly(false);
}

// -- Tk40StandardVerKonsoleAbschn

void Tk40StandardVerKonsoleAbschn::ValidateAllowedRangeList(TNLSuperValue* ASender, bool& AValid)
{
    Ik40VerKonsoleGrp* grp = KonsoleGrp();
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    if (!grp || !abschnitt) {
        // Outside a distributor's section no console may stand anywhere.
        SVAllowedRangeList()->SetTypedValue(TNLRangeList());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({grp->GetSVAufnahmeBreite(), grp->GetSVSicherheitsabstand()}))
        return;
    const double b = grp->GetSVAufnahmeBreite()->TypedValue();
    const double w = 2 * grp->GetSVSicherheitsabstand()->TypedValue() + b;
    TNLRangeList verboten;
    verboten.BeginUpdate();
    bool gestoppt = false;
    // The keep-out range of an underside nozzle is as wide as its largest diameter, so the
    // walk waits for that very value.
    StutzenWalk walk{[&](Ik40Stutzen* s, bool& abort) {
        if (ASender->CheckAbort(s->GetSVVerteilerSeite())) {
            gestoppt = abort = true;
            return;
        }
        if (s->GetSVVerteilerSeite()->TypedValue() != TNLSide::Under)
            return;
        if (ASender->CheckAbort({s->GetSVAbsLoc(), s->GetSVMaxDurchm()})) {
            gestoppt = abort = true;
            return;
        }
        verboten.Add(TNLRange{s->GetSVAbsLoc()->TypedValue().X, s->GetSVMaxDurchm()->TypedValue() + w});
    }};
    abschnitt->IterateStutzenIntf(Tk40StutzenIntfMethod(&walk, &StutzenWalk::Call));
    verboten.EndUpdate();
    if (gestoppt)
        return;
    Ik40AbschnKammer* kammer = nullptr;
    Ik40AbschnKammerEnde* links = nullptr;
    Ik40AbschnKammerEnde* rechts = nullptr;
    if (!abschnitt->ValidGetLastAbschnKammerIntf(kammer) || !kammer ||
        !kammer->ValidGetAbschnKammerEndeIntf(TNLSide::Left, links) ||
        !kammer->ValidGetAbschnKammerEndeIntf(TNLSide::Right, rechts))
        return;
    if (ASender->CheckAbort({abschnitt->GetSVLaenge(), links ? links->GetSVKammerOffset() : nullptr,
                             rechts ? rechts->GetSVKammerOffset() : nullptr}))
        return;
    const double l = abschnitt->GetSVLaenge()->TypedValue();
    const double offsetLinks = links ? links->GetSVKammerOffset()->TypedValue() : 0.0;
    const double offsetRechts = rechts ? rechts->GetSVKammerOffset()->TypedValue() : 0.0;
    TNLRangeList erlaubt(TNLRange::Create(b / 2 - offsetLinks, l + offsetRechts - b / 2));
    erlaubt.Subtract(verboten);
    SVAllowedRangeList()->SetTypedValue(erlaubt);
    AValid = true;
}

void Tk40StandardVerKonsoleAbschn::ValidatePossiblePos(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({SVFirstPos(), SVLastPos(), SVAllowedRangeList()}))
        return;
    const double first = SVFirstPos()->TypedValue();
    const double last = SVLastPos()->TypedValue();
    const TNLRangeList erlaubt = SVAllowedRangeList()->TypedValue();
    TNLPosList liste;
    liste.BeginUpdate();
    liste.Add(first);
    const auto kandidat = [&](double x) {
        if (erlaubt.IsIncluded(x) && x > first + kPosToleranz && x < last - kPosToleranz)
            liste.Add(x);
    };
    bool gestoppt = false;
    StutzenWalk walk{[&](Ik40Stutzen* s, bool& abort) {
        if (ASender->CheckAbort(s->GetSVVerteilerSeite())) {
            gestoppt = abort = true;
            return;
        }
        if (s->GetSVVerteilerSeite()->TypedValue() != TNLSide::Above)
            return;
        auto* abst = dynamic_cast<Ik40CustomAbstStutzen*>(s);
        TNLSVDouble* ist = abst ? abst->GetSVIstAbstand() : nullptr;
        if (ASender->CheckAbort({s->GetSVAbsLoc(), ist})) {
            gestoppt = abort = true;
            return;
        }
        const double x = s->GetSVAbsLoc()->TypedValue().X;
        auto* node = dynamic_cast<TNLCustomNode*>(s);
        if (ist && node && node->Index() > 0)
            kandidat(x - ist->TypedValue() / 2);
        kandidat(x);
    }};
    if (Ik40VerAbschnitt* abschnitt = Abschnitt())
        abschnitt->IterateAbstandStutzenIntf(Tk40StutzenIntfMethod(&walk, &StutzenWalk::Call));
    if (gestoppt)
        return;
    liste.Add(last);
    liste.EndUpdate();
    SVPossiblePos()->SetTypedValue(liste);
    AValid = true;
}

void Tk40StandardVerKonsoleAbschn::ValidateAufteilung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(AValid, {SVPossiblePos(), SVSollAnzahl()}))
        return;
    SVAufteilung()->SetTypedValue(TNLPosList(Aufteilung(SVPossiblePos()->TypedValue().Positions(), SVSollAnzahl()->TypedValue())));
    AValid = true;
}

// -- Tk40FixAbstVerKonsoleAbschn

bool Tk40FixAbstVerKonsoleAbschn::AbortGespiegelt(TNLSuperValue* ASender, bool& AGespiegelt) const
{
    Ik40Verteiler* verteiler = Verteiler();
    TSVLunoxTyp* lunox = verteiler ? verteiler->GetSVLunoxTyp() : nullptr;
    if (ASender->CheckAbort(lunox))
        return true;
    AGespiegelt = lunox && lunox->TypedValue() == TLunoxTyp::ctSURechts;
    return false;
}

void Tk40FixAbstVerKonsoleAbschn::ValidateFirstPosKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    TVerteilerDef* def = nullptr;
    bool gespiegelt = false;
    if (AbortVerteilerDef(ASender, def) || AbortGespiegelt(ASender, gespiegelt))
        return;
    SVFirstPosKind()->SetTypedValue(!def ? TKonsolePosKind::None
                                         : gespiegelt ? def->KonsoleLastPosKind() : def->KonsoleFirstPosKind());
    AValid = true;
}

void Tk40FixAbstVerKonsoleAbschn::ValidateLastPosKind(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    TVerteilerDef* def = nullptr;
    bool gespiegelt = false;
    if (AbortVerteilerDef(ASender, def) || AbortGespiegelt(ASender, gespiegelt))
        return;
    SVLastPosKind()->SetTypedValue(!def ? TKonsolePosKind::None
                                        : gespiegelt ? def->KonsoleFirstPosKind() : def->KonsoleLastPosKind());
    AValid = true;
}

void Tk40FixAbstVerKonsoleAbschn::ValidateFirstPos(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVFirstPosKind()))
        return;
    if (SVFirstPosKind()->TypedValue() != TKonsolePosKind::None) {
        StandardFirstPos(ASender, AValid, false);
        return;
    }
    TVerteilerDef* def = nullptr;
    bool gespiegelt = false;
    if (AbortVerteilerDef(ASender, def) || AbortGespiegelt(ASender, gespiegelt))
        return;
    SVFirstPos()->SetTypedValue(!def ? 0.0 : gespiegelt ? def->KonsoleLastPos() : def->KonsoleFirstPos());
    AValid = true;
}

void Tk40FixAbstVerKonsoleAbschn::ValidateLastPos(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVLastPosKind()))
        return;
    if (SVLastPosKind()->TypedValue() != TKonsolePosKind::None) {
        StandardFirstPos(ASender, AValid, true);
        return;
    }
    TVerteilerDef* def = nullptr;
    bool gespiegelt = false;
    if (AbortVerteilerDef(ASender, def) || AbortGespiegelt(ASender, gespiegelt))
        return;
    Ik40VerAbschnitt* abschnitt = Abschnitt();
    if (ASender->CheckAbort(abschnitt ? abschnitt->GetSVLaenge() : nullptr))
        return;
    const double laenge = abschnitt ? abschnitt->GetSVLaenge()->TypedValue() : 0.0;
    SVLastPos()->SetTypedValue(!def ? laenge : laenge - (gespiegelt ? def->KonsoleFirstPos() : def->KonsoleLastPos()));
    AValid = true;
}

// -- Tk40VierkantHYSKonsoleAbschn

void Tk40VierkantHYSKonsoleAbschn::ValidateIstAnzahl(TNLSuperValue*, bool& AValid)
{
    SVIstAnzahl()->SetTypedValue(4);
    AValid = true;
}

namespace {
/// The console group of the separator above; none without separator or group.
Ik40KonsoleGrp* HYSKonsoleGrp(const TNLCustomNode* ANode)
{
    auto* product = ANode->FindParentIntfOrNil<Ik40HYS>() ? ANode->FindParentIntfOrNil<Ik40Product>() : nullptr;
    return product ? product->GetKonsoleGrpIntf() : nullptr;
}
} // namespace

void Tk40VierkantHYSKonsoleAbschn::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    if (!AGraphicData.Konsole || !AGraphicData.Parts.Contains(Tk40GraphicPart::KonAufnahme))
        return;
    if (Ik40KonsoleGrp* grp = HYSKonsoleGrp(this))
        grp->MakeGraphic2D(AGraphicData);
}

void Tk40VierkantHYSKonsoleAbschn::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    AGraphicData.BeginAssembly(QStringLiteral("Konsole"));
    try {
        if (Ik40KonsoleGrp* grp = HYSKonsoleGrp(this))
            grp->MakeGraphic3D(AGraphicData);
    } catch (...) {
        AGraphicData.EndAssembly(false);
        throw;
    }
    AGraphicData.EndAssembly(false);
}

NL_REGISTER_CLASS(Tk40KonsoleAbschn, "K40.Konsole.Abschnitt")
{
    using C = Tk40KonsoleAbschn;
    c.Field(u"FSVIstAnzahl", &C::FSVIstAnzahl).IO();
    c.Property(u"SVIstAnzahl", &C::SVIstAnzahl);
}

NL_REGISTER_CLASS(Tk40VerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler")
{
    using C = Tk40VerKonsoleAbschn;
    c.Field(u"FSVFirstPosKind", &C::FSVFirstPosKind).IO();
    c.Field(u"FSVLastPosKind", &C::FSVLastPosKind).IO();
    c.Field(u"FSVFirstPos", &C::FSVFirstPos).IO();
    c.Field(u"FSVLastPos", &C::FSVLastPos).IO();
    c.Field(u"FSVSollAnzahl", &C::FSVSollAnzahl).IO();
    c.Field(u"FSVAllowedRangeList", &C::FSVAllowedRangeList).IO();
    c.Field(u"FSVPossiblePos", &C::FSVPossiblePos).IO();
    c.Field(u"FSVAufteilung", &C::FSVAufteilung).IO();
    c.Field(u"FSVPos3DArray", &C::FSVPos3DArray).IO();
    const auto kind = [](auto&& p, const char16_t* category, int32_t sort, const char16_t* first, const char16_t* mid,
                         const char16_t* second) {
        p.template Attr<CategoryAttribute>(category, sort)
            .template Attr<CaptionAttribute>(u"Art", u"")
            .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::First), first, u"")
            .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Mid), mid, u"")
            .template Attr<EnumCaptionAttribute>(int32_t(TKonsolePosKind::Second), second, u"");
    };
    kind(c.Property(u"SVFirstPosKind", &C::SVFirstPosKind), u"Erste Position", 110, u"Unter erstem Stutzen",
         u"Zwischen erstem und zweitem Stutzen", u"Unter zweitem Stutzen");
    kind(c.Property(u"SVLastPosKind", &C::SVLastPosKind), u"Letzte Position", 120, u"Unter letztem Stutzen",
         u"Zwischen letztem und vorletztem Stutzen", u"Unter vorletztem Stutzen");
    c.Property(u"SVFirstPos", &C::SVFirstPos)
        .Attr<CategoryAttribute>(u"Erste Position", 110)
        .Attr<CaptionAttribute>(u"Maß", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVLastPos", &C::SVLastPos)
        .Attr<CategoryAttribute>(u"Letzte Position", 120)
        .Attr<CaptionAttribute>(u"Maß", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"SVSollAnzahl", &C::SVSollAnzahl);
    c.Property(u"SVAllowedRangeList", &C::SVAllowedRangeList);
    c.Property(u"SVPossiblePos", &C::SVPossiblePos);
    c.Property(u"SVAufteilung", &C::SVAufteilung);
    c.Property(u"SVPos3DArray", &C::SVPos3DArray);
}

NL_REGISTER_CLASS(Tk40StandardVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40LiegendVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40FixAbstVerKonsoleAbschn, "K40.Konsole.Abschnitt.Verteiler") {}
NL_REGISTER_CLASS(Tk40HYSKonsoleAbschn, "K40.Konsole.Abschnitt.HYS") {}
NL_REGISTER_CLASS(Tk40VierkantHYSKonsoleAbschn, "K40.Konsole.Abschnitt.HYS") {}

void RegisterTypesOfTk40KonsoleAbschn()
{
    TypeOf<Tk40KonsoleAbschn>();
    TypeOf<Tk40VerKonsoleAbschn>();
    TypeOf<Tk40StandardVerKonsoleAbschn>();
    TypeOf<Tk40LiegendVerKonsoleAbschn>();
    TypeOf<Tk40FixAbstVerKonsoleAbschn>();
    TypeOf<Tk40HYSKonsoleAbschn>();
    TypeOf<Tk40VierkantHYSKonsoleAbschn>();
    TypeOf<TSVKonsoleAbschn>();
}

} // namespace k40
