/*
 * Carries a scene through its phases by recursion: a phase method checks that the node is due and
 * not aborted, runs the children, then the node's own Do hook, and all but Display advance the
 * update state. Changes work the other way: Update and ResetUpdateState lower the state of a
 * subtree, so the next run repeats the phases from there on. Inherited display values, errors,
 * abort questions, the cache lookup and change notices climb the parent links until a node answers
 * or no scene parent is left.
 */
#include "nlib/occ/TOCC_Node.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/occ/TOCC_Transform.h"

#include <algorithm>
#include <chrono>

namespace nlib {

uint32_t OccTickCount()
{
    using namespace std::chrono;
    // The cut to 32 bits wraps after about 49.7 days. Unsigned differences stay right across the
    // wrap: from 4294967290 to 10 gives 16.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TOCC_UpdateState PreviousUpdateState(TOCC_UpdateState state)
{
    // Relies on the enumerators being consecutive in phase order, with None as the lowest.
    return state == TOCC_UpdateState::None ? state : TOCC_UpdateState(int(state) - 1);
}

TOCC_Node::TOCC_Node(TNLCustomNode* parent) : TNLCustomNode(parent), m_transform(new TOCC_Transform) {}

TOCC_Node::TOCC_Node(TNLCustomNode* parent, const QString& name) : TOCC_Node(parent)
{
    SetName(name);
}

TOCC_Node::~TOCC_Node()
{
    delete m_transform;
}

TOCC_Node* TOCC_Node::GetNode(int32_t index) const
{
    return dynamic_cast<TOCC_Node*>(GetItem(index));
}

TOCC_Node* TOCC_Node::ParentNode() const
{
    return dynamic_cast<TOCC_Node*>(Parent());
}

TColor TOCC_Node::GetColor() const
{
    // The search climbs while the flag is set and ends at the first node with a colour of its own,
    // or at the topmost scene node, whose field is used whatever its flag says.
    if (m_defaultColor)
        if (TOCC_Node* p = ParentNode())
            return p->GetColor();
    return m_color;
}

TOCC_MaterialType TOCC_Node::GetMaterialType() const
{
    if (m_defaultMaterialType)
        if (TOCC_Node* p = ParentNode())
            return p->GetMaterialType();
    return m_materialType;
}

double TOCC_Node::GetTransparency() const
{
    if (m_defaultTransparency)
        if (TOCC_Node* p = ParentNode())
            return p->GetTransparency();
    return m_transparency;
}

void TOCC_Node::SetColor(TColor value)
{
    m_color = value;
    // An explicit value ends the inheritance, even if it equals the parent's. No Update follows,
    // so a new colour repeats no phase.
    m_defaultColor = false;
}

void TOCC_Node::SetMaterialType(TOCC_MaterialType value)
{
    m_materialType = value;
    m_defaultMaterialType = false;
}

void TOCC_Node::SetTransparency(double value)
{
    m_transparency = std::clamp(value, 0.0, 1.0);
    m_defaultTransparency = false;
}

void TOCC_Node::SetState(int index, bool on)
{
    const bool before = GetState(index);
    TNLCustomNode::SetState(index, on);
    // Compares what was really stored, not what was asked for, so setting a flag to its present
    // value sends no notice.
    if (before == GetState(index))
        return;
    if (index == int(TNLObjectState::osVisible))
        VisibleChanged(this);
    else if (index == int(TNLObjectState::osEnabled))
        EnabledChanged(this);
}

void TOCC_Node::VisibleChanged(TOCC_Node* node)
{
    // The notice keeps naming the node that changed while it climbs; an override can end the
    // climb, as the empty one of the minuend does.
    if (TOCC_Node* p = ParentNode())
        p->VisibleChanged(node);
}

void TOCC_Node::EnabledChanged(TOCC_Node* node)
{
    if (TOCC_Node* p = ParentNode())
        p->EnabledChanged(node);
}

double TOCC_Node::PosX() const { return m_transform->PosX(); }
double TOCC_Node::PosY() const { return m_transform->PosY(); }
double TOCC_Node::PosZ() const { return m_transform->PosZ(); }
TNLAxisSequence TOCC_Node::RotSeq() const { return m_transform->RotSeq(); }
double TOCC_Node::RotA() const { return m_transform->RotA(); }
double TOCC_Node::RotB() const { return m_transform->RotB(); }
double TOCC_Node::RotC() const { return m_transform->RotC(); }
// Each setter stores and has the node arranged again only for a new value: re-applying the
// placement a node already has rebuilds nothing.
void TOCC_Node::SetPosX(double v) { SetArranged(PosX(), v, &TOCC_Transform::SetPosX); }
void TOCC_Node::SetPosY(double v) { SetArranged(PosY(), v, &TOCC_Transform::SetPosY); }
void TOCC_Node::SetPosZ(double v) { SetArranged(PosZ(), v, &TOCC_Transform::SetPosZ); }
void TOCC_Node::SetRotSeq(TNLAxisSequence v) { SetArranged(RotSeq(), v, &TOCC_Transform::SetRotSeq); }
void TOCC_Node::SetRotA(double v) { SetArranged(RotA(), v, &TOCC_Transform::SetRotA); }
void TOCC_Node::SetRotB(double v) { SetArranged(RotB(), v, &TOCC_Transform::SetRotB); }
void TOCC_Node::SetRotC(double v) { SetArranged(RotC(), v, &TOCC_Transform::SetRotC); }

template<class V>
void TOCC_Node::SetArranged(V current, V value, void (TOCC_Transform::*set)(V))
{
    // The comparison is exact, without tolerance: 10.0 to 10.0000001 counts as a new placement.
    if (current == value)
        return;
    (m_transform->*set)(value);
    Update(TOCC_UpdateState::Arranged);
}

void TOCC_Node::SetArrangeMode(TOCC_ArrangeMode mode)
{
    if (mode == m_arrangeMode)
        return;
    m_arrangeMode = mode;
    Update(TOCC_UpdateState::Arranged);
}

TOCC_UpdateState TOCC_Node::GetUpdateState() const { return m_updateState; }
void TOCC_Node::SetUpdateState(TOCC_UpdateState state) { m_updateState = state; }

// These tests ask the virtual GetUpdateState, not the field, so a class can derive its state from
// its children. A node that is not due ends the recursion, and its children are not visited.
bool TOCC_Node::isMakeEnabled() const { return GetEnabled() && GetUpdateState() == TOCC_UpdateState::None; }
bool TOCC_Node::isArrangeEnabled() const { return GetEnabled() && GetUpdateState() < TOCC_UpdateState::Arranged; }
bool TOCC_Node::isProcessEnabled() const { return GetEnabled() && GetUpdateState() < TOCC_UpdateState::Processed; }
bool TOCC_Node::isDisplayEnabled() const { return GetEnabled() && GetVisible(); }

void TOCC_Node::ResetUpdateState(TOCC_UpdateState state)
{
    for (int32_t i = 0, n = GetCount(); i < n; ++i)
        if (TOCC_Node* child = GetNode(i))
            child->ResetUpdateState(state);
    // The minimum only ever lowers the state: resetting Arranged takes a Processed node back to
    // the state before Arranged, while a node still at None stays there.
    SetUpdateState(std::min(GetUpdateState(), PreviousUpdateState(state)));
}

void TOCC_Node::Update(TOCC_UpdateState state)
{
    if (state == TOCC_UpdateState::None)
        return;
    if (state == TOCC_UpdateState::Arranged)
        if (TOCC_Node* p = ParentNode(); p && p->ArrangeMode() == TOCC_ArrangeMode::Serial) {
            // In a Serial parent the placement of one child shifts the siblings after it, so the
            // whole group is reset. The grandparent is not involved, because the parent's own
            // transform has not changed.
            p->ResetUpdateState(TOCC_UpdateState::Arranged);
            return;
        }
    ResetUpdateState(state);
}

int32_t TOCC_Node::GetCalculateCount(TOCC_CalculateState state) const
{
    bool enabled = false;
    switch (state) {
    case TOCC_CalculateState::None: return 0;
    case TOCC_CalculateState::Make: enabled = isMakeEnabled(); break;
    case TOCC_CalculateState::Arrange: enabled = isArrangeEnabled(); break;
    case TOCC_CalculateState::Process: enabled = isProcessEnabled(); break;
    case TOCC_CalculateState::Display: enabled = isDisplayEnabled(); break;
    }
    if (!enabled)
        return 0;
    // A node that is not due counts 0 together with its subtree. A due assembly with three
    // childless parts, one of them up to date, gives 1 + 2 = 3.
    int32_t count = 1;
    for (int32_t i = 0, n = GetCount(); i < n; ++i)
        if (TOCC_Node* child = GetNode(i))
            count += child->GetCalculateCount(state);
    return count;
}

void TOCC_Node::Make()
{
    if (!isMakeEnabled() || AbortProgress())
        return;
    const uint32_t start = OccTickCount();
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TOCC_Node* child = GetNode(i))
            child->Make();
    // A failing shape is recorded and the phase goes on: the node stays None and is tried
    // again at the next Make.
    try {
        // The children are made first, so their shapes are there for this hook and their time is
        // included. On a failure the time and the state keep their old values.
        DoMake();
        m_makeTime = OccTickCount() - start;
        SetUpdateState(TOCC_UpdateState::Made);
    } catch (const Exception& e) {
        ErrorMsg(this, e.Message());
    }
}

void TOCC_Node::Arrange(const TNLMatrix3D& matrix)
{
    if (!isArrangeEnabled() || AbortProgress())
        return;
    const TNLMatrix3D w = *m_transform->Matrix() * matrix;
    if (m_arrangeMode == TOCC_ArrangeMode::Parallel) {
        for (int32_t i = 0; i < GetCount(); ++i)
            if (TOCC_Node* child = GetNode(i))
                child->Arrange(w);
    } else {
        TNLMatrix3D c = w;
        for (int32_t i = 0; i < GetCount(); ++i)
            if (TOCC_Node* child = GetNode(i)) {
                // Each child starts where the one before it ended: children with PosX 10, 20 and 5
                // and no rotation come to lie at 10, 30 and 35 within this node. The matrix moves
                // on even when a child skips its own Arrange, so a disabled child still takes up
                // its place.
                child->Arrange(c);
                c = *child->Transform()->Matrix() * c;
            }
    }
    DoArrange(ToOccMatrix34Data(w));
    // A node whose Make failed stays None, so that the next Make tries it again instead of
    // the later phases marking it done without a shape.
    if (GetUpdateState() != TOCC_UpdateState::None)
        SetUpdateState(TOCC_UpdateState::Arranged);
}

void TOCC_Node::Process()
{
    if (!isProcessEnabled() || AbortProgress())
        return;
    const uint32_t start = OccTickCount();
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TOCC_Node* child = GetNode(i))
            child->Process();
    // Nothing is caught here, unlike in Make: an exception leaves the method before the state is
    // advanced.
    DoProcess();
    m_processTime = OccTickCount() - start;
    if (GetUpdateState() != TOCC_UpdateState::None)
        SetUpdateState(TOCC_UpdateState::Processed);
}

