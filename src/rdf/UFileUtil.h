// File facts for the log, and reading the first and last lines of a file.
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
// The whole file as text, lines joined with CR LF after each.
std::string LoadFileText(const std::string& fileName);
// Up to n lines from the start, trailing blanks removed.
std::vector<std::string> ReadFirstLines(const std::string& fileName, int n,
                                        const std::string& encodingName);
// The text of the last MiB; when n is not 0 and it has more than n lines,
// only the last n, each followed by CR LF.
std::string ReadLastLines(const std::string& fileName, int n);
// A preview for the log: the start (and for long files, the end) of the file.
std::string FilePreviewText(const std::string& fileName, int lineCount);
// Describes a file in the debug log once per process: name, size, lines,
// preview.
void LogFileInfo(const std::string& fileName, int lineCount);
