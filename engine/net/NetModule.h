#pragma once
// The transport sits on Qt Network, which brings Kerberos, libproxy and the resolver with it: it is
// built as a module of its own (libvxonet.so beside the program), loaded with the first request
// rather than at start. A module that does not load is reported once; requests then fail.
#include "engine/net/IHttpTransport.h"

#include <QString>
#include <memory>

namespace NetModule {
// Null when the module is missing; `error` then says why.
std::unique_ptr<IHttpTransport> NewTransport(IHttpTransport::Done done, QString& error);
}
