// Facts of files (size, last-write time, name) and whole-file text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.h"

// The size in bytes; 0 when the file cannot be read.
uint64_t GetFileSize(const std::string& fileName);
// "123 Bytes", "  12.346 KB" style ("%3.3f"), or "%8.3f MB" from 1 MiB on.
std::string FileSizeText(const std::string& fileName);
// The last-write time in local time.
platform::DateTime FileLastWriteTime(const std::string& fileName);
// The last-write time as exact text, for caches that reload changed files.
std::string FileWriteTimeKey(const std::string& fileName);
// The name part of the path without its extension.
std::string FileNameWithoutExt(const std::string& path);
// The lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
// The whole file as text, lines joined with CR LF after each.
std::string LoadFileText(const std::string& fileName);
