#pragma once

// The module the model's benchmarks plan in: it keeps its links in an owner that reads the
// demo database's objects and answers its first child as its product. Included by one file of
// a benchmark program, which also starts the layers through StartUpK40Bench.

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/TDB40SuperValues.h"

NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::bench {

class TK40BenchModul : public Tk40Modul {
    NL_OBJECT(TK40BenchModul, Tk40Modul)
public:
    explicit TK40BenchModul(nlib::TNLCustomNode* parent = nullptr) : Tk40Modul(parent), m_owner(new nlib::TNLOwner)
    {
        SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
    }
    ~TK40BenchModul() override
    {
        FreeAusgabeGrp();
        DeleteAll();
        delete m_owner;
    }
    nlib::TNLCustomNode* GetOwner() const override { return m_owner; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }
    void SetTDB(nlib::TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }
    int32_t GetCount() const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetItem(AIndex); }
    bool GetIsItemValid(int32_t) const override { return true; }
    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<nlib::TNLCustomNode>(); }
    Ik40Product* GetProductIntf() const override { return GetCount() > 0 ? dynamic_cast<Ik40Product*>(GetItem(0)) : nullptr; }

private:
    nlib::TNLOwner* m_owner;
};

/// Starts the layers up to the model once per program and registers the benchmark module.
inline void StartUpK40Bench()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = [] {
        nlib::StartUpLibraries(units);
        nlib::TypeRegistry::BeginRegistration(u"K40Bench");
        nlib::TypeOf<TK40BenchModul>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

NL_REGISTER_CLASS(TK40BenchModul, "K40Bench") {}

} // namespace k40::bench
