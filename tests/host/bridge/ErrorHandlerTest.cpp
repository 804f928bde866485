/*
 * Throws errors of several kinds, hands them to the handler and compares what reaches its three
 * outlets: the console, the native script report and the crash report. The fixture's links write
 * into its own members and read its context at the time of the call, so a test sets the context or
 * swaps a link first and then calls raise().
 */
#include "host/bridge/ErrorHandler.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Value.h"

namespace daytrip {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Kept out of line so that the function has a stack frame of its own, which the trace tests look
// for by name.
[[gnu::noinline]] void failWithError() {
    throw Error("boom");
}

[[gnu::noinline]] void failInTheLibrary() {
    static_cast<void>(std::stoi("no number"));
}

class Errors : public testing::Test {
protected:
    // Builds a new handler from the current links each time. Just the console is cleared, so
    // native, report and reportTrace keep their values from an earlier call.
    void raise(void (*failing)()) {
        console.clear();
        try {
            failing();
        } catch (...) {
            ErrorHandler(links).handle(std::current_exception());
        }
    }

    ErrorContext context;
    std::vector<std::string> console;
    std::vector<std::string> native;
    std::string report;
    std::string reportTrace;
    ErrorHandler::Links links{
        .context = [this] { return context; },
        .reportScriptError = [this](const std::string& text) { native.push_back(text); },
        .reportCrash =
            [this](const std::string& text, const std::string& trace) {
                report = text;
                reportTrace = trace;
            },
        .console = [this](const std::string& line) { console.push_back(line); }};
};

TEST_F(Errors, TheLabelNamesSceneModuleAndVersion) {
    // Without a scene the module is dropped but the version stays. With one, the first module name
    // wins over the second, which serves when the first is empty: park, "", current, 1.2 gives
    // '1.2'(current)[park].
    const std::pair<ErrorContext, std::string> cases[] = {
        {{std::nullopt, "loading", "current"}, "[nullScene]"},
        {{std::nullopt, "", "", "1.2"}, "'1.2'[nullScene]"},
        {{""}, "[noNameScene]"},
        {{"park", "loading", "current"}, "(loading)[park]"},
        {{"park", "", "current", "1.2"}, "'1.2'(current)[park]"},
    };
    for (const auto& [given, label] : cases) {
        context = given;
        raise(failWithError);
        EXPECT_EQ(report, label + "boom");
        EXPECT_THAT(console, ElementsAre("[ERROR]C++ ERROR: boom\n", StartsWith("[ERROR]"),
                                         "---------reportCrash-----------------\t" + report));
    }
    EXPECT_TRUE(native.empty());
}

TEST_F(Errors, TheTraceIsThatOfTheFailingCode) {
    raise(failWithError);
    EXPECT_THAT(console.at(1), HasSubstr("failWithError"));
    raise(failInTheLibrary);
    EXPECT_THAT(console.at(1), HasSubstr("failInTheLibrary"));
    // The console trace starts at the failing code, while the reported one also holds the
    // handler's own frames.
    EXPECT_THAT(console.at(1), Not(HasSubstr("ErrorHandler::handle")));
    EXPECT_THAT(reportTrace, HasSubstr("failInTheLibrary"));
    EXPECT_THAT(reportTrace, HasSubstr("ErrorHandler::handle"));
}

TEST_F(Errors, OnIosTheDeviceGetsTheTextWithoutTheVersion) {
    context = {"park", "", "", "1.2", true};
    raise(failWithError);
    // The console line without its prefix is the trace that the device text must end with.
    const std::string trace = console.at(1).substr(std::string("[ERROR]").size());
    EXPECT_THAT(native, ElementsAre("[[park]]boom\n" + trace));
}

TEST_F(Errors, WhatIsNoExceptionIsTurnedIntoText) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { throw 42; }, "42"},
        {[] { throw "plain"; }, "plain"},
        {[] {
             throw Value{{"a", true}};
         },
         R"({"a":true})"},
        {[] { throw Point(); }, "an error of type daytrip::Point"},
    };
    for (const auto& [failing, text] : cases) {
        raise(failing);
        EXPECT_EQ(report, std::string("[nullScene]") + text);
    }
}

TEST_F(Errors, AbsentOrFailingHelpersCostOnlyTheirOwnStep) {
    context.isios = true;
    links.reportScriptError = [](const std::string&) { throw Error("again"); };
    raise(failWithError);
    EXPECT_EQ(report, "[nullScene]boom");

    links.reportScriptError = nullptr;
    links.reportCrash = nullptr;
    raise(failWithError);
    // Without a crash link the third line, which announces the report, is left out too.
    EXPECT_THAT(console, SizeIs(2));

    ErrorHandler handler(links);
    // A null exception is still counted.
    handler.handle(nullptr);
    handler.handle(nullptr);
    EXPECT_EQ(handler.count(), 2);
}

}  // namespace
}  // namespace daytrip
