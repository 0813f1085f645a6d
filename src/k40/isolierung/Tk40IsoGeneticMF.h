#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/NLib5Genetic.h"
#include "nlib/math/TNLRangeList.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace nlib {
class TNLFunction;
}

namespace k40 {

/// The three penalty kinds of a division into mineral-fibre shells.
enum class TMFIsoScoreTyp : uint8_t { AllDiff, Collision, UpperMax };
NL_DECLARE_TYPE(TMFIsoScoreTyp)

class Tk40MFIsoPopulation;

/// One division of the insulated stretch: the joint positions in whole millimetres, ascending,
/// the first at the population's PosA, the last at its PosB. Its parent is the population.
class Tk40MFIsoIndividual : public nlib::TNLIndividual {
    NL_OBJECT(Tk40MFIsoIndividual, nlib::TNLIndividual)
public:
    explicit Tk40MFIsoIndividual(nlib::TNLCustomNode* parent = nullptr) : nlib::TNLIndividual(parent) {}

    int32_t PosCount() const { return int32_t(m_pos.size()); }
    /// Resizes (new entries 0); then, for at least one entry, the last becomes PosB and the
    /// first PosA.
    void SetPosCount(int32_t count);
    /// EListError outside 0 .. PosCount - 1.
    int32_t Pos(int32_t AIndex) const;
    void SetPos(int32_t AIndex, int32_t value);
    const std::vector<int32_t>& Positions() const { return m_pos; }
    /// The penalty sums of the last fitness calculation.
    int32_t Score(TMFIsoScoreTyp typ) const { return m_score[size_t(typ)]; }

    void InitGenes() override;
    int32_t CalcFitness() override;
    void Crossover(nlib::TNLIndividual* AParent1, nlib::TNLIndividual* AParent2) override;
    void Mutate() override;
    /// The last fitness calculation found every inner joint allowed, no piece too long and
    /// every piece of positive length.
    bool GetIsValid() const override { return m_isValid; }

private:
    Tk40MFIsoPopulation& Population() const;
    int32_t& At(int32_t index);

    std::vector<int32_t> m_pos;
    std::array<int32_t, 3> m_score{};
    bool m_isValid = false;
};

/// The search for the joints of mineral-fibre shells over one stretch: no piece longer than
/// MaxIsoLaenge, every inner joint in AllowedRanges, the pieces as equal as possible. Up to four
/// runs, with MinIsoCount and up to three extra pieces; Execute leaves the answer in IsValid and
/// Solution.
class Tk40MFIsoPopulation : public nlib::TNLPopulation<Tk40MFIsoIndividual> {
    NL_OBJECT(Tk40MFIsoPopulation, nlib::TNLPopulation<Tk40MFIsoIndividual>)
public:
    explicit Tk40MFIsoPopulation(nlib::TNLCustomNode* parent = nullptr);
    ~Tk40MFIsoPopulation() override;

    int32_t PosA() const { return m_posA; }
    void SetPosA(int32_t v) { m_posA = v; }
    int32_t PosB() const { return m_posB; }
    void SetPosB(int32_t v) { m_posB = v; }
    int32_t MaxIsoLaenge() const { return m_maxIsoLaenge; }
    void SetMaxIsoLaenge(int32_t v) { m_maxIsoLaenge = v; }
    const nlib::TNLRangeList& AllowedRanges() const { return m_allowedRanges; }
    nlib::TNLRangeList GetAllowedRanges() const { return m_allowedRanges; }
    void SetAllowedRanges(const nlib::TNLRangeList& ranges) { m_allowedRanges = ranges; }
    int32_t MinIsoCount() const { return m_minIsoCount; }
    int32_t IsoCountOffset() const { return m_isoCountOffset; }
    void SetIsoCountOffset(int32_t v) { m_isoCountOffset = v; }
    /// Positions of an individual in the current run: MinIsoCount + IsoCountOffset + 1.
    int32_t PositionCount() const { return m_minIsoCount + m_isoCountOffset + 1; }

