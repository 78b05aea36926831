// Sample rows of a source: what the date and number detections look at.
#pragma once

#include <string>
#include <vector>

// The first rows of a source (up to 10), each a list of texts in source column order.
using TSampleRows = std::vector<std::vector<std::string>>;
