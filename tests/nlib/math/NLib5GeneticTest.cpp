/*
 * Runs the population search on a toy problem whose outcome can be worked out by hand. A toy
 * individual reads its start gene and the failing generation from its parent population, returns
 * the gene as fitness and merges two parents into one number, so a child's gene tells which draws
 * made it. Some tests call the steps themselves, InitPopulation before Breed before
 * MutateChildren; others run Execute and look at the progress log and the Finish count. A replaced
 * random source makes the breeding repeatable.
 */
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "TestSupport.h"

#include "nlib/math/NLib5Genetic.h"
#include "nlib/math/NLib5GeneticRtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Exception.h"

#include <stdexcept>
#include <vector>

using namespace nlib;

namespace geneticsample {

class TToyPopulation;

/// One integer gene that is its own fitness: the search has found the best when the gene is 0.
class TToyIndividual : public TNLIndividual {
    NL_OBJECT(TToyIndividual, TNLIndividual)
public:
    explicit TToyIndividual(TNLCustomNode* parent = nullptr) : TNLIndividual(parent) {}

    void InitGenes() override;
    int32_t CalcFitness() override;
    // Both parents must be toy individuals, as the casts are unchecked. Parents 11 and 13 give 11
    // * 100 + 13 = 1113; the two genes can be read back only while the second is below 100.
    void Crossover(TNLIndividual* AParent1, TNLIndividual* AParent2) override
    {
        // The gene names both parents: 100 × first + second.
        Gene = static_cast<TToyIndividual*>(AParent1)->Gene * 100 + static_cast<TToyIndividual*>(AParent2)->Gene;
    }
    // Leaves the gene alone, so a test can see who was mutated and still read the individual's
    // origin.
    void Mutate() override { Mutated = true; }

    int32_t Gene = 0;
    bool Mutated = false;
};

class TToyPopulation : public TNLPopulation<TToyIndividual> {
    NL_OBJECT(TToyPopulation, TNLPopulation<TToyIndividual>)
public:
    explicit TToyPopulation(TNLCustomNode* parent = nullptr) : TNLPopulation<TToyIndividual>(parent) {}

    void Finish() override { ++FinishCount; }

    /// The initial genes: FirstGene, FirstGene + 1, ... in list order.
    int32_t FirstGene = 1;
    /// CalcFitness raises in this generation (never when negative).
    int32_t RaiseInGeneration = -1;
    int32_t FinishCount = 0;
};

// The parent must be a TToyPopulation, which the cast does not check. With FirstGene 10 the
// individual at index 2 gets 12.
void TToyIndividual::InitGenes() { Gene = static_cast<TToyPopulation*>(Parent())->FirstGene + Index(); }

int32_t TToyIndividual::CalcFitness()
{
    auto* population = static_cast<TToyPopulation*>(Parent());
    // Iterate counts from 0, so the default of -1 does not match, and a set value raises at the
    // first evaluation in that generation.
    if (population->Iterate() == population->RaiseInGeneration)
        throw std::runtime_error("fitness failed");
    return Gene;
}

} // namespace geneticsample

NL_INSTANTIATE_POPULATION(geneticsample::TToyIndividual)
NL_REGISTER_CLASS(geneticsample::TToyIndividual, "GeneticSample") {}
NL_REGISTER_CLASS(geneticsample::TToyPopulation, "GeneticSample") {}

namespace geneticsample {
void RegisterGeneticSamples() { kp7test::RegisterSamplePhase<TToyPopulation>(u"GeneticSample"); }
} // namespace geneticsample

