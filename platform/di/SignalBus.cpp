#include "platform/di/SignalBus.h"

#include "platform/di/Container.h"

namespace Di {

void SignalBus::Unsubscribe(SignalSubscription subscription)
{
    auto it = handlers_.find(subscription.id);
    if (it == handlers_.end()) return;
    it->second.channel->event.Remove(it->second.token);
    handlers_.erase(it);
}

void SignalBusInstaller::Install(Container& container)
{
    container.Bind<SignalBus>().AsSingle();
}

} // namespace Di
