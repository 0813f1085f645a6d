#include "nlib/app/TNLPipeServer.h"

namespace nlib {

TNLPipeServer::TNLPipeServer() = default;
TNLPipeServer::~TNLPipeServer() = default;

} // namespace nlib
