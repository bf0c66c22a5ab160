#pragma once
// What the advertising component is built with (the SDK's key, its ad units, the test devices
// and the consent dialog's links). The local ad provider takes any values; a build for an ad
// network replaces these with the account's own.
#include <array>
#include <string>

namespace ads_build_settings {

// 86 letters, digits, "-" and "_".
inline const std::string kSdkKey =
    "local-barber-sdk-key_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-90";
// 16 lowercase hexadecimal digits each.
inline const std::string kInterstitialAdUnitId = "0a1b2c3d4e5f6071";
inline const std::string kRewardedAdUnitId = "8192a3b4c5d6e7f8";
// Advertising identifiers of the team's test phones (8-4-4-4-12).
inline const std::array<std::string, 3> kTestDeviceAdvertisingIds{"3f1c2a9e-0b4d-4e8a-9c61-5d7e2f804a13",
                                                                  "a86e4b27-91c3-4f5d-b8e0-2c6d9a1f7e54",
                                                                  "5d0b9e3a-7c28-4a61-9f4e-b13c8d2e6a07"};
// The pages the consent dialog links to (the ad network's terms and privacy policy).
inline const std::string kTermsOfServiceUrl = "https://ads.example.com/terms-of-service";
inline const std::string kPrivacyPolicyUrl = "https://ads.example.com/privacy-policy";

}  // namespace ads_build_settings
