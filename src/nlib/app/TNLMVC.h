#pragma once

#include <cstdint>
#include <functional>

namespace nlib {

class TNLEnumSuperValue;
class TNLSuperValue;
class TObject;

/// A binding between a model value and a control: model to view (UpdateView) and view to model
/// (UpdateModel), with guards the control handlers look at. It owns neither values nor
/// controls. GUI thread only.
class TNLMVC {
public:
    using TNotify = std::function<void(TNLMVC*)>;

    TNLMVC() = default;
    virtual ~TNLMVC() = default;
    TNLMVC(const TNLMVC&) = delete;
    TNLMVC& operator=(const TNLMVC&) = delete;

    /// OnEditingEvent, DoUpdateModel with IsUpdatingModel set, UpdateView, OnChangeEvent. An
    /// exception of DoUpdateModel passes on with the flag cleared; the later steps are skipped.
    void UpdateModel();
    /// DoUpdateView with IsUpdatingView set.
    void UpdateView();

    bool IsUpdatingModel() const { return m_isUpdatingModel; }
    bool IsUpdatingView() const { return m_isUpdatingView; }

    TNotify OnEditingEvent;
    TNotify OnChangeEvent;

protected:
    virtual void DoUpdateModel() {}
    virtual void DoUpdateView() {}
    /// For the control handlers: UpdateModel, with an exception of the value handed to the
    /// application's exception handler (a control's event handler must not raise).
    void UpdateModelGuarded();

private:
    bool m_isUpdatingModel = false;
    bool m_isUpdatingView = false;
};

/// A binding of one value; it takes over the value's change event (the last binding of a value
/// wins).
class TNLCustomSuperValueMVC : public TNLMVC {
public:
    ~TNLCustomSuperValueMVC() override;
    TNLSuperValue* SuperValue() const { return m_superValue; }
    /// Releases the value bound so far and installs SuperValueChanged on the new one.
    void SetSuperValue(TNLSuperValue* value);

protected:
    virtual void SuperValueChanged(TObject* sender);

private:
    TNLSuperValue* m_superValue = nullptr;
};

class TNLSuperValueMVC : public TNLCustomSuperValueMVC {
public:
    void ConectSuperValue(TNLSuperValue* value);
    void DisconectSuperValue();
};

/// A binding of a value and an enum value whose items form the control's choice list.
class TNLCustomEnumSuperValueMVC : public TNLCustomSuperValueMVC {
public:
    ~TNLCustomEnumSuperValueMVC() override;
    TNLEnumSuperValue* EnumSuperValue() const { return m_enumSuperValue; }
    void SetEnumSuperValue(TNLEnumSuperValue* value);
    bool IsUpdatingViewList() const { return m_isUpdatingViewList; }
    /// DoUpdateViewList, then DoUpdateView, with IsUpdatingViewList set.
    void UpdateViewList();
    /// The index of the item equal to the value; -1 unless both are bound or when none is.
    int32_t GetItemIndex() const;
    /// -1 clears the value, else the item's value goes to it; nothing unless both are bound.
    void SetItemIndex(int32_t index);

protected:
    virtual void DoUpdateViewList() {}
    virtual void EnumSuperValueChanged(TObject* sender);
    /// True while the view is being filled or positioned: the control's events do not write
    /// back.
    bool IsFillingView() const { return IsUpdatingView() || m_isUpdatingViewList; }

private:
    TNLEnumSuperValue* m_enumSuperValue = nullptr;
    bool m_isUpdatingViewList = false;
};

class TNLEnumSuperValueMVC : public TNLCustomEnumSuperValueMVC {
public:
    void ConectSuperValue(TNLEnumSuperValue* enumValue, TNLSuperValue* value);
    void DisconectSuperValue();
};

} // namespace nlib
