/*
 * Keeps the build-up elements standing in one column at a nozzle and turns them into a drawing,
 * from either the stored list or a separate preview list. The stored list lives in a value whose
 * validation depends on the material, while the preview is a plain list that the group owns.
 * During an edit, elements are cloned from the stored list into the preview, changed there and
 * cloned back on takeover, so the column stays as it was until then. Both drawings go through one
 * routine that adds the nozzle header and shifts the result to its column.
 */
#include "k40/aufbau/Tk40AufbauElementGrp.h"

#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/TDB40Types.h"

#include <algorithm>
#include <memory>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40AufbauElementList)

using namespace nlib;
using namespace tdb40;

namespace k40 {

// Goes up two levels, from element to list to group. Preview elements find the group the same way,
// since the preview list is also created with the group as its parent. A list that hangs under
// something else gives null.
Tk40AufbauElementGrp* TK40AufbauElement::Grp() const
{
    TNLCustomNode* list = Parent();
    return list ? dynamic_cast<Tk40AufbauElementGrp*>(list->Parent()) : nullptr;
}

int32_t TK40AufbauElement::GetCol() const
{
    const Tk40AufbauElementGrp* grp = Grp();
    return grp ? grp->GetStutzenIndex() : -1;
}

int32_t TK40AufbauElement::GetAbsCol() const
{
    const Tk40AufbauElementGrp* grp = Grp();
    // The index is tested before the offset is added, because an offset of 4 plus an index of -1
    // would give 3 and pass for a real column.
    if (!grp || grp->GetStutzenIndex() < 0)
        return -1;
    return grp->SVAufbauColOffset()->TypedValue() + grp->GetStutzenIndex();
}

TNLGraphicGroup* Tk40AufbauElementList::GetGraphic()
{
    auto* group = new TNLGraphicGroup;
    for (int32_t row = 0; row < GetCount(); ++row) {
        if (TNLGraphicGroup* symbol = Element(row)->GetGraphic()) {
            // A symbol is centred on its origin and 100 high, so row 0 is centred at 50 and covers
            // 0 to 100, and row 2 at 250 covers 200 to 300. An element without a symbol leaves its
            // cell empty, and the rows after it do not move up.
            symbol->Move(0, row * 100.0 + 50);
            group->Add(symbol);
        }
    }
    return group;
}

Tk40AufbauElementGrp::Tk40AufbauElementGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      FSVAufbauElementList(new TSVAufbauElementList(
          this, TNLValidateEvent(this, &Tk40AufbauElementGrp::ValidateAufbauElementList), QStringLiteral("Aufbauelementeliste"))),
      FSVAufbauColOffset(new TNLSVInteger(this, TNLValidateEvent(this, &Tk40AufbauElementGrp::ValidateAufbauColOffset))),
      FPreviewList(new Tk40AufbauElementList(this))
{
    // The column takes elements from the start, also where no update runs (a document read or
    // built with the value handler switched off).
    FSVAufbauElementList->InitObjectClass(TypeOf<Tk40AufbauElementList>());
}

// The preview list is not reachable through GetItem, so the group deletes it itself.
Tk40AufbauElementGrp::~Tk40AufbauElementGrp() { delete FPreviewList; }

Tk40AufbauElementList* Tk40AufbauElementGrp::ElementList() const { return FSVAufbauElementList->TypedObject(); }

// A missing list counts as 0. The row loops of this class rely on that: they use ElementList()
// without a null check, because no row is visited then.
int32_t Tk40AufbauElementGrp::GetAufbauElementCount() const
{
    const Tk40AufbauElementList* list = ElementList();
    return list ? list->GetCount() : 0;
}

TNLCustomNode* Tk40AufbauElementGrp::GetItem(int32_t AIndex) const { return AIndex == 0 ? ElementList() : nullptr; }

bool Tk40AufbauElementGrp::GetIsItemValid(int32_t AIndex) const
{
    return AIndex == 0 ? !FSVAufbauElementList->IsInvalid() : TNLCustomNode::GetIsItemValid(AIndex);
}

void Tk40AufbauElementGrp::ValidateAufbauElementList(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntfOrNil<Ik40Product>();
    TSVWerkstoffTyp* werkstoff = product ? product->GetSVWerkstoffTyp() : nullptr;
    // Leaves with AValid untouched when the check on the material aborts, so no element is removed
    // on the strength of that material.
    if (werkstoff && ASender->CheckAbort(werkstoff))
        return;
    FSVAufbauElementList->SetObjectClass(&TypeOf<Tk40AufbauElementList>());
    // Gives the index of the first air pot, or -1 when there is none or no list.
    const auto lufttopf = [](Tk40AufbauElementList* AList) {
        for (int32_t i = 0; AList && i < AList->GetCount(); ++i)
            if (AList->Element(i)->AufbauTyp() == Tk40AufbauTyp::Lufttopf)
                return i;
        return -1;
    };
    if (werkstoff && werkstoff->TypedValue() == TWerkstoffTyp::wsEdelstahl && lufttopf(ElementList()) >= 0) {
        // A change of the value first, so that the elements go from its prepared copy and a
        // refused question brings them back.
        FSVAufbauElementList->SetIsChanged(true);
        // Fetched only after SetIsChanged, because the list to delete from is the prepared copy of
        // the change and not the one seen before it.
        Tk40AufbauElementList* list = ElementList();
        // Searches again from the start after each deletion, since the rows behind it move up.
        // With pots at rows 1 and 3, the first pass deletes row 1, the second finds the other pot
        // at row 2, and the third gets -1 and ends.
        for (int32_t i = lufttopf(list); i >= 0; i = lufttopf(list))
            list->Delete(i);
        FSVAufbauElementList->Question(
            QStringLiteral("Lufttöpfe sind in Edelstahlausführung nicht möglich. Diese werden bei Bestätigung gelöscht."));
    }
    AValid = true;
}

// Without a section above the group, the offset keeps its present value and still becomes valid.
void Tk40AufbauElementGrp::ValidateAufbauColOffset(TNLSuperValue* ASender, bool& AValid)
{
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    TNLSVInteger* offset = abschnitt ? abschnitt->GetSVAufbauColOffset() : nullptr;
    if (offset) {
        if (ASender->CheckAbort(offset))
            return;
        FSVAufbauColOffset->SetTypedValue(offset->TypedValue());
    }
    AValid = true;
}

TK40AufbauElement* Tk40AufbauElementGrp::GetAufbauElement(int32_t ARow) const
{
    Tk40AufbauElementList* list = ElementList();
    if (!list || ARow < 0 || ARow >= list->GetCount())
        return nullptr;
    return list->Element(ARow);
}

int32_t Tk40AufbauElementGrp::GetStutzenIndex() const { return Parent() ? Parent()->Index() : -1; }

// Count and list are read anew for each row. A callback that deletes its own element makes the
// next one move into that row and be passed over. An empty column gives true.
bool Tk40AufbauElementGrp::IterateAufbauelement(const Tk40AufbauelementMethode& AMethod)
{
    for (int32_t row = 0; row < GetAufbauElementCount(); ++row) {
        bool abort = false;
        AMethod(ElementList()->Element(row), abort);
        if (abort)
            return false;
    }
    return true;
}

bool Tk40AufbauElementGrp::IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod)
{
    for (int32_t row = 0; row < GetAufbauElementCount(); ++row) {
        bool abort = false;
        AMethod(ElementList()->Element(row), abort);
        if (abort)
            return false;
    }
    return true;
}

