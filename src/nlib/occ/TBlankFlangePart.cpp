/*
 * Serves two kinds of parameter from one record, the doubles 1 to 6 through a table of member
 * pointers and the integer 7 through accessors of its own, and builds the flange from that record.
 */
#include "nlib/occ/TBlankFlangePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kBlankFlangeFields[n - 1], named kBlankFlangeNames[n - 1].
using BlankFlangeR = TBlankFlangeData;
constexpr double BlankFlangeR::* const kBlankFlangeFields[] = {
    &BlankFlangeR::D, &BlankFlangeR::C, &BlankFlangeR::f, &BlankFlangeR::d1, &BlankFlangeR::K, &BlankFlangeR::L};
constexpr const char16_t* kBlankFlangeNames[] = {u"D", u"C", u"f", u"d1", u"K", u"L"};

} // namespace

double TBlankFlangePart::GetParam(int32_t index) const
{
    return ParamOf(kBlankFlangeFields, index);
}

void TBlankFlangePart::SetParam(int32_t index, double value)
{
    StoreParam(kBlankFlangeFields, index, value);
}

int32_t TBlankFlangePart::GetAnzahl(int32_t index) const
{
    // Anzahl is handled apart because the table takes only pointers to double members; GetParam(7)
    // therefore gives 0.
    return index == 7 ? m_data.Anzahl : 0;
}

void TBlankFlangePart::SetAnzahl(int32_t index, int32_t value)
{
    if (index == 7)
        StoreField(m_data.Anzahl, value);
}

bool TBlankFlangePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeBlankFlange)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TBlankFlangePart, "K40.Occ.Part.BlankFlange")
{
    using C = TBlankFlangePart;
    RegisterParams(c, kBlankFlangeNames);
    // SetAnzahl is overloaded, so the cast picks the form that takes index and value. The 7 must
    // agree with the number tested in GetAnzahl and SetAnzahl.
    c.IndexedProperty(u"Anzahl", 7, &C::GetAnzahl,
                      static_cast<void (C::*)(int32_t, int32_t)>(&C::SetAnzahl));
}
