#pragma once

#include <cstdint>

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
enum class TNLSide : uint8_t;
} // namespace nlib

namespace tdb40 {
class TSVWerkstoffTyp;
class TTDBRoot;
} // namespace tdb40

namespace k40 {

/// The product as the special console and its parts read it from below (nearest ancestor):
/// material, whether the chambers are round tubes, the chamber width and the parts database,
/// and the product definition's largest dimension at a place of a chamber.
class Ik40SKProduct {
public:
    virtual tdb40::TSVWerkstoffTyp* GetSVWerkstoffTyp() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsRundrohr() const = 0;
    /// The chamber width; on a round-tube product the chamber tube's outer diameter (mm).
    virtual nlib::TNLSVDouble* GetSVKammerBreite() const = 0;
    virtual tdb40::TTDBRoot* GetTDBRoot() const = 0;
    /// False while the product cannot answer yet.
    virtual bool ValidGetMaxDimWertMidd(nlib::TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert) const = 0;

protected:
    ~Ik40SKProduct() = default;
};

} // namespace k40
