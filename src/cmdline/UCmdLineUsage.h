// "Kestrelmoor --help": a short usage of the name=value options.
#pragma once

#include <string>

// The program was started with "--help" or "-h" as its only argument.
bool IsUsageRequest();
void PrintUsage(const std::string& programName);
