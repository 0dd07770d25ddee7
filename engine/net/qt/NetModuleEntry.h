#pragma once
// The network module's entry point, the only name it exports; NetModule resolves it by this
// name. It returns a new transport that the caller owns.
#include "engine/net/IHttpTransport.h"

#define VXO_NET_EXPORT __attribute__((visibility("default")))

extern "C" {
VXO_NET_EXPORT IHttpTransport* vxo_net_new_transport(IHttpTransport::Done done);
}
