// Makes the SQLite classes of the database layer (dialect helper,
// dictionary, logon option, table creator) known to the by-name lookup.
#pragma once

void SqliteDBClassInit();
