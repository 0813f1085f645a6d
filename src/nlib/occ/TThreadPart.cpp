#include "nlib/occ/TThreadPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/util/ProcessSlot.h"

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Parameter n is kThreadFields[n - 1], named kThreadNames[n - 1].
using ThreadR = TThreadData;
constexpr double ThreadR::* const kThreadFields[] = {
    &ThreadR::Diameter, &ThreadR::Length, &ThreadR::Pitch, &ThreadR::ConeRatio};
constexpr const char16_t* kThreadNames[] = {u"Diameter", u"Length", u"Pitch", u"ConeRatio"};

} // namespace

namespace {

// The thread texture of the process as one UTF-8 text, filled by the first thread shape made
// after the binding, emptied by ShutdownOcc.
ProcessSlot<std::unique_ptr<std::string>>& ThreadTextureSlot()
{
    static ProcessSlot<std::unique_ptr<std::string>> slot("thread texture");
    return slot;
}

} // namespace

const char* ThreadTexturePath()
{
    // Built when the first thread shape is made, not when the first thread part is created:
    // a part created before the binding knew its media folder would otherwise keep a wrong
    // path for the rest of the run.
    if (ThreadTextureSlot().IsEmpty() && OccLibraryHandler() != nullptr)
        (void)ThreadTextureSlot().Exchange(
            std::make_unique<std::string>((GetOccTexturePath() + u"Thread.png"_s).toStdString()));
    const std::unique_ptr<std::string>& texture = ThreadTextureSlot().Get();
    return texture ? texture->c_str() : "";
}

void ReleaseThreadTexturePath() { ThreadTextureSlot().Clear(); }

double TThreadPart::GetParam(int32_t index) const
{
    return ParamOf(kThreadFields, index);
}

void TThreadPart::SetParam(int32_t index, double value)
{
    StoreParam(kThreadFields, index, value);
}

bool TThreadPart::CreateShape(TOCC_ResultData& result)
{
    m_data.Texture = ThreadTexturePath();
    return NLIB_OCC(OCC_MakeThread)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TThreadPart, "K40.Occ.Part.Thread")
{
    RegisterParams(c, kThreadNames);
}
