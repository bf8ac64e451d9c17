#pragma once

namespace moxsdk {

// The outcome of a content-service answer.
enum class ResponResult {
    success, // code 0
    serviceFailure, // no answer object, no "code", a code other than 0, or no request made
    networkFailure, // transport error, time-out, cancellation, a body that is no JSON
};

} // namespace moxsdk
