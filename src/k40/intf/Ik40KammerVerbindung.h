#pragma once

#include "nlib/core/NLib5Types.h"

#include <cstdint>

namespace nlib {
class TNLGraphicGroup;
enum class TNLSight : uint8_t;
class TOCC_Assembly;
} // namespace nlib

namespace k40 {

class Ik40ArtikelHandler;

/// The connection of a chamber to the chamber below it, as the section chambers reach it.
class Ik40KammerVerbindung {
public:
    /// The drawing for the sight (owned by the caller); none for sights it does not draw.
    virtual nlib::TNLGraphicGroup* CreateGraphic2D(nlib::TNLSight ASight) = 0;
    virtual bool CreateGraphic3D(nlib::TOCC_Assembly* AParent) = 0;
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) = 0;

protected:
    ~Ik40KammerVerbindung() = default;
};

} // namespace k40
