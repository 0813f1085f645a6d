/*
 * Looks up a section's chambers and their ends by index and side, and passes 2-D and 3-D drawing
 * on to the items in list order.
 */
#include "k40/abschnkammer/Tk40AbschnKammerList.h"

#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/occ/Tk40GraphicData3D.h"

using namespace nlib;

namespace k40 {

QString Tk40AbschnKammerList::GetName() { return QStringLiteral("AbschnittKammerList"); }

const TypeInfo* Tk40AbschnKammerList::DefaultChildClass() const { return &TypeOf<Tk40AbschnKammer>(); }

bool Tk40AbschnKammerList::ValidGetAbschnKammerEnde(int32_t AIndex, TNLSide ASide, Tk40AbschnKammerEnde*& AEnde) const
{
    AEnde = nullptr;
    // -1 stands for "no chamber", which is a valid answer: the result is true and AEnde stays
    // null, so a caller has to test both.
    if (AIndex == -1)
        return true;
    // With 3 items, the indexes 3 and -2 both end here with false.
    if (AIndex < 0 || AIndex >= GetCount())
        return false;
    return GetListItem(AIndex)->ValidGetAbschnKammerEnde(ASide, AEnde);
}

bool Tk40AbschnKammerList::ValidGetAbschnKammerEndeIntf(int32_t AIndex, TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const
{
    // A reference to an interface pointer cannot bind to a pointer of the concrete class, so the
    // typed lookup fills a local and the assignment converts it; null stays null.
    Tk40AbschnKammerEnde* ende = nullptr;
    const bool ok = ValidGetAbschnKammerEnde(AIndex, ASide, ende);
    AEnde = ende;
    return ok;
}

Ik40AbschnKammer* Tk40AbschnKammerList::GetAbschnKammerIntf(int32_t AIndex) const
{
    return AIndex >= 0 && AIndex < GetCount() ? GetListItem(AIndex) : nullptr;
}

void Tk40AbschnKammerList::MakeGraphic2D(const tdb40::Tk40GraphicData2D& AData)
{
    for (int32_t i = 0; i < GetCount(); ++i)
        GetListItem(i)->MakeGraphic2D(AData);
}

void Tk40AbschnKammerList::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    AData.BeginAssembly(QStringLiteral("Kammerliste"));
    try {
        for (int32_t i = 0; i < GetCount(); ++i)
            GetListItem(i)->MakeGraphic3D(AData);
    } catch (...) {
        // Closes the assembly before the exception travels on, so that BeginAssembly and
        // EndAssembly stay paired for the caller's enclosing assembly.
        AData.EndAssembly(false);
        throw;
    }
    AData.EndAssembly(false);
}

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40AbschnKammer)

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerList, "K40.AbschnKammerList") {}

void RegisterTypesOfTk40AbschnKammerList() { TypeOf<Tk40AbschnKammerList>(); }

} // namespace k40