void TOCC_Node::Display()
{
    // Display keeps no update state, so it runs on every call. A hidden node also keeps its
    // children from being displayed, as they are not reached.
    if (!isDisplayEnabled() || AbortProgress())
        return;
    const uint32_t start = OccTickCount();
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TOCC_Node* child = GetNode(i))
            child->Display();
    DoDisplay();
    m_displayTime = OccTickCount() - start;
}

TOCC_BoundingBoxData TOCC_Node::GetBoundingBox() const
{
    TOCC_BoundingBoxData box;
    // The qualifier is needed: inside the class, plain Clear would find the member function.
    nlib::Clear(box);
    return box;
}

TOCC_AIS_ShapeCache* TOCC_Node::GetAIS_ShapeCache() const
{
    TOCC_Node* p = ParentNode();
    // Null when no scene node above supplies a cache, so callers have to allow for it.
    return p ? p->GetAIS_ShapeCache() : nullptr;
}

void TOCC_Node::FillPartList(TOCC_HandleArray&) {}

void TOCC_Node::ErrorMsg(TOCC_Node* sender, const QString& message)
{
    if (TOCC_Node* p = ParentNode())
        p->ErrorMsg(sender, message);
}

bool TOCC_Node::AbortProgress()
{
    TOCC_Node* p = ParentNode();
    // Without a scene parent there is nobody to ask, and the work goes on.
    return p ? p->AbortProgress() : false;
}