    nlib::TNLFunction* GetRatingFunct(TMFIsoScoreTyp typ) const { return m_rating[size_t(typ)].get(); }
    /// The population owns the function and frees the one it replaces.
    void SetRatingFunct(TMFIsoScoreTyp typ, nlib::TNLFunction* function);
    nlib::TNLFunction* RatingFunctAllDiff() const { return GetRatingFunct(TMFIsoScoreTyp::AllDiff); }
    nlib::TNLFunction* RatingFunctCollision() const { return GetRatingFunct(TMFIsoScoreTyp::Collision); }
    nlib::TNLFunction* RatingFunctUpperMax() const { return GetRatingFunct(TMFIsoScoreTyp::UpperMax); }

    int32_t InitOffsetMin() const { return m_initOffsetMin; }
    void SetInitOffsetMin(int32_t v) { m_initOffsetMin = v; }
    int32_t InitOffsetMax() const { return m_initOffsetMax; }
    void SetInitOffsetMax(int32_t v) { m_initOffsetMax = v; }
    int32_t PosCountChange() const { return m_posCountChange; }
    void SetPosCountChange(int32_t v) { m_posCountChange = v; }
    int32_t OffsetCountChange() const { return m_offsetCountChange; }
    void SetOffsetCountChange(int32_t v) { m_offsetCountChange = v; }
    int32_t OffsetRange1Change() const { return m_offsetRange1Change; }
    void SetOffsetRange1Change(int32_t v) { m_offsetRange1Change = v; }
    int32_t OffsetRange10Change() const { return m_offsetRange10Change; }
    void SetOffsetRange10Change(int32_t v) { m_offsetRange10Change = v; }
    int32_t OffsetRange100Change() const { return m_offsetRange100Change; }
    void SetOffsetRange100Change(int32_t v) { m_offsetRange100Change = v; }
    int32_t OffsetRange1000Change() const { return m_offsetRange1000Change; }
    void SetOffsetRange1000Change(int32_t v) { m_offsetRange1000Change = v; }

    const std::vector<int32_t>& Solution() const { return m_solution; }
    bool IsValid() const { return m_isValid; }

    /// One random shift of joints in whole millimetres: ±1, ±1…9, ±10…90 or ±100…900 with the
    /// likelihoods of the OffsetRange settings (as thresholds taken at the last Reset).
    int32_t GetRandomOffset();
    /// RatingFunctAllDiff at d, rounded; each value is computed once per search.
    int32_t AllDiffPenalty(int32_t d) const
    {
        // Inline: the fitness of every individual asks for it once per pair of pieces.
        if (size_t(d) < m_allDiffPenalty.size())
            if (const int32_t penalty = m_allDiffPenalty[size_t(d)]; penalty != kUnratedPenalty)
                return penalty;
        return RateAllDiff(d);
    }

    /// The setup of a search: the engine's reset, the thresholds of the shifts, MinIsoCount,
    /// and the answer at once when one piece covers the stretch.
    void Reset() override;
    void InitPopulation() override;
    void Finish() override;
    void DoProgress() override;
    void Execute() override;

private:
    int32_t m_posA = 0;
    int32_t m_posB = 0;
    int32_t m_maxIsoLaenge = 0;
    nlib::TNLRangeList m_allowedRanges;
    int32_t m_minIsoCount = 0;
    int32_t m_isoCountOffset = 0;
    std::array<std::unique_ptr<nlib::TNLFunction>, 3> m_rating;
    int32_t m_initOffsetMin = 85;
    int32_t m_initOffsetMax = 110;
    int32_t m_posCountChange = 10;
    int32_t m_offsetCountChange = 20;
    int32_t m_offsetRange1Change = 50;
    int32_t m_offsetRange10Change = 25;
    int32_t m_offsetRange100Change = 5;
    int32_t m_offsetRange1000Change = 20;
    std::array<int32_t, 4> m_thresholds{};
    int32_t m_stretch = 0;
    std::vector<int32_t> m_solution;
    bool m_isValid = false;
    /// Rates d and keeps the rating when d is within the cache.
    int32_t RateAllDiff(int32_t d) const;
    static constexpr int32_t kUnratedPenalty = std::numeric_limits<int32_t>::min();
    /// The length-difference penalties met so far in this search, by difference.
    mutable std::vector<int32_t> m_allDiffPenalty;
};

void RegisterTypesOfTk40IsoGeneticMF();

} // namespace k40
