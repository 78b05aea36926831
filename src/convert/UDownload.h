// The file download that URL sources use. The command-line layer installs
// the HTTP downloader at start-up; without one a download fails clearly.
#pragma once

#include <functional>
#include <string>

using TDownloadFunction = std::function<void(const std::string& url, const std::string& fileName)>;

void SetFileDownloader(TDownloadFunction download);
// Downloads url into fileName; raises the downloader's message on failure.
void DownloadFile(const std::string& url, const std::string& fileName);
