#pragma once

#include "k40/product/Tk40Product.h"

namespace kp7 {

/// The product data of every product the application plans; the class its projects name.
class Tkp7ProductData : public k40::Tk40ProductData {
    NL_OBJECT(Tkp7ProductData, k40::Tk40ProductData)
public:
    using k40::Tk40ProductData::Tk40ProductData;
};

void RegisterTypesOfTkp7ProductData();

} // namespace kp7
