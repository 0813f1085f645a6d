/*
 * Serves a flange's twelve dimensions and its bolt hole count by parameter number, all stored in
 * the one record that CreateShape passes to the bridge. The dimensions go through a table of
 * double fields; the count is an integer and so has its own pair of accessors under number 13.
 * Registration follows the same split.
 */
#include "nlib/occ/TWeldingNeckFlangePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kWeldingNeckFlangeFields[n - 1], named kWeldingNeckFlangeNames[n - 1].
using WeldingNeckFlangeR = TWeldingNeckFlangeData;
// The table covers 1 to 12: index 12 reads entry 11, and 13 falls outside it, which leaves that
// number free for Anzahl.
constexpr double WeldingNeckFlangeR::* const kWeldingNeckFlangeFields[] = {
    &WeldingNeckFlangeR::D, &WeldingNeckFlangeR::K, &WeldingNeckFlangeR::d1, &WeldingNeckFlangeR::N1,
    &WeldingNeckFlangeR::A, &WeldingNeckFlangeR::H2, &WeldingNeckFlangeR::f1, &WeldingNeckFlangeR::c2,
    &WeldingNeckFlangeR::H3, &WeldingNeckFlangeR::S, &WeldingNeckFlangeR::R1, &WeldingNeckFlangeR::L};
constexpr const char16_t* kWeldingNeckFlangeNames[] = {
    u"D", u"K", u"d1", u"N1", u"A", u"H2", u"f1", u"c2", u"H3", u"S", u"R1", u"L"};

} // namespace

double TWeldingNeckFlangePart::GetParam(int32_t index) const
{
    return ParamOf(kWeldingNeckFlangeFields, index);
}

void TWeldingNeckFlangePart::SetParam(int32_t index, double value)
{
    StoreParam(kWeldingNeckFlangeFields, index, value);
}

int32_t TWeldingNeckFlangePart::GetAnzahl(int32_t index) const
{
    return index == 13 ? m_data.Anzahl : 0;
}

void TWeldingNeckFlangePart::SetAnzahl(int32_t index, int32_t value)
{
    if (index == 13)
        StoreField(m_data.Anzahl, value);
}

bool TWeldingNeckFlangePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeWeldingNeckFlange)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TWeldingNeckFlangePart, "K40.Occ.Part.WeldingNeckFlange")
{
    using C = TWeldingNeckFlangePart;
    RegisterParams(c, kWeldingNeckFlangeNames);
    // SetAnzahl is overloaded, and the cast picks the form taking index and value; GetAnzahl has a
    // single form and needs none.
    c.IndexedProperty(u"Anzahl", 13, &C::GetAnzahl,
                      static_cast<void (C::*)(int32_t, int32_t)>(&C::SetAnzahl));
}