Tk40AufbauElementList* Tk40AufbauElementGrp::CopyOf(Tk40AufbauElementList* list)
{
    return static_cast<Tk40AufbauElementList*>(list->Clone(this));
}

// The target is emptied first, so source and target must be different lists. The source keeps its
// elements, as only clones with the target as parent are added.
void Tk40AufbauElementGrp::CopyElements(Tk40AufbauElementList* ATarget, Tk40AufbauElementList* ASource)
{
    ATarget->DeleteAll();
    for (int32_t row = 0; row < ASource->GetCount(); ++row)
        ATarget->Add(ASource->Element(row)->Clone(ATarget));
}

void Tk40AufbauElementGrp::BeginPreview()
{
    if (Tk40AufbauElementList* list = ElementList())
        CopyElements(FPreviewList, list);
    else
        FPreviewList->DeleteAll();
}

void Tk40AufbauElementGrp::TakeOverPreview()
{
    // Before the first validation there is no list to take the preview.
    if (Tk40AufbauElementList* list = ElementList())
        CopyElements(list, FPreviewList);
    // Elements put in by PreviewInsert are selected, and their clones would otherwise bring that
    // selection into the column.
    ClearSelection();
}

void Tk40AufbauElementGrp::EndPreview() { FPreviewList->DeleteAll(); }

