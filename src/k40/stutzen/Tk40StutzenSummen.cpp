/*
 * Adds up nozzles into totals per nozzle type. ValidAddStutzenData reads one nozzle, and
 * AddStutzenSummenData merges a whole other set of totals; both pass through AddData and
 * AddArmatur, which keep the lists sorted and merge equal entries. Nothing remembers which nozzles
 * were counted, so adding the same one twice counts it twice, and a recount has to begin with
 * Clear. The getters read the stored results without computing totals again.
 */
#include "k40/stutzen/Tk40StutzenSummen.h"

#include "k40/stutzensegment/Tk40ArmaturSegment.h"

#include "k40/stutzen/Tk40AutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

using namespace nlib;

namespace k40 {

namespace {

// Start value of the minimum: a dimension below it replaces it. GetMinDimension returns this
// number for a type that has had no dimension yet.
constexpr int32_t kSummenNoMin = 999999;

// Keeps the index inside the arrays: a type beyond stOvalflansch, the last one with a slot of its
// own, is counted in that last slot.
size_t SummenSlot(tdb40::TStutzenTyp typ) { return std::min<size_t>(size_t(typ), Tk40StutzenSummen::kTypCount - 1); }

/// The pressure in bar that joins a flange's key.
int32_t SummenBar(tdb40::TNenndruckTyp pn)
{
    switch (pn) {
    case tdb40::TNenndruckTyp::pnNone:
        return 0;
    case tdb40::TNenndruckTyp::pn06:
        return 6;
    case tdb40::TNenndruckTyp::pn10:
        return 10;
    case tdb40::TNenndruckTyp::pn16:
        return 16;
    case tdb40::TNenndruckTyp::pn25:
        return 25;
    // This case and any value outside the enumeration end at the 40 below.
    case tdb40::TNenndruckTyp::pn40:
        break;
    }
    return 40;
}

bool SummenIsFlansch(tdb40::TStutzenTyp typ) { return typ == tdb40::TStutzenTyp::stFlansch || typ == tdb40::TStutzenTyp::stLosflansch; }

} // namespace

Tk40StutzenSummen::Tk40StutzenSummen(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // A record starts with Dim 0, which no positive dimension could undercut, so the minimum needs
    // its own start value. For the maximum, 0 is already right.
    for (auto& rec : FMinDimension)
        rec.Dim = kSummenNoMin;
}

int32_t Tk40StutzenSummen::GetStutzenDataCount(tdb40::TStutzenTyp AStutzenTyp) const
{
    return int32_t(FStutzenData[SummenSlot(AStutzenTyp)].size());
}

// An index outside the list makes at() throw std::out_of_range; a negative one turns into a huge
// size_t and is caught the same way. The caller gets a copy, which later additions do not touch.
TStutzenDataRec Tk40StutzenSummen::GetStutzenData(tdb40::TStutzenTyp AStutzenTyp, int32_t AIndex) const
{
    return FStutzenData[SummenSlot(AStutzenTyp)].at(size_t(AIndex));
}

int32_t Tk40StutzenSummen::GetMinDimension(tdb40::TStutzenTyp AStutzenTyp) const { return FMinDimension[SummenSlot(AStutzenTyp)].Dim; }

int32_t Tk40StutzenSummen::GetMaxDimension(tdb40::TStutzenTyp AStutzenTyp) const { return FMaxDimension[SummenSlot(AStutzenTyp)].Dim; }

QString Tk40StutzenSummen::GetMinDimensionText(tdb40::TStutzenTyp AStutzenTyp) const { return FMinDimension[SummenSlot(AStutzenTyp)].Name; }

QString Tk40StutzenSummen::GetMaxDimensionText(tdb40::TStutzenTyp AStutzenTyp) const { return FMaxDimension[SummenSlot(AStutzenTyp)].Name; }

QString Tk40StutzenSummen::GetNenndrueckeText() const
{
    QStringList texts;
    for (auto pn : {tdb40::TNenndruckTyp::pnNone, tdb40::TNenndruckTyp::pn06, tdb40::TNenndruckTyp::pn10, tdb40::TNenndruckTyp::pn16,
                    tdb40::TNenndruckTyp::pn25, tdb40::TNenndruckTyp::pn40})
        if (FNenndruecke.Contains(pn))
            texts << tdb40::NenndruckText(pn);
    // Fewer than two texts need no joining word: one is returned as it is, none gives an empty
    // string.
    if (texts.size() < 2)
        return texts.join(QString());
    // The last text is taken out before the rest is joined, so A, B and C become "A, B und C", and
    // A and B become "A und B".
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QString Tk40StutzenSummen::GetFlanschArmaturenText() const { return FFlanschArmatur.join(QStringLiteral(", ")); }

QString Tk40StutzenSummen::GetGewindeArmaturenText() const { return FGewindeArmatur.join(QStringLiteral(", ")); }

void Tk40StutzenSummen::Clear()
{
    for (auto& data : FStutzenData)
        data.clear();
    for (auto& rec : FMinDimension)
        rec.Dim = kSummenNoMin;
    for (auto& rec : FMaxDimension)
        rec.Dim = 0;
    FNenndruecke = {};
    FFlanschArmatur.clear();
    FGewindeArmatur.clear();
    TNLCustomNode::Clear();
}

void Tk40StutzenSummen::AddData(tdb40::TStutzenTyp AStutzenTyp, int32_t ADim, const QString& AName, int32_t ACount)
{
    TStutzenDataArray& data = FStutzenData[SummenSlot(AStutzenTyp)];
    // Finds the first entry whose key is not smaller, which is also the place to insert. With the
    // keys 50 and 80, a new 65 goes before 80 and a new 100 at the end. On an equal key the count
    // grows and the name stored first stays.
    auto it = std::find_if(data.begin(), data.end(), [&](const TStutzenDataRec& rec) { return rec.Dim >= ADim; });
    if (it != data.end() && it->Dim == ADim) {
        it->Count += ACount;
        return;
    }
    data.insert(it, TStutzenDataRec{ADim, AName, ACount});
}

void Tk40StutzenSummen::AddArmatur(QStringList& list, const QString& name)
{
    auto less = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; };
    // The binary search needs the list sorted by this same comparison, so names must enter through
    // this method. If "abc" is present, "ABC" is dropped and the first spelling stays.
    auto it = std::lower_bound(list.begin(), list.end(), name, less);
    if (it != list.end() && QString::compare(*it, name, Qt::CaseInsensitive) == 0)
        return;
    list.insert(it, name);
}

bool Tk40StutzenSummen::ValidAddStutzenData(Tk40Stutzen* AStutzen)
{
    // Checked first, so that a disabled automatic nozzle returns true even while its other values
    // are invalid.
    if (dynamic_cast<Tk40AutoStutzen*>(AStutzen)) {
        if (!AStutzen->SVEnabled()->IsValid())
            return false;
        if (!AStutzen->SVEnabled()->TypedValue())
            return true;
    }
    // All checks come before the first change, so after a false the caller can try again without
    // counting parts of the nozzle twice.
    if (!AStutzen->SVStutzenTyp()->IsValid() || !AStutzen->SVDimension()->IsValid() || !AStutzen->SVNenndruck()->IsValid()
        || !AStutzen->SVArmaturSegment()->IsValid())
        return false;
    const tdb40::TStutzenTyp typ = AStutzen->SVStutzenTyp()->TypedValue();
    const size_t slot = SummenSlot(typ);
    const tdb40::TNenndruckTyp pn = AStutzen->SVNenndruck()->TypedValue();
    int32_t key = 0;
    QString name;
    // A nozzle without a dimension leaves the extremes alone and is counted under key 0.
    if (tdb40::TCustomDimension* dim = AStutzen->SVDimension()->TypedObject()) {
        const int32_t wert = dim->Wert();
        if (wert < FMinDimension[slot].Dim)
            FMinDimension[slot] = TStutzenDataRec{wert, dim->ShortTitle(), FMinDimension[slot].Count};
        if (wert > FMaxDimension[slot].Dim)
            FMaxDimension[slot] = TStutzenDataRec{wert, dim->ShortTitle(), FMaxDimension[slot].Count};
        name = dim->ShortTitle();
        // DN 50 at 16 bar gives 5016 and at 40 bar 5040, while DN 65 at 6 bar gives 6506. As the
        // pressure stays below 100, flanges sort by dimension first and by pressure second.
        key = SummenIsFlansch(typ) ? wert * 100 + SummenBar(pn) : wert;
    }
    if (SummenIsFlansch(typ) && pn != tdb40::TNenndruckTyp::pnNone) {
        name += QStringLiteral(" / ") + tdb40::NenndruckText(pn);
        FNenndruecke.Include(pn);
    }
    // A valve segment without a chosen valve names nothing: an empty name would put a bare
    // ", " into the tender texts and documents.
    if (Tk40ArmaturSegment* armatur = AStutzen->ArmaturSegment()) {
        const QString text = armatur->ArmaturText();
        if (!text.isEmpty()) {
            // Valves on types other than flanged and threaded are not listed, though the nozzle is
            // still counted below.
            if (SummenIsFlansch(typ))
                AddArmatur(FFlanschArmatur, text);
            else if (typ == tdb40::TStutzenTyp::stGewinde)
                AddArmatur(FGewindeArmatur, text);
        }
    }
    AddData(typ, key, name, 1);
    return true;
}

void Tk40StutzenSummen::AddStutzenSummenData(const Tk40StutzenSummen& ASummen)
{
    for (size_t slot = 0; slot < size_t(kTypCount); ++slot) {
        // The keys already contain the pressure, so 5016 is passed on as it is and meets an equal
        // 5016 here.
        for (const TStutzenDataRec& rec : ASummen.FStutzenData[slot])
            AddData(tdb40::TStutzenTyp(slot), rec.Dim, rec.Name, rec.Count);
        // Totals without any dimension hold 999999 and 0, so they cannot displace an extreme found
        // here.
        if (ASummen.FMinDimension[slot].Dim < FMinDimension[slot].Dim)
            FMinDimension[slot] = ASummen.FMinDimension[slot];
        if (ASummen.FMaxDimension[slot].Dim > FMaxDimension[slot].Dim)
            FMaxDimension[slot] = ASummen.FMaxDimension[slot];
    }
    FNenndruecke = FNenndruecke + ASummen.FNenndruecke;
    for (const QString& name : ASummen.FFlanschArmatur)
        AddArmatur(FFlanschArmatur, name);
    for (const QString& name : ASummen.FGewindeArmatur)
        AddArmatur(FGewindeArmatur, name);
}

} // namespace k40

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40StutzenSummen)

namespace k40 {

NL_REGISTER_CLASS(Tk40StutzenSummen, "K40.StutzenSummen") {}

// Covers the totals class and the value type that wraps it, so one call serves for both.
void RegisterTypesOfTk40StutzenSummen()
{
    TypeOf<Tk40StutzenSummen>();
    TypeOf<TSVStutzenSummen>();
}

} // namespace k40
