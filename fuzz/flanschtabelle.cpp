// A flange table as the value import reads it: lines "name=value", each handed to a welding-neck,
// a loose and a blind flange and to both collars below a database root. Every fault is raised,
// never a crash; afterwards every component answers its titles, volumes, surfaces, diameters at
// heights and its drawing for every side, and the loose flange's filter judges the collars.

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;
using namespace tdb40;

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                                &kNLibGraphicsStartUp, &kNLibOccStartUp, &kTDB40StartUp};
    StartUpLibraries(units, &test::RegisterBauteilSamples);
    return 0;
}

namespace {

template<class F> void Guarded(F&& f)
{
    try {
        f();
    } catch (const Exception&) {
    }
}

void Exercise(TTDBBauteil* b)
{
    (void)b->GetName();
    if (b->ShortName().size() > 1024)
        std::abort();
    (void)b->LichtesVolumen();
    (void)b->MaterialVolumen();
    (void)b->AussenFlaeche();
    for (double h : {-1.0, 0.0, 5.0, 20.0, 1e6})
        (void)b->GetDurchmBeiHoehe(h);
    // A table's bolt count is not bounded; a drawing of millions of holes is large, not wrong.
    if (auto* f = dynamic_cast<TBauCustomFlansch*>(b); f && (f->AnzahlSchrauben() > 64 || f->AnzahlSchrauben() < -64))
        f->SetAnzahlSchrauben(64);
    for (TNLSight side : {TNLSight::None, TNLSight::Above, TNLSight::Under, TNLSight::Front, TNLSight::Behind,
                          TNLSight::Left, TNLSight::Right})
        Guarded([&] { std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(side, 100.0, 10)); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::TBauteilDB db;
    auto* grp = new TBauFlanschGrp(&db.Grp());
    db.Grp().Add(grp);
    TBauLosFlansch* los = grp->LosFlanschGrp()->PN16List()->Add();
    TBauBoerdel* boerdel = grp->LosFlanschGrp()->BoerdelList()->Add();
    TBauGlatterBund* bund = grp->LosFlanschGrp()->GlatterBundList()->Add();
    TTDBBauteil* all[] = {grp->VorschweissFlanschGrp()->PN10List()->Add(), los,
                          grp->BlindFlanschGrp()->PN40List()->Add(), boerdel, bund};

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString name = line.left(eq);
        const QString value = line.mid(eq + 1);
        for (TTDBBauteil* b : all)
            Guarded([&] { b->ValueImport(name, value); });
    }
    los->AnschlussLink()->SetTypedObject(boerdel);
    for (TTDBBauteil* b : all)
        Exercise(b);
    (void)los->RTTI_Filter_AnschlussLink(boerdel);
    (void)los->RTTI_Filter_AnschlussLink(bund);
    (void)los->RTTI_Filter_AnschlussLink(all[0]);
    los->AnschlussLink()->SetTypedObject(bund);
    Exercise(los);
    return 0;
}
