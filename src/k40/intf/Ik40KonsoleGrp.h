#pragma once

#include <cstdint>

namespace nlib {
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
struct Tk40GraphicData2D;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;

/// The console group of a product, as the section consoles and documents reach it.
class Ik40KonsoleGrp {
public:
    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) = 0;
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) = 0;
    /// The articles of the consoles at AAnzahl console positions.
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, int32_t AAnzahl) = 0;

protected:
    ~Ik40KonsoleGrp() = default;
};

} // namespace k40
