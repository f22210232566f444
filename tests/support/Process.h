#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ruvo::test {

/// Another program, with pipes to its standard input and output. It ends when its input is closed.
class Process {
public:
    explicit Process(std::vector<std::string> words);
    ~Process();

    /// Without its line break; empty at the end.
    std::string ReadLine();

private:
    int id_ = 0;
    int input_ = -1;
    std::FILE* output_ = nullptr;
};

/// The full path of a file under `tests/`.
std::string TestFile(const std::string& name);

} // namespace ruvo::test
