/*
 * Command-line entry that turns a score file into a WAV file, exiting with 1 and a message on
 * standard error if reading, synthesis or writing throws.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "soundgen/score.h"
#include "soundgen/synthesiser.h"
#include "soundgen/wav.h"

int main(int argc, char** argv) {
    using namespace fenwold::soundgen;

    std::string scorePath;
    std::string wavPath;
    CLI::App app("Synthesises one of Fenwold's sounds from its score.");
    app.add_option("score", scorePath, "The score to read")->required()->check(CLI::ExistingFile);
    app.add_option("wav", wavPath, "The sound to write")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        std::ifstream input(scorePath);
        const Samples samples = Synthesise(ReadScore(input, scorePath));
        // Opened only once synthesis has succeeded, so a malformed score leaves an earlier WAV
        // file as it was.
        std::ofstream output(wavPath, std::ios::binary);
        WriteWav(output, samples);
        // Flushing brings out write errors still hidden by the buffer. A failed open shows here as
        // well.
        if (!output.flush()) throw std::runtime_error(wavPath + ": cannot be written");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
