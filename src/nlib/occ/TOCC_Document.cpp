/*
 * Takes a scene through its phases, either for the viewer or for a CAD file. Display and
 * BuildForSave both drive the root through Make, Arrange from the identity matrix and Process;
 * Display then shows the result, while Save hands the collected handles to the kernel's writer.
 * Both paths work on the same nodes and their update states, so a later run starts from what an
 * earlier one left. An abort can come from a node, through the handler Display puts on the root,
 * or between two phases, through ReportStep.
 */
#include "nlib/occ/TOCC_Document.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/occ/NLib5OccSysUtils.h"
#include "nlib/occ/OccCall.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/ScopeExit.h"

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

constexpr char16_t kInvalidFileType[] = u"Ungültiger Dateityp \"%s\"";

} // namespace

TOCC_Document::TOCC_Document(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_cache(new TOCC_AIS_ShapeCache)
{
    // The root takes the cache at construction, so the initializer list creates the cache first.
    // The root is not linked to this document as its parent, which is why the destructor deletes
    // it explicitly.
    m_root = new TOCC_RootAssembly(m_cache);
    m_root->SetName(u"Root"_s);
}

TOCC_Document::~TOCC_Document()
{
    // The parts keep their own references: the cache can go first.
    delete m_cache;
    delete m_root;
}

TNLCustomNode* TOCC_Document::GetItem(int32_t index) const
{
    return index == 0 ? m_root : nullptr;
}

void TOCC_Document::Clear()
{
    TNLCustomNode::Clear();
    // The root is emptied, not replaced, so a pointer obtained from Root() stays valid.
    m_root->Clear();
}

void TOCC_Document::ClearCache()
{
    m_cache->Clear();
}

bool TOCC_Document::NeedProgress() const
{
    // Display is left out: a scene that only has to be shown again needs no progress.
    return m_root->isMakeEnabled() || m_root->isArrangeEnabled() || m_root->isProcessEnabled();
}

TOCC_BoundingBoxData TOCC_Document::BoundingBox() const
{
    return m_root->GetBoundingBox();
}

void TOCC_Document::RootProgress(void* sender, bool& abort)
{
    // Without a handler `abort` keeps the value the caller gave it.
    if (m_onProgress)
        m_onProgress(sender, abort);
}

void TOCC_Document::ReportStep(TOCC_ProgressState state)
{
    // State and times are stored before the handler is called, so it can read the figures of the
    // step just finished.
    m_progressState = state;
    const uint32_t t = OccTickCount();
    switch (state) {
    // Zeroing all four keeps a phase skipped in this run from showing the time of an earlier one.
    case TOCC_ProgressState::Start: m_makeTime = m_arrangeTime = m_processTime = m_displayTime = 0; break;
    case TOCC_ProgressState::Make: m_makeTime = t - m_startTime; break;
    case TOCC_ProgressState::Arrange: m_arrangeTime = t - m_startTime; break;
    case TOCC_ProgressState::Process: m_processTime = t - m_startTime; break;
    case TOCC_ProgressState::Display: m_displayTime = t - m_startTime; break;
    case TOCC_ProgressState::None: break;
    }
    if (m_onProgress) {
        bool abort = false;
        m_onProgress(this, abort);
        if (abort)
            throw ENLUserAbortException(u"Benutzer Abbruch"_s);
    }
    // The clock restarts after the handler, so its own time is not charged to the next phase: Make
    // started at 1000 and reported at 1250 gives 250, and a handler taking 40 lets the next phase
    // count from 1290.
    m_startTime = OccTickCount();
}

void TOCC_Document::Display()
{
    TOCC_Proxy* proxy = OccProxy();
    if (proxy)
        proxy->BeginUpdate();
    ScopeExit endUpdate([proxy] {
        if (proxy)
            proxy->EndUpdate();
    });
    {
        // Clears the root's progress handler however the pipeline ends: a handler left behind
        // would answer the next display-only run or save with an old abort.
        ScopeExit clearProgress([this] { m_root->SetOnProgress(nullptr); });
        if (proxy)
            proxy->RemoveAll();
        // The flags are read before any phase runs, because the phases advance the update state
        // and would turn the answers to false.
        const bool m = m_root->isMakeEnabled();
        const bool a = m_root->isArrangeEnabled();
        const bool p = m_root->isProcessEnabled();
        const bool d = m_root->isDisplayEnabled();
        // True for a visible root with all phases done. Such a run gets no handler and no reports,
        // so the times of the last full run are kept.
        const bool displayOnly = !m && !a && !p && d;
        if (!displayOnly)
            m_root->SetOnProgress(TNLAbortEvent(this, &TOCC_Document::RootProgress));
        if (!displayOnly)
            ReportStep(TOCC_ProgressState::Start);
        m_root->Make();
        // The phase is called in any case and skips itself when not due; without a report its few
        // ticks fall into the next reported step.
        if (m)
            ReportStep(TOCC_ProgressState::Make);
        m_root->Arrange(TNLMatrix3D::Identity());
        if (a)
            ReportStep(TOCC_ProgressState::Arrange);
        m_root->Process();
        if (p)
            ReportStep(TOCC_ProgressState::Process);
        m_root->Display();
        if (!displayOnly)
            ReportStep(TOCC_ProgressState::Display);
    }
    endUpdate.Run();
}

TOCC_HandleArray TOCC_Document::BuildForSave()
{
    // The phases run without a handler: one left from elsewhere could abort them and leave
    // stale geometry to be written.
    const TNLAbortEvent handler = m_root->OnProgress();
    m_root->SetOnProgress(nullptr);
    {
        // The handler is put back even when a phase throws.
        ScopeExit restore([this, &handler] { m_root->SetOnProgress(handler); });
        m_root->Make();
        m_root->Arrange(TNLMatrix3D::Identity());
        m_root->Process();
    }

    TOCC_HandleArray handles;
    m_root->FillPartList(handles);
    return handles;
}

void TOCC_Document::WriteFile(const QString& fileName, TOCC_FileType fileType, const TOCC_HandleArray& handles)
{
    // An empty scene writes nothing and raises nothing; an existing file of that name stays as it
    // is.
    if (handles.empty())
        return;
    const auto count = int32_t(handles.size());
    // The kernel writes a file by name and in place: it writes a temporary file beside the
    // target, which replaces the old export only when the kernel reported it whole.
    ReplaceFileByName(fileName, [&](const QString& tempName) {
        // `text` points into this buffer, so `name` has to live until the kernel call returns.
        const QByteArray name = tempName.toUtf8();
        const char* text = name.constData();
        switch (fileType) {
        case TOCC_FileType::BREP: CallOccReporting(NLIB_OCC(OCC_IO_BREP_Save), &text, count, handles.data()); break;
        case TOCC_FileType::STEP: CallOccReporting(NLIB_OCC(OCC_IO_STEP_Save), &text, count, handles.data(), int32_t(0)); break;
        case TOCC_FileType::IGES: CallOccReporting(NLIB_OCC(OCC_IO_IGES_Save), &text, count, handles.data()); break;
        case TOCC_FileType::STL: CallOccReporting(NLIB_OCC(OCC_IO_STL_Save), &text, count, handles.data()); break;
        case TOCC_FileType::VRML: CallOccReporting(NLIB_OCC(OCC_IO_VRML_Save), &text, count, handles.data()); break;
        // Both Save overloads reject these two types beforehand; the cases only complete the
        // switch.
        case TOCC_FileType::None:
        case TOCC_FileType::OBJ: break;
        }
    });
}

void TOCC_Document::Save(const QString& fileName)
{
    const TOCC_FileType fileType = GetOccFileType(fileName);
    // No OBJ writer exists: reporting success for a file never written would lose the export.
    if (fileType == TOCC_FileType::None || fileType == TOCC_FileType::OBJ)
        throw Exception(Format(kInvalidFileType, {ExtractFileExt(fileName)}));
    // The type is checked before this call, so a wrong extension is reported without calculating
    // the scene.
    WriteFile(fileName, fileType, BuildForSave());
}

void TOCC_Document::Save(const QString& fileName, TOCC_FileType fileType)
{
    if (fileType == TOCC_FileType::None || fileType == TOCC_FileType::OBJ)
        throw Exception(Format(kInvalidFileType, {OccFileTypeExt(fileType)}));
    const TOCC_HandleArray handles = BuildForSave();
    WriteFile(ChangeFileExtension(fileName, OccFileTypeExt(fileType)), fileType, handles);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Document, "NLib5.Occ.Document")
{
    // The times are registered with a getter only; TotalTime is summed on each read.
    c.Property(u"MakeTime", &TOCC_Document::MakeTime);
    c.Property(u"ArrangeTime", &TOCC_Document::ArrangeTime);
    c.Property(u"ProcessTime", &TOCC_Document::ProcessTime);
    c.Property(u"DisplayTime", &TOCC_Document::DisplayTime);
    c.Property(u"TotalTime", &TOCC_Document::TotalTime);
}
