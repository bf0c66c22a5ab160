/*
 * Answers reachability from the provider held by Services, and can replace that provider with a
 * new fixed one.
 */
#include "engine/services/network.h"

#include <memory>

#include "engine/services/services.h"

namespace engine {

NetworkReachability Network::reachability() { return Services::Reachability().reachability(); }

void Network::SetReachability(NetworkReachability value) {
  Services::SetReachability(std::make_shared<FixedReachability>(value));
}

}  // namespace engine
