#pragma once

#include <QStringList>

#include <memory>

namespace nlib {
class TdlgOccDocumentProgress;
class TdlgOwnerInspector;
} // namespace nlib

namespace kp7 {

class TK40DM;
class TdlgCalcDurchsatz;
class TdlgElementVorlagen;
class TdlgK40HInt;
class TdlgLaengeTrimmen;
class TdlgMemo;
class TdlgProductTemplate;
class TdlgSuperValueMessage;
class TdlgTemplateName;
class TdlgTextEditHInt;
class TfrmKP7MainForm;

/// The program's windows: the main form, the style module and the eleven dialogs, made once in
/// the program's order, handed to the views that use them and freed in the reverse order.
class TKP7ProgramWindows {
public:
    TKP7ProgramWindows();
    ~TKP7ProgramWindows();
    TKP7ProgramWindows(const TKP7ProgramWindows&) = delete;
    TKP7ProgramWindows& operator=(const TKP7ProgramWindows&) = delete;

    /// Makes the windows and wires the dialogs into the views' registries.
    void Create();
    /// The object names of the windows in the order they were made.
    const QStringList& CreationOrder() const { return FOrder; }

    std::unique_ptr<TfrmKP7MainForm> MainForm;
    std::unique_ptr<TK40DM> DM;
    std::unique_ptr<TdlgCalcDurchsatz> CalcDurchsatz;
    std::unique_ptr<TdlgElementVorlagen> ElementVorlagen;
    std::unique_ptr<TdlgK40HInt> K40HInt;
    std::unique_ptr<TdlgSuperValueMessage> SuperValueMessage;
    std::unique_ptr<TdlgTextEditHInt> TextEditHInt;
    std::unique_ptr<nlib::TdlgOccDocumentProgress> OccDocumentProgress;
    std::unique_ptr<nlib::TdlgOwnerInspector> OwnerInspector;
    std::unique_ptr<TdlgMemo> Memo;
    std::unique_ptr<TdlgProductTemplate> ProductTemplate;
    std::unique_ptr<TdlgLaengeTrimmen> LaengeTrimmen;
    std::unique_ptr<TdlgTemplateName> TemplateName;

private:
    QStringList FOrder;
};

} // namespace kp7
