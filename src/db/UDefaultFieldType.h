// The user's default column type of new tables: config.ini in the
// program's configuration folder, section "DBImport", key
// "DefaultFieldType"; empty for none. A config.ini that an older version
// left in the program's data folder is read until the setting is saved.
#pragma once

#include <string>

// The path config.ini is written to; creates the folder when missing
// (raises "Cannot create" + the folder in double quotes when that fails).
std::string ConfigIniFileName();
// Reads the setting (an absent file or key gives empty). Runs at program
// start; the first DefaultFieldType call runs it when nothing did before.
void LoadDefaultFieldType();
const std::string& DefaultFieldType();
// Stores the setting and writes it to config.ini.
void SaveDefaultFieldType(const std::string& fieldType);
