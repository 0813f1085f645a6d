/*
 * Passes one drawing request on through nested objects: each object gets its own layer from
 * NewLayer, draws into that layer's sub-groups, and Transform or DeleteEmpty then reach whichever
 * groups are present.
 */
#include "tdb40/types/Tk40GraphicData2D.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLMatrix33.h"

using namespace nlib;

namespace tdb40 {

namespace {
TNLGraphicGroup* SubGroup(TNLGraphicGroup* group, TObject* data)
{
    if (!group)
        return nullptr;
    TNLGraphicGroup* sub = group->AddGroup();
    sub->SetData(data);
    return sub;
}
} // namespace

void Tk40GraphicData2D::Clear() { *this = Tk40GraphicData2D(); }

// Starts from the defaults, so a setting added to the record must be copied here too. MeasureLevel
// is a copy, so raising it in the layer leaves this record's level unchanged. A nil group stays
// nil at each deeper layer.
Tk40GraphicData2D Tk40GraphicData2D::NewLayer(TObject* data) const
{
    Tk40GraphicData2D r;
    r.Sight = Sight;
    r.Abschnitt = Abschnitt;
    r.CurAbschn = CurAbschn;
    r.MeasureLevel = MeasureLevel;
    r.Parts = Parts;
    r.Armatur = SubGroup(Armatur, data);
    r.Isolierung = SubGroup(Isolierung, data);
    r.Kammer = SubGroup(Kammer, data);
    r.Konsole = SubGroup(Konsole, data);
    r.Measure = SubGroup(Measure, nullptr);
    r.Selection = SubGroup(Selection, nullptr);
    r.Stutzen = SubGroup(Stutzen, data);
    return r;
}

void Tk40GraphicData2D::Transform(const TNLMatrix33& matrix) const
{
    for (TNLGraphicGroup* g : {Armatur, Isolierung, Kammer, Konsole, Measure, Selection, Stutzen}) {
        if (g)
            g->Transform(matrix);
    }
}

void Tk40GraphicData2D::DeleteEmpty() const
{
    for (TNLGraphicGroup* g : {Armatur, Isolierung, Kammer, Konsole, Measure, Selection, Stutzen}) {
        if (g)
            g->DeleteEmpty();
    }
}

} // namespace tdb40
