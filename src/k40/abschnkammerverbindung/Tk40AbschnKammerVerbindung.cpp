/*
 * Keeps one row of connection points per pair of neighbouring chambers and turns these rows into
 * drawing, 3-D model and material output. Validation sets the number of rows from the distributor
 * type and the chamber count. The output methods then walk the rows by index, fetch the connection
 * part with the same index from the distributor above, and combine the points of the one with the
 * shape of the other. The value class at the end decides whether a request for a connection kind
 * keeps, restores or replaces the object held.
 */
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"

#include "k40/intf/Ik40KammerVerbindung.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/positionlist/Tk40KammerVerbindungPositionList.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <memory>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40AbschnKammerVerbindung)

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnKammerVerbindung::Tk40AbschnKammerVerbindung(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // The number of rows is derived: the validation bound here adds and deletes them, so a row
    // added elsewhere lasts only until the next validation.
    FSVKammerVerbList =
        new Tk40SVKammerVerbList(this, TNLValidateEvent(this, &Tk40AbschnKammerVerbindung::ValidateKammerVerbList));
}

TNLCustomNode* Tk40AbschnKammerVerbindung::GetItem(int32_t AIndex) const
{
    // GetCount reports one child, so index 0 is the list itself and other indexes give null.
    return AIndex == 0 ? FSVKammerVerbList->List() : nullptr;
}

int32_t Tk40AbschnKammerVerbindung::PositionListCount() const { return FSVKammerVerbList->Count(); }

Tk40KammerVerbindungPositionList* Tk40AbschnKammerVerbindung::PositionList(int32_t AIndex) const
{
    return FSVKammerVerbList->Items(AIndex);
}

void Tk40AbschnKammerVerbindung::ValidateKammerVerbList(TNLSuperValue* ASender, bool& AValid)
{
    // The distributor may be absent and then counts as having no connected chambers; the product
    // is required and is used without a test.
    Ik40Verteiler* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    Ik40Product* product = FindParentIntf<Ik40Product>();
    TSVVerteilerTyp* typ = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
    // An abort leaves before the count is touched, so the existing rows stay as they are.
    if (ASender->CheckAbort(AValid, {typ, product->GetSVKammerList()}))
        return;
    const bool verbunden =
        typ && (typ->TypedValue() == TVerteilerTyp::vtTypQ || typ->TypedValue() == TVerteilerTyp::vtRundrohrQ);
    // Chambers in a line have one gap fewer than their number: 4 chambers give 3 rows, 1 gives
    // none, and 0 would give -1, which max lifts to 0. Other distributor types get 0, so the
    // second loop removes all rows.
    const int32_t n = verbunden ? std::max(product->GetSVKammerList()->Count() - 1, 0) : 0;
    // Growing and shrinking at the end keeps the index of the remaining rows, and the index is
    // what ties a row to its connection part. Going from 3 rows to 2 deletes index 2 and leaves 0
    // and 1 alone.
    while (FSVKammerVerbList->Count() < n)
        FSVKammerVerbList->Add();
    while (FSVKammerVerbList->Count() > n)
        FSVKammerVerbList->Delete(FSVKammerVerbList->Count() - 1);
    AValid = true;
}

Ik40KammerVerbindung* Tk40AbschnKammerVerbindung::KammerVerbindung(int32_t AIndex) const
{
    // The index goes to the distributor unchanged, so row i and the distributor's part i must mean
    // the same pair. Callers have to test the result for null.
    Ik40Verteiler* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    Ik40KammerVerbindung* verbindung = nullptr;
    if (!verteiler || !verteiler->ValidGetKammerVerbindungIntf(AIndex, verbindung))
        return nullptr;
    return verbindung;
}

void Tk40AbschnKammerVerbindung::AddGraphic2D(TNLSight ASight, TNLGraphicGroup& AKammerGroup)
{
    if (ASight != TNLSight::Above && ASight != TNLSight::Front)
        return;
    for (int32_t i = 0; i < PositionListCount(); ++i) {
        Ik40KammerVerbindung* verbindung = KammerVerbindung(i);
        if (!verbindung)
            continue;
        Tk40KammerVerbindungPositionList* liste = PositionList(i);
        // Seen from above, the height has no direction in the drawing, so y stays 0.
        const double y = ASight == TNLSight::Front ? liste->SVPosZ()->TypedValue() : 0.0;
        const TNLPosList punkte = liste->SVPositionList()->TypedValue();
        // Each point needs a graphic of its own, because Move shifts the object and the group
        // takes it over through release. A null graphic is skipped.
        for (double x : punkte.Positions())
            if (std::unique_ptr<TNLGraphicGroup> g{verbindung->CreateGraphic2D(ASight)}) {
                g->Move(x, y);
                AKammerGroup.Add(g.release());
            }
    }
}

