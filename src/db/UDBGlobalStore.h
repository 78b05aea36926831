// Process-wide store of the database side, filled when the application
// object is built. The store never owns what it points to.
#pragma once

class TDBObjectFactory;

// The source database object factory (absent in this program).
inline TDBObjectFactory* SourceDBObjectFactory = nullptr;
// The destination database object factory (SQLite).
inline TDBObjectFactory* DestDBObjectFactory = nullptr;
// Rows fetched at a time by database readers.
inline int DBFetchRows = 50;
