#pragma once

#include "nlib/core/Rtti.h"
#include "nlib/ui/TNLCustomFrame.h"
#include "nlib/ui/TNLVerticalGrid.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace nlib {

class TValue;

/// A diagnostic view of any registered object: for each class from TObject down to the
/// object's own class the fields and properties declared there with their values, optionally
/// their attributes and the type information of the values, grouped by visibility and chosen
/// by a name filter. Objects a value refers to open in place, with a history to go back. It
/// reads through the type registry and never writes. The inspected object is not owned.
class TfrmObjectInspector : public TNLCustomFrame {
public:
    explicit TfrmObjectInspector(QWidget* owner = nullptr, const QString& name = QStringLiteral("frmObjectInspector"));
    ~TfrmObjectInspector() override;

    TObject* Object() const { return m_object; }
    /// Starts a new history with the object.
    void SetObject(TObject* object);
    /// Shows the object and puts it in front of the history.
    void ShowObject(TObject* object);
    /// Drops the newest `count` history entries (never the last one) and shows the first again.
    void GoBack(int32_t count);
    bool FlatMode() const { return m_flatMode; }
    void SetFlatMode(bool flat);

    void updMain() override;
    void updInspector();
    void updButtons();

    /// "nil"; class name and name in quotes for a TNLCustomObject; else the class name.
    static QString ObjectCaption(TObject* object);
    bool IsFiltered(const QString& name) const;

    // -- the form's controls
    TNLVerticalGrid* vgRttiData;
    QWidget* Panel1;
    QToolButton* bBack;
    QToolButton* bFlatMode;
    QToolButton* bShowVisibility;
    QToolButton* bShowAttribute;
    QToolButton* bShowTypeInfo;
    QComboBox* cbHistory;
    QWidget* Panel2;
    QCheckBox* cbShowPrivate;
    QCheckBox* cbShowProtected;
    QCheckBox* cbShowPublic;
    QCheckBox* cbShowPublished;
    QCheckBox* cbSingleRecordView;
    QLineEdit* eFilter;

    // -- the row styles
    TNLGridStyle sInstance, sVisibility, sField, sProperty, sAttributeGroup, sAttribute, sAttributeField,
        sTypeInfoGroup, sTypeInfo, sContent, sError;

    // -- the events of the controls
    void bBackClick();
    void bFlatModeClick();
    void cbHistoryPropertiesChange();
    void vgRttiDataDblClick();
    void EditPropertiesButtonClick(TNLGridRow* row, int32_t buttonIndex);
    void eFilterPropertiesChange();
    void eFilterPropertiesButtonClick();
    void cbSingleRecordViewClick();

    bool ShowVisibility() const { return m_showVisibility; }
    bool ShowAttribute() const { return m_showAttribute; }
    bool ShowTypeInfo() const { return m_showTypeInfo; }
    bool ShowPrivate() const { return m_showPrivate; }
    bool ShowProtected() const { return m_showProtected; }
    bool ShowPublic() const { return m_showPublic; }
    bool ShowPublished() const { return m_showPublished; }

private:
    /// A member's owner: an object, or a record value in its storage.
    struct TInstance {
        TObject* Object = nullptr;
        const void* Record = nullptr;
    };

    TNLGridRow* AddEditorRow(TNLGridRow* parent, const QString& caption, const QString& value,
                             const TNLGridStyle* headerStyle);
    TNLGridRow* AddCategoryRow(TNLGridRow* parent, const QString& caption, int32_t imageIndex,
                               const TNLGridStyle* headerStyle);
    void AddTypeInfoRow(const QString& caption, const QString& text);
    void AddClassLevel(const TypeInfo& cls);
    TNLGridRow* GetVisibilityRow(TMemberVisibility visibility);
    bool IsVisibilityShown(TMemberVisibility visibility) const;
    void AddField(TNLGridRow* parent, const TInstance& instance, const FieldInfo& field);
    void AddProperty(TNLGridRow* parent, TObject* instance, const PropertyInfo& property);
    void AddAttributes(TNLGridRow* row, const TAttributeList& attributes);
    void ShowValue(TNLGridRow* row, const TValue& value, const QString& name);
    void ShowClassValue(TNLGridRow* row, const TValue& value);
    void ShowArray(TNLGridRow* row, const TValue& value, const QString& name);
    void ShowRecord(TNLGridRow* row, const TValue& value);
    void FreeEmptyVisibilityRows();
    void SwitchChanged();

    bool m_flatMode = false;
    bool m_showVisibility = true;
    bool m_showAttribute = false;
    bool m_showTypeInfo = false;
    bool m_showPrivate = false;
    bool m_showProtected = false;
    bool m_showPublic = true;
    bool m_showPublished = false;
    TObject* m_object = nullptr;
    TNLGridRow* m_instanceRow = nullptr;
    TNLGridRow* m_attributeRow = nullptr;
    TNLGridRow* m_typeInfoRow = nullptr;
    std::array<TNLGridRow*, 4> m_visibilityRows{};
    /// The history's objects, in the order of cbHistory's items.
    std::vector<TObject*> m_history;
};

} // namespace nlib
