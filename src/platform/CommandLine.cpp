/*
 * Wraps a CLI11 parser. Options are bound to the caller's variables first, then `Run` fills them
 * in and calls the program, so those variables must live until then.
 */
#include "platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace ruvo::platform {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app_(std::make_unique<CLI::App>(description, program)) {
    // Applies to options added later, so it has to come first. An option given twice takes its
    // last value.
    app_->option_defaults()->take_last();
}

// Defined here because deleting `CLI::App` needs the full type, which the header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    // Left out, a text keeps its default; given empty, it is a mistake that would quietly mean the same.
    const auto notEmpty = [](const std::string& given) { return given.empty() ? "must not be empty" : ""; };
    app_->add_option(name, value, help)->check(CLI::Validator(notEmpty, ""));
}
void CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    app_->add_option(name, value, help);
}
void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    app_->add_flag(name, value, help);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        app_->parse(argc, argv);
        // Inside the `try`, so a fault thrown by the program is reported like a parsing fault.
        return program();
    } catch (const CLI::CallForHelp& help) {
        // Caught before `std::exception`, its base; it prints the help and gives 0.
        return app_->exit(help);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", app_->get_name().c_str(), fault.what());
        return 1;
    }
}

} // namespace ruvo::platform
