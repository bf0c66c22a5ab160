#pragma once
// Internet reachability. The default answers a fixed value (a local area network) without probing
// anything; tests set it.
namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class ReachabilityProvider {
 public:
  virtual ~ReachabilityProvider() = default;
  virtual NetworkReachability reachability() const = 0;
};

class FixedReachability final : public ReachabilityProvider {
 public:
  explicit FixedReachability(NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork)
      : value_(value) {}
  NetworkReachability reachability() const override { return value_; }
  void Set(NetworkReachability value) { value_ = value; }

 private:
  NetworkReachability value_;
};

// The game's entry: asks Services::Reachability().
class Network {
 public:
  static NetworkReachability reachability();
  // Installs a fixed answer (tests, or a build without network access).
  static void SetReachability(NetworkReachability value);
};

}  // namespace engine
