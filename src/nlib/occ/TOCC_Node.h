#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/UITypes.h"
#include "nlib/occ/NLib5OccTypes.h"

#include <cstdint>
#include <vector>

namespace nlib {

class TOCC_Transform;
class TOCC_AIS_ShapeCache;
struct TNLMatrix3D;

/// Milliseconds of a monotonic clock: the tick count of the phase times.
uint32_t OccTickCount();

/// Base of every element of a 3-D scene. The scene is turned into displayed kernel objects in
/// four phases, Make, Arrange, Process and Display, always in that order; each node remembers
/// the phase it reached (its update state), so a change re-runs only what it invalidates.
/// Colour, material and transparency are inherited from the parent while their Default flag
/// is set. The node owns its transform; children are owned by the classes that hold them.
class TOCC_Node : public TNLCustomNode {
    NL_OBJECT(TOCC_Node, TNLCustomNode)
public:
    /// Sets the parent link only: an assembly adds its children itself.
    explicit TOCC_Node(TNLCustomNode* parent = nullptr);
    TOCC_Node(TNLCustomNode* parent, const QString& name);
    ~TOCC_Node() override;

    QString occClassName() const { return ClassName(); }

    /// The child at `index` as a scene node (nullptr for another kind or none).
    TOCC_Node* GetNode(int32_t index) const;
    /// The parent when it is a scene node.
    TOCC_Node* ParentNode() const;

    // -- display values, inherited while the Default flag is set
    virtual TColor GetColor() const;
    virtual TOCC_MaterialType GetMaterialType() const;
    virtual double GetTransparency() const;
    void SetColor(TColor value);
    void SetMaterialType(TOCC_MaterialType value);
    /// Clamped to 0..1.
    void SetTransparency(double value);
    bool DefaultColor() const { return m_defaultColor; }
    bool DefaultMaterialType() const { return m_defaultMaterialType; }
    bool DefaultTransparency() const { return m_defaultTransparency; }
    void SetDefaultColor(bool v) { m_defaultColor = v; }
    void SetDefaultMaterialType(bool v) { m_defaultMaterialType = v; }
    void SetDefaultTransparency(bool v) { m_defaultTransparency = v; }

    void SetVisible(bool v) { SetState(TNLObjectState::osVisible, v); }
    void SetEnabled(bool v) { SetState(TNLObjectState::osEnabled, v); }
    /// Stores the flag; a real change of Visible or Enabled calls VisibleChanged (this) or
    /// EnabledChanged (this).
    void SetState(int index, bool on) override;
    using TNLCustomObject::SetState;
    virtual void VisibleChanged(TOCC_Node* node);
    virtual void EnabledChanged(TOCC_Node* node);

    // -- placement; each setter re-arranges (Update (Arranged))
    TOCC_Transform* Transform() const { return m_transform; }
    double PosX() const;
    double PosY() const;
    double PosZ() const;
    TNLAxisSequence RotSeq() const;
    double RotA() const;
    double RotB() const;
    double RotC() const;
    void SetPosX(double v);
    void SetPosY(double v);
    void SetPosZ(double v);
    void SetRotSeq(TNLAxisSequence v);
    void SetRotA(double v);
    void SetRotB(double v);
    void SetRotC(double v);
    TOCC_ArrangeMode ArrangeMode() const { return m_arrangeMode; }
    void SetArrangeMode(TOCC_ArrangeMode mode);

    // -- phases
    virtual TOCC_UpdateState GetUpdateState() const;
    virtual void SetUpdateState(TOCC_UpdateState state);
    TOCC_UpdateState UpdateState() const { return GetUpdateState(); }
    virtual bool isMakeEnabled() const;
    virtual bool isArrangeEnabled() const;
    virtual bool isProcessEnabled() const;
    virtual bool isDisplayEnabled() const;
    /// The children first, then the own state at most the state before `state`.
    virtual void ResetUpdateState(TOCC_UpdateState state);
    /// Invalidates `state` and every later phase; under a Serial parent a re-arrange resets
    /// all the parent's children.
    virtual void Update(TOCC_UpdateState state);
    /// The nodes of the subtree the phase would run on.
    int32_t GetCalculateCount(TOCC_CalculateState state) const;
    virtual void Make();
    virtual void Arrange(const TNLMatrix3D& matrix);
    virtual void Process();
    virtual void Display();
    uint32_t MakeTime() const { return m_makeTime; }
    uint32_t ProcessTime() const { return m_processTime; }
    uint32_t DisplayTime() const { return m_displayTime; }

    virtual TOCC_BoundingBoxData GetBoundingBox() const;
    TOCC_BoundingBoxData BoundingBox() const { return GetBoundingBox(); }
    virtual TOCC_AIS_ShapeCache* GetAIS_ShapeCache() const;
    /// Appends the handles of the displayable parts and planes of the subtree.
    virtual void FillPartList(TOCC_HandleArray& list);
    /// Passes the failure of `sender` up to the root, which records it.
    virtual void ErrorMsg(TOCC_Node* sender, const QString& message);
    /// Asked once per node and phase; the root answers through its progress handler.
    virtual bool AbortProgress();
    /// Takes the effective display values, states, Default flags and transform of `source`.
    virtual void Assign(TOCC_Node* source);
    /// Refreshes the own fields of the inherited values.
    virtual void UpdateDefaultView();
    void Clear() override;
    TNLStyleInfo GetStyleInfo() const override;

protected:
    virtual void DoMake() {}
    virtual void DoArrange(const TOCC_Matrix34Data& matrix) {}
    virtual void DoProcess() {}
    virtual void DoDisplay() {}
    void SetMakeTime(uint32_t t) { m_makeTime = t; }
    void SetProcessTime(uint32_t t) { m_processTime = t; }

private:
    /// Stores `value` through `set` and has the node arranged again, when it differs.
    template<class V>
    void SetArranged(V current, V value, void (TOCC_Transform::*set)(V));


    TColor m_color = TColor(0xC0C0C0);
    TOCC_MaterialType m_materialType = TOCC_MaterialType::STEEL;
    double m_transparency = 0;
    bool m_defaultColor = true;
    bool m_defaultMaterialType = true;
    bool m_defaultTransparency = true;
    TOCC_UpdateState m_updateState = TOCC_UpdateState::None;
    TOCC_Transform* m_transform;
    TOCC_ArrangeMode m_arrangeMode = TOCC_ArrangeMode::Parallel;
    uint32_t m_makeTime = 0;
    uint32_t m_processTime = 0;
    uint32_t m_displayTime = 0;
};

/// The phase before `state` (None stays None).
TOCC_UpdateState PreviousUpdateState(TOCC_UpdateState state);

} // namespace nlib