void TOCC_Node::Assign(TOCC_Node* source)
{
    // The fields are written directly, since the setters would clear the Default flags that are
    // copied below.
    m_color = source->GetColor();
    m_materialType = source->GetMaterialType();
    m_transparency = source->GetTransparency();
    SetVisible(source->GetVisible());
    SetEnabled(source->GetEnabled());
    m_defaultColor = source->m_defaultColor;
    m_defaultMaterialType = source->m_defaultMaterialType;
    m_defaultTransparency = source->m_defaultTransparency;
    // Set after Visible and Enabled, whose notices may reset states, so that the state of the
    // source is the one that remains.
    SetUpdateState(source->GetUpdateState());
    m_transform->Assign(*source->m_transform);
}

void TOCC_Node::UpdateDefaultView()
{
    TOCC_Node* p = ParentNode();
    // Only the field is refreshed; the flag stays set, so the value goes on being inherited.
    // Without a scene parent the same defaults apply as in a new node.
    if (m_defaultColor)
        m_color = p ? p->GetColor() : TColor(0xC0C0C0);
    if (m_defaultMaterialType)
        m_materialType = p ? p->GetMaterialType() : TOCC_MaterialType::STEEL;
    if (m_defaultTransparency)
        m_transparency = p ? p->GetTransparency() : 0.0;
}