namespace nlib5genetictest {

namespace {

using geneticsample::TToyIndividual;
using geneticsample::TToyPopulation;
using Genes = std::vector<int32_t>;

Genes GenesOf(const TToyPopulation& p)
{
    Genes genes;
    for (int32_t i = 0; i < p.GetCount(); ++i)
        genes.push_back(p.GetListItem(i)->Gene);
    return genes;
}

struct ProgressLog {
    void OnProgress(TObject* sender, int32_t index)
    {
        Senders.push_back(sender);
        Indices.push_back(index);
    }
    std::vector<TObject*> Senders;
    std::vector<int32_t> Indices;
};

TEST(NLib5Genetic, TheDefaultsKeepHalfTheIndividualsAndAnIndividualStartsNotEvaluated)
{
    TToyPopulation p;
    EXPECT_EQ(p.MaxGeneration(), 100);
    EXPECT_EQ(p.PopulationCount(), 100);
    EXPECT_EQ(p.SurviveRate(), 0.5);
    EXPECT_EQ(p.SurviveCount(), 50);
    // 0.245 of 100 is 24.5, which goes to the even 24 where rounding up would give 25.
    p.SetSurviveRate(0.245);
    EXPECT_EQ(p.SurviveCount(), 24);
    p.SetPopulationCount(5);
    p.SetSurviveRate(0.5);
    EXPECT_EQ(p.SurviveCount(), 2) << "2.5 rounds to the even neighbour";

    TToyIndividual individual;
    EXPECT_EQ(individual.Fitness(), TNLIndividual::kNotEvaluated);
    EXPECT_FALSE(individual.IsValid());
    // Only the marker itself means not evaluated; the value right below it is an ordinary fitness.
    individual.SetFitness(TNLIndividual::kNotEvaluated - 1);
    EXPECT_TRUE(individual.IsValid());
}

// Parents are drawn first from the best i, then from all; the k best old individuals stay,
// followed by the children in the order they were made.
TEST(NLib5Genetic, BreedDrawsTheParentsInOrderAndKeepsTheBestOld)
{
    TToyPopulation p;
    p.SetPopulationCount(4);
    p.FirstGene = 10;
    // InitGenes of the toy draws nothing, so Bounds holds the draws of Breed alone.
    kp7test::ScriptedRandom random({1, 3, 2, 0});
    p.Reset();
    p.InitPopulation();
    ASSERT_EQ(GenesOf(p), (Genes{10, 11, 12, 13}));
    p.Breed();
    // Half of 4 survive, so the children fill places 2 and 3. The first takes draws below 2 and 4,
    // here 1 and 3, which pick genes 11 and 13 and give 1113. The second takes draws below 3 and
    // 4, here 2 and 0, and gives 1210. Its draw of 2 still finds the old gene 12 and not the child
    // just made, so children must not replace old individuals while breeding goes on.
    EXPECT_EQ(random.Bounds(), (std::vector<int32_t>{2, 4, 3, 4}));
    EXPECT_EQ(GenesOf(p), (Genes{10, 11, 1113, 1210}));
    p.MutateChildren();
    std::vector<bool> mutated;
    for (int32_t i = 0; i < p.GetCount(); ++i)
        mutated.push_back(p.GetListItem(i)->Mutated);
    EXPECT_EQ(mutated, (std::vector<bool>{false, false, true, true})) << "the survivors are not mutated";
}

TEST(NLib5Genetic, NothingIsBredWhenEveryIndividualSurvives)
{
    TToyPopulation p;
    p.SetPopulationCount(3);
    // 1.2 of 3 individuals is 3.6, more than there are, so no place is left for a child. The empty
    // script turns any draw into a failure.
    p.SetSurviveRate(1.2);
    kp7test::ScriptedRandom random({});
    p.InitPopulation();
    p.Breed();
    p.MutateChildren();
    EXPECT_EQ(GenesOf(p), (Genes{1, 2, 3}));
    EXPECT_TRUE(random.Bounds().empty());
}

TEST(NLib5Genetic, SortingPutsTheSmallestPenaltyFirstAndAnUnevaluatedOneLast)
{
    TToyPopulation p;
    p.SetPopulationCount(4);
    p.InitPopulation();
    const int32_t fitness[] = {7, TNLIndividual::kNotEvaluated, -3, 2};
    for (int32_t i = 0; i < 4; ++i)
        p.GetListItem(i)->SetFitness(fitness[i]);
    p.SortByFitness();
    std::vector<int32_t> sorted;
    for (int32_t i = 0; i < 4; ++i)
        sorted.push_back(p.GetListItem(i)->Fitness());
    EXPECT_EQ(sorted, (std::vector<int32_t>{-3, 2, 7, TNLIndividual::kNotEvaluated}));
}

TEST(NLib5Genetic, AnInitialPerfectIndividualStillBreedsOneGeneration)
{
    TToyPopulation p;
    p.FirstGene = 0;
    ProgressLog log;
    p.SetProgress(TNLGeneticProgressEvent(&log, &ProgressLog::OnProgress));
    const kp7test::FixedSeed seed(7);
    // Gene 0 is perfect from the start, yet the stop comes only after generation 1, which is why
    // progress reports both 0 and 1.
    p.Execute();
    EXPECT_EQ(p.Iterate(), 1);
    EXPECT_EQ(p.BestFitness(), 0);
    EXPECT_EQ(p.GetListItem(0)->Gene, 0) << "the best survivor keeps its gene";
    EXPECT_EQ(p.GetCount(), 100);
    EXPECT_EQ(log.Indices, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(log.Senders, (std::vector<TObject*>(2, &p)));
    EXPECT_EQ(p.FinishCount, 1);
}

TEST(NLib5Genetic, ASearchThatFindsNoPerfectIndividualStopsBeforeMaxGeneration)
{
    TToyPopulation p;
    p.SetMaxGeneration(200);
    p.SetPopulationCount(10);
    ProgressLog log;
    p.SetProgress(TNLGeneticProgressEvent(&log, &ProgressLog::OnProgress));
    const kp7test::FixedSeed seed(11);
    p.Execute();
    // Generations count from 0, so a maximum of 200 ends at 199 after 200 progress calls.
    EXPECT_EQ(p.Iterate(), 199);
    ASSERT_EQ(log.Indices.size(), 200u);
    EXPECT_EQ(log.Indices.front(), 0);
    EXPECT_EQ(log.Indices.back(), 199);
    EXPECT_EQ(p.BestFitness(), 1);
    EXPECT_EQ(p.FinishCount, 1);
}

TEST(NLib5Genetic, FinishRunsWhenAnExceptionLeavesTheSearch)
{
    // 0 raises while the initial population is evaluated, 2 after breeding has begun. Finish must
    // run once either way, and Iterate must still name the failing generation.
    for (const int32_t generation : {0, 2}) {
        SCOPED_TRACE(generation);
        TToyPopulation p;
        p.SetPopulationCount(6);
        p.RaiseInGeneration = generation;
        const kp7test::FixedSeed seed(3);
        EXPECT_THROW(p.Execute(), std::runtime_error);
        EXPECT_EQ(p.FinishCount, 1);
        EXPECT_EQ(p.Iterate(), generation);
    }
}

} // namespace

} // namespace nlib5genetictest