void Tk40AufbauElementGrp::ClearSelection()
{
    for (int32_t row = 0; row < GetAufbauElementCount(); ++row)
        ElementList()->Element(row)->SetState(TNLObjectState::osSelected, false);
}

// Stateful: call ResetCanInsertHeightOffset before each new round and ask for the rows from top to
// bottom. With three elements, one of them selected, and copy mode off, n is 2. Row 2 is accepted
// and raises the offset to 1, then row 3 is accepted as well, and row 5 is refused because it
// exceeds 2 + 2. A refusal leaves the offset unchanged.
bool Tk40AufbauElementGrp::CanInsert(int32_t ARow, bool ACopyMode)
{
    int32_t n = 0;
    for (int32_t row = 0; row < GetAufbauElementCount(); ++row)
        if (ACopyMode || !ElementList()->Element(row)->GetSelected())
            ++n;
    if (ARow < 0 || ARow > n + FCanInsertHeightOffset)
        return false;
    ++FCanInsertHeightOffset;
    return true;
}

void Tk40AufbauElementGrp::PreviewInsert(int32_t ARow, Tk40AufbauTyp AAufbauTyp, const QString& ATitle)
{
    // A row equal to the count appends. Any other row outside the list is ignored without notice,
    // before an element is created.
    if (ARow < 0 || ARow > FPreviewList->GetCount())
        return;
    auto* element = new TK40AufbauElement(FPreviewList);
    element->SetAufbauTyp(AAufbauTyp);
    element->SetTitle(ATitle);
    element->SetState(TNLObjectState::osSelected, true);
    FPreviewList->Insert(ARow, element);
}

// Starting from a fresh copy discards whatever earlier PreviewInsert calls added, so a drag can be
// shown anew at each position. Outside copy mode the selected elements are the ones being moved
// and must not appear twice. This relies on clones carrying the selected state.
void Tk40AufbauElementGrp::ResetPreviewInsert(bool ACopyMode)
{
    BeginPreview();
    if (ACopyMode)
        return;
    // Runs backwards so that a deletion does not shift the rows still to be visited.
    for (int32_t row = FPreviewList->GetCount() - 1; row >= 0; --row)
        if (FPreviewList->Element(row)->GetSelected())
            FPreviewList->Delete(row);
}

void Tk40AufbauElementGrp::DeleteSelectedElements()
{
    Tk40AufbauElementList* list = ElementList();
    for (int32_t row = GetAufbauElementCount() - 1; row >= 0; --row)
        if (list->Element(row)->GetSelected())
            list->Delete(row);
}

// Draws above row 0, which begins at y = 0: the nozzle symbol lies between -40 and 0, the label
// plate between -80 and -40. A parent that is not a nozzle gets no header.
void Tk40AufbauElementGrp::AddKopf(TNLGraphicGroup* AGroup)
{
    auto* stutzen = dynamic_cast<Ik40Stutzen*>(Parent());
    if (!stutzen)
        return;
    const TStutzenTyp typ = stutzen->GetSVStutzenTyp()->TypedValue();
    auto symbol = std::make_unique<TNLGraphicGroup>();
    symbol->SetBrushID(KammerTypBrushID(stutzen->GetSVKammerTyp()->TypedValue()));
    switch (typ) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
        symbol->AddPolygon({-10, -40, 10, -40, 10, -15, 20, -5, 40, -5, 40, 0, -40, 0, -40, -5, -20, -5, -10, -15, -10, -40});
        symbol->AddPolyline({-10, -15, 10, -15});
        symbol->AddPolyline({-20, -5, 20, -5});
        break;
    case TStutzenTyp::stGewinde:
        symbol->AddPolygon({-10, -40, 10, -40, 10, 0, -10, 0});
        symbol->AddPolyline({-10, -15, 10, -15});
        symbol->AddPolyline({-7, 0, -7, -15});
        symbol->AddPolyline({7, 0, 7, -15});
        break;
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stPressfitting:
        symbol->AddPolygon({-10, -40, 10, -40, 10, 0, -10, 0});
        break;
    case TStutzenTyp::stMuffe:
        symbol->AddPolygon({-10, -20, 10, -20, 10, 0, -10, 0});
        symbol->AddPolyline({-7, 0, -7, -20});
        symbol->AddPolyline({7, 0, 7, -20});
        break;
    default:
        break;
    }
    // Nozzle types without a case leave the symbol empty. It is then freed by the unique_ptr
    // instead of being handed to the group.
    if (symbol->Count() > 0)
        AGroup->Add(symbol.release());

    auto* schild = AGroup->AddGroup();
    schild->SetFontID(2);
    schild->SetBrushID(51);
    schild->AddPolygon()->AddRectangle(-50, -40, 50, -80);
    schild->AddPolyline({-26, -40, -26, -60});
    // Shows the index counted from one, so the nozzle at index 0 reads 1. Number and dimension
    // stand on either side of the divider at x = -26, and the title starts at y = -60, where the
    // divider ends.
    schild->AddText(-27, -40, QString::number(GetStutzenIndex() + 1), TNLAlign::aRightTop, TNLScaleUnit::suWorld, 0, 22, -20);
    if (TCustomDimension* dim = stutzen->GetSVDimension()->TypedObject()) {
        QString text = dim->ShortTitle().remove(u' ');
        // Only the two flange types carry the nominal pressure, appended after a slash once the
        // spaces are gone from the dimension.
        if (typ == TStutzenTyp::stFlansch || typ == TStutzenTyp::stLosflansch)
            text += u'/' + NenndruckShortText(stutzen->GetSVNenndruck()->TypedValue());
        schild->AddText(-24, -40, text, TNLAlign::aLeftTop, TNLScaleUnit::suWorld, 0, 74, -20);
    }
    schild->AddText(-48, -60, stutzen->GetTitle(), TNLAlign::aLeftTop, TNLScaleUnit::suWorld, 0, 96, -20);

    // Parent() cannot be null here, since the cast to the nozzle interface succeeded above.
    if (Parent()->GetSelected()) {
        auto* rahmen = AGroup->AddGroup();
        rahmen->SetPenID(3);
        rahmen->AddPolyline({-50, 0, 50, 0, 50, -80, -50, -80, -50, 0});
    }
}

