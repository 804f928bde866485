/*
 * Turns any thrown thing into text, a trace and a label, then passes them on. `handle` first
 * collects the three, each in its own `attempt`, so one that fails is left empty or at its
 * default. It then prints, tells the device if the context says iOS, and last tells the crash
 * reporter. Links that are not set are passed over.
 */
#include "host/bridge/ErrorHandler.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "engine/base/Error.h"
#include "engine/base/ThrowTrace.h"
#include "engine/base/Value.h"

namespace daytrip {
namespace {

constexpr std::string_view kRuntime = "C++";
constexpr std::string_view kReportMarker = "---------reportCrash-----------------";

std::string textOf(const std::exception_ptr& error) {
    if (!error) {
        return "an unknown error";
    }
    try {
        // Throwing it again is the way to learn its type. The specific handlers come first, and
        // the last one takes whatever is left.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text ? text : "";
    } catch (const Value& value) {
        return value.dump();
    } catch (int number) {
        return fmt::to_string(number);
    } catch (double number) {
        return fmt::to_string(number);
    } catch (...) {
        // The type can be asked for only while the exception is being handled, so this must stay
        // inside the catch block.
        return "an error of type " +
               boost::core::demangle(abi::__cxa_current_exception_type()->name());
    }
}

// Module "park" in scene "gate" gives "(park)[gate]". The module being loaded goes before the
// current one, and without a scene the module is not named at all.
std::string labelOf(const ErrorContext& context) {
    if (!context.sceneName) {
        return "[nullScene]";
    }
    const std::string scene =
        fmt::format("[{}]", context.sceneName->empty() ? "noNameScene" : *context.sceneName);
    const std::string& module = context.KV_CURRENT_UPDATE_MODULE.empty()
                                    ? context.CURRENT_MODULE_NAME
                                    : context.KV_CURRENT_UPDATE_MODULE;
    return module.empty() ? scene : fmt::format("({}){}", module, scene);
}

/// One step of the handling that fails must not cost the others.
void attempt(const auto& step) noexcept {
    try {
        step();
    } catch (...) {
        logLine("A step of the error handler failed");
    }
}

}  // namespace

ErrorHandler::ErrorHandler(Links links) : _links(std::move(links)) {}

void ErrorHandler::print(const std::string& line) const {
    attempt([&] { _links.console ? _links.console(line) : logLine(line); });
}

void ErrorHandler::handle(std::exception_ptr error) noexcept {
    ++_count;
    std::string trace;
    std::string text;
    ErrorContext context;
    // The trace is taken before `textOf` throws the error again.
    attempt([&] { trace = traceOf(error); });
    attempt([&] { text = textOf(error); });
    if (_links.context) {
        attempt([&] { context = _links.context(); });
    }
    std::string label = labelOf(context);

    print(fmt::format("[ERROR]{} ERROR: {}\n", kRuntime, text));
    print("[ERROR]" + trace);

    // The label goes out here without the version, which is added only below for the crash
    // reporter.
    if (_links.reportScriptError && context.isios) {
        attempt([&] { _links.reportScriptError(fmt::format("[{}]{}\n{}", label, text, trace)); });
    }
    if (_links.reportCrash) {
        if (!context.CUR_VERSION.empty()) {
            // Version "2" makes "(park)[gate]" into "'2'(park)[gate]".
            label = fmt::format("'{}'{}", context.CUR_VERSION, label);
        }
        // Joins the trace of the throw to that of this place, since the two can differ.
        const std::string fullTrace = fmt::format("{}Handled in:\n{}", trace, currentTrace());
        attempt([&] { _links.reportCrash(label + text, fullTrace); });
        print(fmt::format("{}\t{}{}", kReportMarker, label, text));
    }
}

}  // namespace daytrip
