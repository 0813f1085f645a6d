/*
 * Searches genetically for the joints that divide the stretch from PosA to PosB into pieces no
 * longer than MaxIsoLaenge. Execute prepares with Reset, then repeats Run with one more piece each
 * time until Finish has accepted a division or four runs are over. The individuals hold no
 * settings of their own: they read the ends, the position count, the rating functions and the
 * allowed ranges from the population, which must be their parent. The fitness is a sum of
 * penalties; validity is a separate flag, and that flag alone decides whether a division becomes
 * the answer.
 */
#include "k40/isolierung/Tk40IsoGeneticMF.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/math/NLib5Func.h"
#include "nlib/math/NLib5GeneticRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

NL_INSTANTIATE_POPULATION(k40::Tk40MFIsoIndividual)

using namespace nlib;

namespace k40 {

namespace {
// Whole millimetres, halves to the even neighbour.
int32_t MFIsoRound(double value) { return int32_t(Round(value)); }
} // namespace

// --- individual ------------------------------------------------------------------------------

Tk40MFIsoPopulation& Tk40MFIsoIndividual::Population() const
{
    // The individual depends on this parent for its settings, so one that hangs elsewhere, or
    // nowhere, ends in the exception instead of working with defaults.
    auto* population = dynamic_cast<Tk40MFIsoPopulation*>(Parent());
    if (!population)
        throw EAssertionFailed(QStringLiteral("FindParent=nil"));
    return *population;
}

int32_t& Tk40MFIsoIndividual::At(int32_t index)
{
    if (index < 0 || index >= PosCount())
        RaiseListIndexError(index);
    return m_pos[size_t(index)];
}

void Tk40MFIsoIndividual::SetPosCount(int32_t count)
{
    // A negative count empties the list. An empty list never asks for the population, so it also
    // works without a parent.
    m_pos.resize(size_t(std::max(count, 0)), 0);
    if (!m_pos.empty()) {
        const Tk40MFIsoPopulation& population = Population();
        // The last entry is written before the first, so that a list of one position ends up
        // holding PosA.
        m_pos.back() = population.PosB();
        m_pos.front() = population.PosA();
    }
}

// The cast only shares the bounds check of At; nothing is written through it.
int32_t Tk40MFIsoIndividual::Pos(int32_t AIndex) const { return const_cast<Tk40MFIsoIndividual*>(this)->At(AIndex); }

void Tk40MFIsoIndividual::SetPos(int32_t AIndex, int32_t value) { At(AIndex) = value; }

// The individual at list index 0 is the even division; the others step by 85 … 109 % of the
// even step (with the defaults).
void Tk40MFIsoIndividual::InitGenes()
{
    Tk40MFIsoPopulation& population = Population();
    const int32_t n = population.PositionCount();
    m_pos.clear();
    SetPosCount(n);
    // Fewer than two positions have no piece between them, and the division by n - 1 below needs
    // at least one.
    if (n < 2)
        return;
    // With 0 to 2500 and three pieces the step is 833: the even division is 0, 833, 1666, 2500,
    // and the last piece takes up the rounding with 834.
    const int32_t step = MFIsoRound(double(population.PosB() - population.PosA()) / double(n - 1));
    const bool even = Index() == 0;
    INLRandomSource& random = RandomSource();
    int32_t x = population.PosA();
    for (int32_t i = 1; i <= n - 2; ++i) {
        if (even)
            x += step;
        else {
            // InitOffsetMax itself is not reached. Step 833 at 90 % gives 749.7, so the joint
            // moves on by 750. With many pieces the steps can add up past PosB; CalcFitness then
            // marks the division invalid because its last piece is not positive.
            const int64_t percent = population.InitOffsetMin() + random.Random(population.InitOffsetMax() - population.InitOffsetMin());
            x += MFIsoRound(double(int64_t(step) * percent) / 100.0);
        }
        m_pos[size_t(i)] = x;
    }
    m_pos[size_t(n - 1)] = population.PosB();
}

int32_t Tk40MFIsoIndividual::CalcFitness()
{
    const Tk40MFIsoPopulation& population = Population();
    const TNLFunction& collision = *population.RatingFunctCollision();
    const TNLFunction& upperMax = *population.RatingFunctUpperMax();
    const TNLRangeList& allowed = population.AllowedRanges();
    const int32_t maxLaenge = population.MaxIsoLaenge();
    const int32_t n = PosCount();
    m_score = {};
    m_isValid = true;
    // The piece lengths once, not once per pair; the collision penalty is the same for every joint.
    std::array<int32_t, 64> kurz;
    std::vector<int32_t> lang;
    int32_t* laengen = kurz.data();
    // Entry 0 stays unused, so up to 63 pieces fit in the fixed array; only longer divisions need
    // the heap.
    if (n > int32_t(kurz.size())) {
        lang.resize(size_t(n));
        laengen = lang.data();
    }
    for (int32_t i = 1; i < n; ++i)
        laengen[i] = m_pos[size_t(i)] - m_pos[size_t(i - 1)];
    std::optional<int32_t> kollision;
    int32_t allDiff = 0;
    // Index i stands both for the joint i and for the piece that ends there. Starting j at i + 1
    // compares each pair of pieces once.
    for (int32_t i = 1; i < n; ++i) {
        const int32_t length = laengen[i];
        for (int32_t j = i + 1; j < n; ++j) {
            // A difference of 1 mm costs nothing, since rounding to whole millimetres makes it
            // unavoidable, as with 833 and 834.
            const int32_t d = std::abs(length - laengen[j]);
            if (d > 1)
                allDiff += population.AllDiffPenalty(d);
        }
        // The last position is PosB, an end and not a joint, so it is not tested against the
        // allowed ranges.
        if (i < n - 1 && !allowed.IsIncluded(m_pos[size_t(i)])) {
            if (!kollision)
                kollision = collision.FxInt(1);
            m_score[size_t(TMFIsoScoreTyp::Collision)] += *kollision;
            m_isValid = false;
        }
        // The penalty grows with the excess alone: a piece of 1010 against a limit of 1000 is
        // rated at 10.
        if (length > maxLaenge) {
            m_score[size_t(TMFIsoScoreTyp::UpperMax)] += upperMax.FxInt(length - maxLaenge);
            m_isValid = false;
        }
        // A piece of no or negative length is no shell: such a division is never the answer.
        if (length <= 0)
            m_isValid = false;
    }
    m_score[size_t(TMFIsoScoreTyp::AllDiff)] = allDiff;
    return m_score[0] + m_score[1] + m_score[2];
}

// Takes each inner joint from one parent or the other by an even draw. Both parents must be of
// this class and hold at least n - 1 positions, otherwise Pos raises. Mixed joints need not
// ascend: 900 from one parent may be followed by 850 from the other, which CalcFitness finds as a
// negative piece.
void Tk40MFIsoIndividual::Crossover(TNLIndividual* AParent1, TNLIndividual* AParent2)
{
    const int32_t n = Population().PositionCount();
    auto* p1 = static_cast<Tk40MFIsoIndividual*>(AParent1);
    auto* p2 = static_cast<Tk40MFIsoIndividual*>(AParent2);
    SetPosCount(n);
    INLRandomSource& random = RandomSource();
    for (int32_t i = 1; i <= n - 2; ++i)
        m_pos[size_t(i)] = random.Random(2) == 0 ? p1->Pos(i) : p2->Pos(i);
    if (n >= 1)
        m_pos[size_t(n - 1)] = Population().PosB();
}

void Tk40MFIsoIndividual::Mutate()
{
    Tk40MFIsoPopulation& population = Population();
    const int32_t n = PosCount();
    if (n < 2)
        return;
    // OffsetCountChange is a percentage of the pieces: ten pieces at 20 % give two shifts, three
    // pieces give 0.6 and so one. At least one shift takes place.
    const int32_t m = std::max(1, MFIsoRound(double(n - 1) / 100.0 * population.OffsetCountChange()));
    INLRandomSource& random = RandomSource();
    const int32_t posA = population.PosA();
    const int32_t posB = population.PosB();
    for (int32_t k = 0; k < m; ++k) {
        // Both draws fall on inner joints, 1 to n - 2. The whole block from a to b moves by the
        // same offset, so the pieces inside it keep their length, unless clamping stops a joint,
        // and only those at its borders change.
        int32_t a = random.Random(n - 2) + 1;
        int32_t b = random.Random(n - 2) + 1;
        if (a > b)
            std::swap(a, b);
        const int32_t offset = population.GetRandomOffset();
        // std::clamp requires its lower bound first, hence the min and max of the two ends.
        for (int32_t p = a; p <= b; ++p)
            m_pos[size_t(p)] = std::clamp(m_pos[size_t(p)] + offset, std::min(posA, posB), std::max(posA, posB));
    }
    // A shifted block can pass its neighbours, so the ascending order has to be restored before
    // the ends are pinned again.
    std::sort(m_pos.begin(), m_pos.end());
    m_pos.front() = posA;
    m_pos.back() = posB;
}

// --- population ------------------------------------------------------------------------------

Tk40MFIsoPopulation::Tk40MFIsoPopulation(TNLCustomNode* parent) : TNLPopulation<Tk40MFIsoIndividual>(parent)
{
    SetMaxGeneration(200);
    SetPopulationCount(100);
    SetSurviveRate(0.25);
    // CalcFitness dereferences all three functions without a test, so no slot may be empty when a
    // search starts.
    m_rating[size_t(TMFIsoScoreTyp::AllDiff)] = std::make_unique<TNLSquareRootFunc>(5, 0, 0);
    m_rating[size_t(TMFIsoScoreTyp::Collision)] = std::make_unique<TNLConstFunc>(250.0);
    m_rating[size_t(TMFIsoScoreTyp::UpperMax)] = std::make_unique<TNLLinearFunc>(100, 0);
}

// Defined here because destroying the owned functions needs the complete TNLFunction, which the
// header only declares.
Tk40MFIsoPopulation::~Tk40MFIsoPopulation() = default;

// Setting the function already held must not reset the slot, as that would free the object still
// in use. The cached penalties go in either case; until the next Reset sizes the cache again, each
// difference is rated anew.
void Tk40MFIsoPopulation::SetRatingFunct(TMFIsoScoreTyp typ, TNLFunction* function)
{
    std::unique_ptr<TNLFunction>& slot = m_rating[size_t(typ)];
    if (slot.get() != function)
        slot.reset(function);
    m_allDiffPenalty.clear();
}

// The rating is the search's hottest spot: the same few differences recur in every
// generation, so each is rated once. The cache lives from one Reset to the next.
int32_t Tk40MFIsoPopulation::RateAllDiff(int32_t d) const
{
    // A difference beyond the cache is still rated, only not kept.
    const int32_t penalty = RatingFunctAllDiff()->FxInt(d);
    if (d >= 0 && size_t(d) < m_allDiffPenalty.size())
        m_allDiffPenalty[size_t(d)] = penalty;
    return penalty;
}

int32_t Tk40MFIsoPopulation::GetRandomOffset()
{
    INLRandomSource& random = RandomSource();
    const int32_t r = random.Random(100);
    if (r < m_thresholds[0])
        return random.Random(2) == 0 ? -1 : 1;
    // The draw gives -8 to 9, and moving 0 and below down by one leaves -9 to -1 and 1 to 9: a
    // shift is never 0.
    int32_t s = random.Random(18) - 8;
    if (s <= 0)
        s -= 1;
    // With the default thresholds 50, 75, 80 and 100, r = 77 and s = -3 shift by -30, while r = 90
    // shifts by -300. The last return serves settings that add up to less than 100.
    if (r < m_thresholds[1])
        return s;
    if (r < m_thresholds[2])
        return 10 * s;
    if (r < m_thresholds[3])
        return 100 * s;
    return s;
}

void Tk40MFIsoPopulation::Reset()
{
    TNLPopulation<Tk40MFIsoIndividual>::Reset();
    m_isValid = false;
    // The shares become running sums here, so a share changed later has no effect before the next
    // Reset.
    m_thresholds[0] = m_offsetRange1Change;
    m_thresholds[1] = m_thresholds[0] + m_offsetRange10Change;
    m_thresholds[2] = m_thresholds[1] + m_offsetRange100Change;
    m_thresholds[3] = m_thresholds[2] + m_offsetRange1000Change;
    // The length also sizes the penalty cache: 2500 mm gives 2 * 2501 = 5002 entries, with a
    // ceiling of 1048576.
    m_stretch = m_posB - m_posA;
    // Pieces stay within the stretch, so their differences stay below twice its length.
    m_allDiffPenalty.assign(size_t(std::clamp<int64_t>(2 * (int64_t(std::abs(int64_t(m_stretch))) + 1), 0, 1 << 20)),
                            std::numeric_limits<int32_t>::min());
    // A single piece needs no search, and the valid flag keeps Execute from running one. Otherwise
    // the count is rounded up: 2500 at 1000 needs three pieces. Solution is not emptied here, so
    // it may be read only when IsValid is true.
    if (m_stretch <= m_maxIsoLaenge) {
        m_minIsoCount = 1;
        m_solution = {m_posA, m_posB};
        m_isValid = true;
    } else if (m_maxIsoLaenge >= 1)
        m_minIsoCount = int32_t((int64_t(m_stretch) + m_maxIsoLaenge - 1) / m_maxIsoLaenge);
    else
        m_minIsoCount = 0;
}

void Tk40MFIsoPopulation::InitPopulation() { TNLPopulation<Tk40MFIsoIndividual>::InitPopulation(); }

void Tk40MFIsoPopulation::Finish()
{
    // Only the first individual of the list is looked at. If it is invalid the flag stays false,
    // and Execute goes on with one more piece. The positions are copied, so the answer does not
    // depend on the individual afterwards.
    if (GetCount() > 0 && GetListItem(0)->IsValid()) {
        m_isValid = true;
        m_solution = GetListItem(0)->Positions();
    }
}

// Counts on across the runs instead of starting over: with 200 generations, Iterate 50 in the
// third run reports 450.
void Tk40MFIsoPopulation::DoProgress() { FireProgress(m_isoCountOffset * MaxGeneration() + Iterate()); }

// Runs only when a division is possible at all: with no shell length (MinIsoCount 0) a run
// would divide by zero pieces.
void Tk40MFIsoPopulation::Execute()
{
    m_isoCountOffset = 0;
    Reset();
    while (!m_isValid && m_minIsoCount >= 1 && m_isoCountOffset < 4) {
        Run();
        ++m_isoCountOffset;
    }
    // The loop also counts up after the successful run; stepping back makes the offset name the
    // last run made, or -1 when there was none.
    --m_isoCountOffset;
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_ENUM(TMFIsoScoreTyp, "K40.IsoGenetic.MF")
{
    // Another kind would also need room in the score and rating arrays, a default function and a
    // place in the sum of CalcFitness.
    e.Names({u"AllDiff", u"Collision", u"UpperMax"});
}

NL_REGISTER_CLASS(Tk40MFIsoIndividual, "K40.IsoGenetic.MF")
{
    using C = Tk40MFIsoIndividual;
    c.Property(u"PosCount", &C::PosCount, &C::SetPosCount);
}

namespace {
using MFIsoProp = MemberBuilder<PropertyInfo>;

MFIsoProp MFIsoEdit(MFIsoProp p, int32_t sort, const char16_t* category)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(category, 0);
}
} // namespace

NL_REGISTER_CLASS(Tk40MFIsoPopulation, "K40.IsoGenetic.MF")
{
    using C = Tk40MFIsoPopulation;
    MFIsoEdit(c.Property(u"PosA", &C::PosA, &C::SetPosA), 10, u"Data");
    MFIsoEdit(c.Property(u"PosB", &C::PosB, &C::SetPosB), 11, u"Data");
    MFIsoEdit(c.Property(u"MaxIsoLaenge", &C::MaxIsoLaenge, &C::SetMaxIsoLaenge), 12, u"Data");
    MFIsoEdit(c.Property(u"AllowedRanges", &C::GetAllowedRanges, &C::SetAllowedRanges), 13, u"Data");
    MFIsoEdit(c.Property(u"MinIsoCount", &C::MinIsoCount), 14, u"Data").Attr<ReadOnlyAttribute>();
    // A value set here lasts only until Execute, which starts counting from 0.
    MFIsoEdit(c.Property(u"IsoCountOffset", &C::IsoCountOffset, &C::SetIsoCountOffset), 15, u"Data");
    // The functions are owned here; the grid edits their parameters, not which one is set.
    MFIsoEdit(c.Property(u"RatingFunctAllDiff", &C::RatingFunctAllDiff), 20, u"Rating");
    MFIsoEdit(c.Property(u"RatingFunctCollision", &C::RatingFunctCollision), 21, u"Rating");
    MFIsoEdit(c.Property(u"RatingFunctUpperMax", &C::RatingFunctUpperMax), 22, u"Rating");
    MFIsoEdit(c.Property(u"InitOffsetMin", &C::InitOffsetMin, &C::SetInitOffsetMin), 30, u"Init");
    MFIsoEdit(c.Property(u"InitOffsetMax", &C::InitOffsetMax, &C::SetInitOffsetMax), 31, u"Init");
    MFIsoEdit(c.Property(u"PosCountChange", &C::PosCountChange, &C::SetPosCountChange), 40, u"Mutation");
    MFIsoEdit(c.Property(u"OffsetCountChange", &C::OffsetCountChange, &C::SetOffsetCountChange), 41, u"Mutation");
    MFIsoEdit(c.Property(u"OffsetRange1Change", &C::OffsetRange1Change, &C::SetOffsetRange1Change), 42, u"Mutation");
    MFIsoEdit(c.Property(u"OffsetRange10Change", &C::OffsetRange10Change, &C::SetOffsetRange10Change), 43, u"Mutation");
    MFIsoEdit(c.Property(u"OffsetRange100Change", &C::OffsetRange100Change, &C::SetOffsetRange100Change), 44, u"Mutation");
    MFIsoEdit(c.Property(u"OffsetRange1000Change", &C::OffsetRange1000Change, &C::SetOffsetRange1000Change), 45,
              u"Mutation");
}

void RegisterTypesOfTk40IsoGeneticMF()
{
    TypeOf<TMFIsoScoreTyp>();
    TypeOf<Tk40MFIsoIndividual>();
    TypeOf<Tk40MFIsoPopulation>();
}

} // namespace k40