// The header is added before the move, so that it travels with the elements. The data of the
// drawing is this group for the preview too, which leads from either drawing back to the column.
TNLGraphicGroup* Tk40AufbauElementGrp::ColumnGraphic(Tk40AufbauElementList* list)
{
    TNLGraphicGroup* group = list ? list->GetGraphic() : new TNLGraphicGroup;
    AddKopf(group);
    group->SetData(this);
    // An index of 2 with an offset of 3 gives column 5 and x = 550. A group without a parent has
    // index -1, which is raised to 0 so that it is not drawn one column too far left.
    const int32_t col = std::max(GetStutzenIndex(), 0) + FSVAufbauColOffset->TypedValue();
    group->Move(col * 100.0 + 50, 0);
    return group;
}

TNLGraphicGroup* Tk40AufbauElementGrp::GetGraphic() { return ColumnGraphic(ElementList()); }

TNLGraphicGroup* Tk40AufbauElementGrp::GetPreviewGraphic() { return ColumnGraphic(FPreviewList); }

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::TK40AufbauElement)

namespace k40 {

NL_REGISTER_CLASS(TK40AufbauElement, "K40.Aufbau.Element")
{
    using C = TK40AufbauElement;
    c.Property(u"Row", &C::GetRow);
    c.Property(u"Col", &C::GetCol);
    c.Property(u"AbsCol", &C::GetAbsCol);
}
NL_REGISTER_CLASS(Tk40AufbauElementList, "K40.Aufbau.Element") {}
// The preview list and the insert offset have no entry here, as they matter only while a template
// is being dragged.
NL_REGISTER_CLASS(Tk40AufbauElementGrp, "K40.Aufbau.Element")
{
    using C = Tk40AufbauElementGrp;
    c.Field(u"FSVAufbauElementList", &C::FSVAufbauElementList).IO();
    c.Field(u"FSVAufbauColOffset", &C::FSVAufbauColOffset).IO();
    c.Property(u"SVAufbauElementList", &C::SVAufbauElementList).Attr<CaptionAttribute>(u"Aufbauelementenliste", u"");
    c.Property(u"SVAufbauColOffset", &C::SVAufbauColOffset);
    c.Property(u"AufbauElementCount", &C::GetAufbauElementCount);
    c.Property(u"StutzenIndex", &C::GetStutzenIndex);
    c.Property(u"ElementList", &C::ElementList);
}

void RegisterTypesOfTk40AufbauElementGrp()
{
    TypeOf<TK40AufbauElement>();
    TypeOf<Tk40AufbauElementList>();
    TypeOf<TSVAufbauElementList>();
    TypeOf<Tk40AufbauElementGrp>();
}

} // namespace k40
