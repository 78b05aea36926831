// Makes the SQLite classes of the conversion layer (writer, date format
// parser) known to the by-name lookup.
#pragma once

void SqliteConvertClassInit();
