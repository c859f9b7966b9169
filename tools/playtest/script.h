#pragma once

#include <string>

namespace fenwold::playtest {

class Driver;

enum class Outcome { Ended, Quit, Killed, Failed };

/// Carries out the commands of a file, or of standard input for "-", and answers each on standard output.
Outcome RunScript(Driver& driver, const std::string& path);

}  // namespace fenwold::playtest
