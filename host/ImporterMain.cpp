// The model viewer's importer program, which the player starts for each model it loads.

#include <span>

#include "engine/import/ImporterProgram.h"

int main(int argc, char** argv) { return engine::ImporterProgram::Main(std::span<char* const>(argv, argc)); }
