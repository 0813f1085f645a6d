#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

#include <cstdint>

namespace nlib {

/// A profile builder whose record holds Length, Height, Width, WallThickness and OuterRadius in
/// that order (the square tube and the U profile): its parameters 1 to 5 are those fields, read
/// and written also by name. Each change has the shape made again at the next make pass.
template<class R>
class TOCC_ProfileRecordPart : public TOCC_RecordPart<R> {
public:
    using TOCC_RecordPart<R>::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const { return this->ParamOf(kFields, index); }
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value) { this->StoreParam(kFields, index, value); }
    double Length() const { return GetParam(1); }
    void SetLength(double value) { SetParam(1, value); }
    double Height() const { return GetParam(2); }
    void SetHeight(double value) { SetParam(2, value); }
    double Width() const { return GetParam(3); }
    void SetWidth(double value) { SetParam(3, value); }
    double WallThickness() const { return GetParam(4); }
    void SetWallThickness(double value) { SetParam(4, value); }
    double OuterRadius() const { return GetParam(5); }
    void SetOuterRadius(double value) { SetParam(5, value); }

protected:
    // Parameter n is kFields[n - 1], named kNames[n - 1].
    static constexpr double R::* const kFields[] = {&R::Length, &R::Height, &R::Width, &R::WallThickness,
                                                     &R::OuterRadius};
    static constexpr const char16_t* kNames[] = {u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"};
};

} // namespace nlib
