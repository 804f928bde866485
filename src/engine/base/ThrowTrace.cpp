#include "engine/base/ThrowTrace.h"

#define BOOST_STACKTRACE_LINK
#include <cxxabi.h>
#include <dlfcn.h>

#include <array>
#include <boost/stacktrace.hpp>
#include <cstring>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

struct Throw {
    const void* object = nullptr;
    std::array<void*, 33> calls{};
};

/// By the time something is caught its stack is gone, so each throw leaves a note. The runtime's
/// throw has no context to keep it in, which makes this the engine's one variable of its kind.
constinit thread_local Throw latestThrow;

const void* objectOf(const std::exception_ptr& thrown) {
    static_assert(sizeof thrown == sizeof(void*));
    const void* object = nullptr;
    std::memcpy(&object, static_cast<const void*>(&thrown), sizeof object);
    return object;
}

}  // namespace

std::string traceOf(const std::exception_ptr& thrown) {
    if (!thrown) {
        return {};
    }
    try {
        std::rethrow_exception(thrown);
    } catch (const Error& error) {
        return error.trace();
    } catch (...) {
        if (objectOf(thrown) != latestThrow.object) {
            return {};
        }
        return boost::stacktrace::to_string(boost::stacktrace::stacktrace::from_dump(
            latestThrow.calls.data(), sizeof latestThrow.calls));
    }
}

}  // namespace daytrip

/// Every `throw` comes through here, the standard library's too, and goes on to the runtime's own.
void __cxxabiv1::__cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
    auto& note = daytrip::latestThrow;
    note = {object};
    boost::stacktrace::safe_dump_to(1, note.calls.data(), sizeof note.calls);
    reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"))(object, type,
                                                                              destroy);
    std::terminate();
}
