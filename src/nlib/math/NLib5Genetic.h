#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/math/NLib5Random.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLEvent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace nlib {

class TObject;

/// The population that reports, and its progress index.
using TNLGeneticProgressEvent = TNLEvent<void(TObject* ASender, int32_t AIndex)>;

/// One candidate of a genetic search. The problem lives in its four operations; the fitness is
/// an integer penalty, 0 perfect, smaller better.
class TNLIndividual : public TNLCustomNode {
    NL_OBJECT(TNLIndividual, TNLCustomNode)
public:
    /// The fitness of an individual not evaluated yet.
    static constexpr int32_t kNotEvaluated = std::numeric_limits<int32_t>::max();

    explicit TNLIndividual(TNLCustomNode* parent = nullptr) : TNLCustomNode(parent) {}

    int32_t Fitness() const { return m_fitness; }
    void SetFitness(int32_t fitness) { m_fitness = fitness; }
    bool IsValid() const { return GetIsValid(); }
    void Init() { InitGenes(); }

    virtual void InitGenes() = 0;
    virtual int32_t CalcFitness() = 0;
    virtual void Crossover(TNLIndividual* AParent1, TNLIndividual* AParent2) = 0;
    virtual void Mutate() = 0;
    virtual bool GetIsValid() const { return m_fitness < kNotEvaluated; }

private:
    int32_t m_fitness = kNotEvaluated;
};

/// A generic genetic search over individuals of class T, which it owns in its list, sorted
/// best first after every generation. Derived populations set their problem data before
/// Execute and read their result in Finish. Draws come from RandomSource().
///
/// Instances are registered as "NLib5Genetic.TNLPopulation<Unit.T>": include
/// nlib/math/NLib5GeneticRtti.h in one .cpp and write NL_INSTANTIATE_POPULATION(T) there.
template<class T>
class TNLPopulation : public TNLListNode<T> {
    NL_TEMPLATE_OBJECT(TNLPopulation, TNLListNode<T>)
public:
    explicit TNLPopulation(TNLCustomNode* parent = nullptr) : TNLListNode<T>(parent) {}

    int32_t MaxGeneration() const { return m_maxGeneration; }
    void SetMaxGeneration(int32_t v) { m_maxGeneration = v; }
    int32_t PopulationCount() const { return m_populationCount; }
    void SetPopulationCount(int32_t v) { m_populationCount = v; }
    double SurviveRate() const { return m_surviveRate; }
    void SetSurviveRate(double v) { m_surviveRate = v; }
    int32_t BestFitness() const { return m_bestFitness; }
    /// The current generation; 0 for the initial one.
    int32_t Iterate() const { return m_iterate; }
    const TNLGeneticProgressEvent& Progress() const { return m_progress; }
    void SetProgress(const TNLGeneticProgressEvent& event) { m_progress = event; }

    /// How many of the sorted population survive a generation: PopulationCount × SurviveRate,
    /// rounded, halves to even; never below 0.
    int32_t SurviveCount() const { return std::max<int32_t>(0, int32_t(Round(m_populationCount * m_surviveRate))); }

    virtual void Reset() { m_bestFitness = TNLIndividual::kNotEvaluated; }
    virtual void InitPopulation()
    {
        RandomSource().Randomize();
        this->DeleteAll();
        for (int32_t i = 0; i < m_populationCount; ++i)
            this->Add()->Init();
        m_iterate = 0;
        EvaluateAll();
        SortByFitness();
        TakeBestFitness();
        DoProgress();
    }
    virtual void Finish() {}
    virtual void EvaluateAll()
    {
        for (int32_t i = 0; i < this->GetCount(); ++i) {
            T* individual = this->GetListItem(i);
            individual->SetFitness(individual->CalcFitness());
        }
    }
    /// The list's own sort, by the sign of the fitness difference (formed wide: an individual
    /// not evaluated must not overflow it).
    virtual void SortByFitness()
    {
        this->SortList([](TNLCustomNode* a, TNLCustomNode* b) {
            const int64_t d = int64_t(static_cast<T*>(a)->Fitness()) - int64_t(static_cast<T*>(b)->Fitness());
            return d < 0 ? -1 : (d > 0 ? 1 : 0);
        });
    }
    virtual void Breed()
    {
        const int32_t k = SurviveCount();
        if (k >= m_populationCount)
            return;
        INLRandomSource& random = RandomSource();
        for (int32_t i = k; i < m_populationCount; ++i) {
            const int32_t p1 = random.Random(i);
            const int32_t p2 = random.Random(m_populationCount);
            T* child = this->Add();
            child->Crossover(this->GetListItem(p1), this->GetListItem(p2));
        }
        for (int32_t i = k; i < m_populationCount; ++i)
            this->Delete(k);
    }
    virtual void MutateChildren()
    {
        for (int32_t i = SurviveCount(); i < this->GetCount(); ++i)
            this->GetListItem(i)->Mutate();
    }
    virtual void DoProgress() { FireProgress(m_iterate); }
    /// One search from a new initial population; Finish runs however the loop ends.
    virtual void Run()
    {
        try {
            InitPopulation();
            do {
                ++m_iterate;
                Breed();
                MutateChildren();
                EvaluateAll();
                SortByFitness();
                TakeBestFitness();
                DoProgress();
            } while (m_bestFitness != 0 && m_iterate < m_maxGeneration - 1);
        } catch (...) {
            Finish();
            throw;
        }
        Finish();
    }
    virtual void Execute()
    {
        Reset();
        Run();
    }

protected:
    void FireProgress(int32_t index)
    {
        if (m_progress)
            m_progress(this, index);
    }

private:
    void TakeBestFitness()
    {
        if (this->GetCount() > 0)
            m_bestFitness = this->GetListItem(0)->Fitness();
    }

    int32_t m_maxGeneration = 100;
    int32_t m_populationCount = 100;
    double m_surviveRate = 0.5;
    int32_t m_bestFitness = TNLIndividual::kNotEvaluated;
    int32_t m_iterate = 0;
    TNLGeneticProgressEvent m_progress;
};

} // namespace nlib
