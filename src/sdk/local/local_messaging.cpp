/*
 * Records messaging calls and plays the push backend by handing a made-up GUID to a token
 * listener.
 */
#include "sdk/local/local_messaging.h"

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("messaging");

}  // namespace

void LocalMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    kRecorder.Record("token_registration", "", {{"enabled", enabled}});
    _registersToken = enabled;
}

void LocalMessaging::AddTokenListener(Listener listener) {
    kRecorder.Record("subscribe", "token");
    // The flag is read at subscription, so registration must be enabled first. Posting keeps the
    // listener from running inside this call.
    if (_registersToken) Scheduler::Post({this, [this, listener] { listener(*this, Random::NewGuid()); }});
}

void LocalMessaging::AddMessageListener(Listener) {
    kRecorder.Record("subscribe", "message");
}

}  // namespace fenwold::sdk
