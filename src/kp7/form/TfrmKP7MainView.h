#pragma once

#include "kp7/form/TfrmK40MainView.h"

#include <memory>
#include <vector>

namespace nlib {
class TNLChangeSlotObject;
}

namespace kp7 {

class Tkp7Modul;
class TKP7FileHandler;

/// Where a registered view gets its data from.
enum class TKP7ViewData : uint8_t {
    ProjectData,        ///< the project's project data
    Project,            ///< the project
    Product,            ///< the module's product
    AuTextGrp,          ///< the tender-text group of the module's output group
    ProductData,        ///< the product data of the module's product
    DocumentGrp,        ///< the document output group of the module's output group
    Modul,              ///< the module
};

/// One row of a registration table: what the navigation shows and which frame shows it. A row
/// without frame class names a view whose frame the program does not have; it is left out of
/// the navigation.
struct TKP7ViewEntry {
    const char16_t* Caption;
    nlib::TNLCustomFrameClass ViewClass;
    int32_t Tag;
    const char16_t* Hint;
    TKP7ViewData Data;
};

/// The application layer's main view: which views a node of the project tree gets, what data
/// each receives, and where the product templates live. Its data is a TKP7FileHandler (anything
/// else is taken as none).
class TfrmKP7MainView : public TfrmK40MainView {
public:
    explicit TfrmKP7MainView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmKP7MainView() override;

    /// The view tables: the project node, a distributor module and a separator module.
    static const std::vector<TKP7ViewEntry>& ProjectViews();
    static const std::vector<TKP7ViewEntry>& VerteilerViews();
    static const std::vector<TKP7ViewEntry>& HYSViews();
    /// The table of the current node; none for a module of another product type.
    const std::vector<TKP7ViewEntry>* CurrentViews() const;

    /// Only a TKP7FileHandler; the change slot moves to it.
    void SetData(nlib::TObject* data) override;
    /// The caption panel shown for a module, hidden for the project; then the inherited.
    void updMain() override;
    /// The rows of the current node's table that have a frame.
    void RegisterViews() override;
    /// The view's data by tag and node; the caption panel shown for a module, hidden for the
    /// project.
    void ActivateView(nlib::TNLCustomFrame* view, int32_t index, int32_t tag) override;
    /// The product templates the application loaded.
    TK40FileData* GetTemplateFileData() override;
    void SaveTemplates() override;

    Tkp7Modul* GetKP7Modul() const;
    /// The data a view of the tag gets on the current node; none when the tag has none there.
    nlib::TObject* ViewDataOf(int32_t tag) const;

    /// Reacts to the module events of the file handler: brackets and refreshes.
    void ModulChanged(nlib::TNLCustomObject* ASender, nlib::TNLChangeMode AMode, int32_t AIndex, const QString& AValueName);

private:
    std::unique_ptr<nlib::TNLChangeSlotObject> FChangeSlot;
};

} // namespace kp7
