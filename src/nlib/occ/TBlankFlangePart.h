#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A blank flange revolved about +Z with Anzahl bolt holes on the bolt circle K: outside
/// diameter D, thickness C, raised face d1 x f, bolt holes L. Parameter 3 is f and 4 is d1, the
/// other way round from the record.
/// Parameters: 1 D, 2 C, 3 f, 4 d1, 5 K, 6 L. Each change has the shape made again at the next make
/// pass.
class TBlankFlangePart : public TOCC_RecordPart<TBlankFlangeData> {
    NL_OBJECT(TBlankFlangePart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double D() const { return GetParam(1); }
    void SetD(double value) { SetParam(1, value); }
    double C() const { return GetParam(2); }
    void SetC(double value) { SetParam(2, value); }
    double f() const { return GetParam(3); }
    void Setf(double value) { SetParam(3, value); }
    double d1() const { return GetParam(4); }
    void Setd1(double value) { SetParam(4, value); }
    double K() const { return GetParam(5); }
    void SetK(double value) { SetParam(5, value); }
    double L() const { return GetParam(6); }
    void SetL(double value) { SetParam(6, value); }

    /// The number of bolt holes for `index` 7, 0 for any other number.
    int32_t GetAnzahl(int32_t index) const;
    /// Stores the number of bolt holes and has the shape made again, for `index` 7 only.
    void SetAnzahl(int32_t index, int32_t value);
    int32_t Anzahl() const { return GetAnzahl(7); }
    void SetAnzahl(int32_t value) { SetAnzahl(7, value); }

    /// OCC_MakeBlankFlange with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
