/*
 * Starts a child program with its standard input and output joined to two pipes and reads its
 * output line by line. Destruction closes the child's input first, because the wait that follows
 * lasts until the child exits.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Assets.h"

namespace ruvo::test {

Process::Process(std::vector<std::string> words) {
    int in[2], out[2];
    // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
    // input open and not see it end. The copies made by dup2 lose the flag and stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw FatalError("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (error) throw FatalError("cannot start " + words[0]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
}

Process::~Process() {
    close(input_);
    std::fclose(output_);
    waitpid(id_, nullptr, 0);
}

std::string Process::ReadLine() {
    std::string line;
    for (int c = 0; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

std::string TestFile(const std::string& name) { return AssetPath("../tests/" + name); }

} // namespace ruvo::test
