/*
 * Loads the network module on first use and makes transports through its entry function.
 */
#include "engine/net/NetModule.h"

#include "engine/core/ProgramModule.h"

namespace {
using NewTransportFn = IHttpTransport* (*)(IHttpTransport::Done);

NewTransportFn Loaded(QString& error)
{
    // A function-local static, so loading runs once per process; later calls get the same result,
    // a failure and its error text included.
    static const ProgramModule::Loaded module =
        ProgramModule::Load(QStringLiteral("libvxonet.so"), QStringLiteral(VXO_NET_MODULE), {"vxo_net_new_transport"}, "Network");
    error = module.error;
    return module.symbols.empty() ? nullptr : reinterpret_cast<NewTransportFn>(module.symbols[0]);
}
}

namespace NetModule {
std::unique_ptr<IHttpTransport> NewTransport(IHttpTransport::Done done, QString& error)
{
    const NewTransportFn newTransport = Loaded(error);
    if (!newTransport) return nullptr;
    // Ownership of the raw pointer passes to the caller here.
    return std::unique_ptr<IHttpTransport>(newTransport(std::move(done)));
}
}
