#include "k40/ausgabe/TK40AusgabeFertigung.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

TK40AusgabeFertigung::TK40AusgabeFertigung(TNLCustomNode* parent) : TNLCustomNode(parent) {}

TNLCustomNode* TK40AusgabeFertigung::GetItem(int32_t) const { return nullptr; }

NL_REGISTER_CLASS(TK40AusgabeFertigung, "K40.Ausgabe.Fertigung")
{
}

void RegisterTypesOfTK40AusgabeFertigung() { TypeOf<TK40AusgabeFertigung>(); }

} // namespace k40
