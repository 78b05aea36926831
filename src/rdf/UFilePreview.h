// Previews of text files for the log: the first and last lines of a file,
// and the description of each file the program reads, once per process.
#pragma once

#include <string>
#include <vector>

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
