// "Kestrelmoor --help" and "--version": the usage of the name=value
// options, the program's version, and the names an argument may have.
#pragma once

#include <string>
#include <vector>

// The program was started with "--help" or "-h" as its only argument.
bool IsUsageRequest();
// The program was started with "--version" as its only argument.
bool IsVersionRequest();
void PrintUsage(const std::string& programName);
// "Kestrelmoor 0.1.0".
void PrintVersion(const std::string& programName);

// The option names of the command line, in the order the usage lists them.
const std::vector<std::string>& KnownOptionNames();
