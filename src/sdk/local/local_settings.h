#pragma once

#include <map>
#include <optional>
#include <string>

namespace fenwold::sdk {

/// How the local services answer: the optional services.json of the data folder.
struct LocalSettings {
    enum class Backend { Available, Unavailable };
    enum class RemoteFetch { Ok, Fail, Throttled, ActivationFails };
    enum class Ad { Fill, NoFill, DisplayFails };
    enum class Review { Ok, RequestFails, LaunchFails };
    enum class Permission { Allow, Deny };
    enum class Consent { Granted, Refused, Error };
    /// Each value as text; a JSON null is nothing.
    using RemoteValues = std::map<std::string, std::optional<std::string>>;

    Backend backend = Backend::Available;
    RemoteValues remoteConfig;
    RemoteFetch remoteFetch = RemoteFetch::Ok;
    Ad interstitial = Ad::Fill;
    Ad rewarded = Ad::Fill;
    Ad appOpen = Ad::Fill;
    Ad banner = Ad::Fill;
    Review review = Review::Ok;
    Permission notifications = Permission::Allow;
    Consent consent = Consent::Granted;

    /// A malformed file is reported as an error, and gives the defaults.
    static LocalSettings Load();
};

}  // namespace fenwold::sdk