void TOCC_Node::Clear()
{
    TNLCustomNode::Clear();
    SetVisible(true);
    SetEnabled(true);
    // Back to None, so the next run makes the node anew. Colour, material, transparency and their
    // Default flags are not reset here.
    SetUpdateState(TOCC_UpdateState::None);
    m_transform->Clear();
}

TNLStyleInfo TOCC_Node::GetStyleInfo() const
{
    return {-1, -1};
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Node, "NLib5.Occ.Node")
{
    using C = TOCC_Node;
    c.Property(u"occClassName", &C::occClassName);
    c.Property(u"Transparency", &C::GetTransparency, &C::SetTransparency);
    c.Property(u"DefaultColor", &C::DefaultColor, &C::SetDefaultColor);
    c.Property(u"DefaultMaterialType", &C::DefaultMaterialType, &C::SetDefaultMaterialType);
    c.Property(u"DefaultTransparency", &C::DefaultTransparency, &C::SetDefaultTransparency);
    // Writing a placement property goes through the normal setter, so it invalidates the
    // arrangement just as a direct call does.
    c.Property(u"PosX", &C::PosX, &C::SetPosX);
    c.Property(u"PosY", &C::PosY, &C::SetPosY);
    c.Property(u"PosZ", &C::PosZ, &C::SetPosZ);
    c.Property(u"RotA", &C::RotA, &C::SetRotA);
    c.Property(u"RotB", &C::RotB, &C::SetRotB);
    c.Property(u"RotC", &C::RotC, &C::SetRotC);
    c.Property(u"MakeTime", &C::MakeTime);
    c.Property(u"ProcessTime", &C::ProcessTime);
    c.Property(u"DisplayTime", &C::DisplayTime);
}
