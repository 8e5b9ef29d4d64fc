#include "cli/Commands.h"

int main(int argc, char** argv) { return Cli::Run(argc, argv); }
