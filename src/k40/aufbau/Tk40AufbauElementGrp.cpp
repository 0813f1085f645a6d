#include "k40/aufbau/Tk40AufbauElementGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/graphics/NLib5Graphic.h"

using namespace nlib;

namespace k40 {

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
    if (!grp || grp->GetStutzenIndex() < 0)
        return -1;
    return grp->SVAufbauColOffset()->TypedValue() + grp->GetStutzenIndex();
}

TNLGraphicGroup* Tk40AufbauElementList::GetGraphic()
{
    auto* group = new TNLGraphicGroup;
    for (int32_t row = 0; row < GetCount(); ++row) {
        if (TNLGraphicGroup* symbol = Element(row)->GetGraphic()) {
            symbol->Move(0, row * 100.0 + 50);
            group->Add(symbol);
        }
    }
    return group;
}

Tk40AufbauElementGrp::Tk40AufbauElementGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), FSVAufbauColOffset(new TNLSVInteger(this)), FElementList(new Tk40AufbauElementList(this)),
      FPreviewList(new Tk40AufbauElementList(this))
{
}

Tk40AufbauElementGrp::~Tk40AufbauElementGrp()
{
    delete FPreviewList;
    delete FElementList;
}

TNLCustomNode* Tk40AufbauElementGrp::GetItem(int32_t AIndex) const { return AIndex == 0 ? FElementList : nullptr; }

TK40AufbauElement* Tk40AufbauElementGrp::GetAufbauElement(int32_t ARow) const
{
    if (ARow < 0 || ARow >= FElementList->GetCount())
        return nullptr;
    return FElementList->Element(ARow);
}

int32_t Tk40AufbauElementGrp::GetStutzenIndex() const { return Parent() ? Parent()->Index() : -1; }

bool Tk40AufbauElementGrp::IterateAufbauelement(const Tk40AufbauelementMethode& AMethod)
{
    for (int32_t row = 0; row < FElementList->GetCount(); ++row) {
        bool abort = false;
        AMethod(FElementList->Element(row), abort);
        if (abort)
            return false;
    }
    return true;
}

bool Tk40AufbauElementGrp::IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod)
{
    for (int32_t row = 0; row < FElementList->GetCount(); ++row) {
        bool abort = false;
        AMethod(FElementList->Element(row), abort);
        if (abort)
            return false;
    }
    return true;
}

Tk40AufbauElementList* Tk40AufbauElementGrp::CopyOf(Tk40AufbauElementList* list)
{
    return static_cast<Tk40AufbauElementList*>(list->Clone(this));
}

void Tk40AufbauElementGrp::BeginPreview()
{
    Tk40AufbauElementList* copy = CopyOf(FElementList);
    delete FPreviewList;
    FPreviewList = copy;
}

void Tk40AufbauElementGrp::TakeOverPreview()
{
    Tk40AufbauElementList* copy = CopyOf(FPreviewList);
    delete FElementList;
    FElementList = copy;
    ClearSelection();
}

void Tk40AufbauElementGrp::EndPreview() { FPreviewList->DeleteAll(); }

void Tk40AufbauElementGrp::ClearSelection()
{
    for (int32_t row = 0; row < FElementList->GetCount(); ++row)
        FElementList->Element(row)->SetState(TNLObjectState::osSelected, false);
}

bool Tk40AufbauElementGrp::CanInsert(int32_t ARow, bool ACopyMode)
{
    int32_t n = 0;
    for (int32_t row = 0; row < FElementList->GetCount(); ++row)
        if (ACopyMode || !FElementList->Element(row)->GetSelected())
            ++n;
    if (ARow < 0 || ARow > n + FCanInsertHeightOffset)
        return false;
    ++FCanInsertHeightOffset;
    return true;
}

void Tk40AufbauElementGrp::PreviewInsert(int32_t ARow, Tk40AufbauTyp AAufbauTyp, const QString& ATitle)
{
    if (ARow < 0 || ARow > FPreviewList->GetCount())
        return;
    auto* element = new TK40AufbauElement(FPreviewList);
    element->SetAufbauTyp(AAufbauTyp);
    element->SetTitle(ATitle);
    element->SetState(TNLObjectState::osSelected, true);
    FPreviewList->Insert(ARow, element);
}

void Tk40AufbauElementGrp::ResetPreviewInsert(bool ACopyMode)
{
    BeginPreview();
    if (ACopyMode)
        return;
    for (int32_t row = FPreviewList->GetCount() - 1; row >= 0; --row)
        if (FPreviewList->Element(row)->GetSelected())
            FPreviewList->Delete(row);
}

void Tk40AufbauElementGrp::DeleteSelectedElements()
{
    for (int32_t row = FElementList->GetCount() - 1; row >= 0; --row)
        if (FElementList->Element(row)->GetSelected())
            FElementList->Delete(row);
}

TNLGraphicGroup* Tk40AufbauElementGrp::ColumnGraphic(Tk40AufbauElementList* list)
{
    TNLGraphicGroup* group = list->GetGraphic();
    group->SetData(this);
    const int32_t col = std::max(GetStutzenIndex(), 0) + FSVAufbauColOffset->TypedValue();
    group->Move(col * 100.0 + 50, 0);
    return group;
}

TNLGraphicGroup* Tk40AufbauElementGrp::GetGraphic() { return ColumnGraphic(FElementList); }

TNLGraphicGroup* Tk40AufbauElementGrp::GetPreviewGraphic() { return ColumnGraphic(FPreviewList); }

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::TK40AufbauElement)

namespace k40 {

NL_REGISTER_CLASS(TK40AufbauElement, "K40.Aufbau.Element") {}
NL_REGISTER_CLASS(Tk40AufbauElementList, "K40.Aufbau.Element") {}
NL_REGISTER_CLASS(Tk40AufbauElementGrp, "K40.Aufbau.Element")
{
    using C = Tk40AufbauElementGrp;
    c.Field(u"FSVAufbauColOffset", &C::FSVAufbauColOffset).IO();
    c.Field(u"FElementList", &C::FElementList).IO();
    c.Property(u"SVAufbauColOffset", &C::SVAufbauColOffset);
    c.Property(u"ElementList", &C::ElementList);
}

void RegisterTypesOfTk40AufbauElementGrp()
{
    TypeOf<TK40AufbauElement>();
    TypeOf<Tk40AufbauElementList>();
    TypeOf<Tk40AufbauElementGrp>();
}

} // namespace k40
