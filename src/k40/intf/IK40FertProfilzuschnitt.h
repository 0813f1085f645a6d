/*
 * Leads from a profile cutting to its chamber compounds by index, and fills article data given an
 * article handler and a product.
 */
#pragma once

#include <cstdint>

namespace k40 {

class IK40FertKammerVerbund;
class Ik40ArtikelHandler;
class Ik40Product;

class IK40FertProfilzuschnitt {
public:
    virtual IK40FertKammerVerbund* GetKammerVerbundIntf(int32_t AIndex) const = 0;
    virtual void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler, Ik40Product* AProduct) = 0;

protected:
    ~IK40FertProfilzuschnitt() = default;
};

} // namespace k40
