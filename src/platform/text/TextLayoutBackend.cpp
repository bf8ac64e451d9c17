/*
 * Hands out the one shared Qt layout backend, which a function-local static creates on the first
 * call.
 */
#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include "ReaderMoxSDK/platform/text/QtTextBackend.h"

namespace moxsdk {

std::shared_ptr<const TextLayoutBackend> TextLayoutBackend::standard()
{
    static const auto backend = std::make_shared<const QtTextBackend>();
    return backend;
}

} // namespace moxsdk
