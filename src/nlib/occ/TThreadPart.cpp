#include "nlib/occ/TThreadPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"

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

// The thread texture of the process.
struct TThreadTexture {
    std::string Text;
    bool Built = false;
};

TThreadTexture& ThreadTexture()
{
    static TThreadTexture texture;
    return texture;
}

} // namespace

const char* ThreadTexturePath()
{
    // Built when the first thread shape is made, not when the first thread part is created:
    // a part created before the binding knew its media folder would otherwise keep a wrong
    // path for the rest of the run.
    TThreadTexture& texture = ThreadTexture();
    if (!texture.Built && OccLibraryHandler() != nullptr) {
        texture.Text = (GetOccTexturePath() + u"Thread.png"_s).toStdString();
        texture.Built = true;
    }
    return texture.Text.c_str();
}

void ReleaseThreadTexturePath()
{
    TThreadTexture& texture = ThreadTexture();
    texture.Text.clear();
    texture.Text.shrink_to_fit();
    texture.Built = false;
}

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
