#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace ruvo::platform {

/// A program's flags, and its way of failing: one line that names the fault, and a non-zero exit.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// A name without dashes is a positional argument.
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, int& value, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// Parses the arguments and calls `program`. Gives the exit code.
    int Run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> app_;
};

} // namespace ruvo::platform
