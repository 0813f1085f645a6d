#pragma once

#include "k40/hys/Tk40HYS.h"

namespace kp7 {

/// The application's hydraulic separator: the model's separator under the application's class.
class Tkp7HYS : public k40::Tk40HYS {
    NL_OBJECT(Tkp7HYS, k40::Tk40HYS)
public:
    using k40::Tk40HYS::Tk40HYS;
};

void RegisterTypesOfTkp7HYS();

} // namespace kp7