void Tk40AbschnKammerVerbindung::MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData)
{
    if (AGraphicData.Kammer)
        AddGraphic2D(AGraphicData.Sight, *AGraphicData.Kammer);
}

void Tk40AbschnKammerVerbindung::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    AGraphicData.BeginAssembly(QStringLiteral("KammerVerbindung"));
    // The guard is set up right after BeginAssembly, so an exception in the nested work still
    // closes the open levels, the innermost first.
    ScopeExit schliessen([&] { AGraphicData.EndAssembly(false); });
    for (int32_t i = 0; i < PositionListCount(); ++i) {
        Ik40KammerVerbindung* verbindung = KammerVerbindung(i);
        // This test comes before BeginAssembly, so a pair without a part leaves no empty assembly
        // behind.
        if (!verbindung)
            continue;
        Tk40KammerVerbindungPositionList* liste = PositionList(i);
        AGraphicData.BeginAssembly(FSVKammerVerbList->GetName());
        ScopeExit listeSchliessen([&] { AGraphicData.EndAssembly(false); });
        const TNLPosList punkte = liste->SVPositionList()->TypedValue();
        for (int32_t j = 0; j < punkte.GetCount(); ++j) {
            AGraphicData.BeginAssembly(Format(u"Pos. %d", {j + 1}));
            ScopeExit posSchliessen([&] { AGraphicData.EndAssembly(false); });
            // The offset is set on the assembly just opened, not on the part, so the part builds
            // itself in the same local coordinates at each point.
            TOCC_Assembly* pos = AGraphicData.CurAssembly();
            pos->SetPosX(punkte[j]);
            pos->SetPosZ(liste->SVPosZ()->TypedValue());
            verbindung->CreateGraphic3D(pos);
            posSchliessen.Run();
        }
        listeSchliessen.Run();
    }
    schliessen.Run();
}

void Tk40AbschnKammerVerbindung::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    for (int32_t i = 0; i < PositionListCount(); ++i)
        if (Ik40KammerVerbindung* verbindung = KammerVerbindung(i))
            verbindung->FillArtikelData(AArtikelHandler, PositionList(i)->SVPositionList()->TypedValue().GetCount());
}

void Tk40SVAbschnKammerVerbindung::SetObjectClass(const TypeInfo* objectClass)
{
    // The requested class is already the one in preparation: returning here keeps that object
    // together with the values set in it.
    if (IsPrepare() && objectClass == GetPrepareObjectClass())
        return;
    // Reached only when the class in preparation differs from the requested one. With Vierkant
    // committed, Rundrohr in preparation and Vierkant requested, the prepare value is initialised
    // again and its node prepared, instead of a new object being made.
    if (IsPrepare() && objectClass == GetCurrentObjectClass()) {
        InChange([&] {
            InitPrepareValue();
            if (Tk40AbschnKammerVerbindung* verbindung = TypedPrepareObject())
                SuperValueHandler().PrepareNode(verbindung, true);
        });
        return;
    }
    TNLObjectSuperValueT<Tk40AbschnKammerVerbindung>::SetObjectClass(objectClass);
}

NL_REGISTER_CLASS(Tk40AbschnKammerVerbindung, "K40.AbschnKammerVerbindung")
{
    using C = Tk40AbschnKammerVerbindung;
    c.Field(u"FSVKammerVerbList", &C::FSVKammerVerbList).IO();
    c.Property(u"SVKammerVerbList", &C::GetSVKammerVerbList);
}

NL_REGISTER_CLASS(Tk40AbschnKammerVerbindungVierkant, "K40.AbschnKammerVerbindung.Vierkant") {}
NL_REGISTER_CLASS(Tk40AbschnKammerVerbindungRundrohr, "K40.AbschnKammerVerbindung.Rundrohr") {}
NL_REGISTER_CLASS(Tk40SVAbschnKammerVerbindung, "K40.AbschnKammerVerbindung") {}

void RegisterTypesOfTk40AbschnKammerVerbindung()
{
    TypeOf<Tk40AbschnKammerVerbindung>();
    TypeOf<Tk40AbschnKammerVerbindungVierkant>();
    TypeOf<Tk40AbschnKammerVerbindungRundrohr>();
    TypeOf<Tk40SVAbschnKammerVerbindung>();
}

} // namespace k40
