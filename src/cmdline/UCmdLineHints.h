// Hints for the mistakes a user makes first on the command line and in a
// session file: a name mistyped, blanks around "=", "--session" for
// "session=", a folder where a file belongs. Each function returns the
// text of one hint, or an empty text when it has none. Pure functions over
// names and texts; FolderHint, DatabaseFileHint and SessionHints look at
// the file system.
#pragma once

#include <string>
#include <vector>

// The name of names closest to word (no regard to case) when it is close
// enough to be a typing slip, else empty: "sesion" gives "session".
std::string DidYouMean(const std::string& word, const std::vector<std::string>& names);

// The hint for the first argument the command line refuses: dashes before
// a known name ("--session" → "session=FILE"), blanks around "=" ("session
// = x", "session= x"), a bare session file, or the known name that an
// unknown one is closest to. known holds the option names.
std::string ArgumentHint(const std::vector<std::string>& arguments, size_t refused,
                         const std::vector<std::string>& known);

// What to do when no database was given at all.
std::string NoDatabaseHint(bool workspace);
// What to do when the database file named does not exist; empty when it
// does (or when no path was named).
std::string DatabaseFileHint(const std::string& path);
// How to convert a folder, when path names one where a file belongs
// (what is the option or key that named it); empty otherwise.
std::string FolderHint(const std::string& path, const std::string& what);

// Hints for a session that failed, from what its file says: a folder as
// its SourceFile, no DestTable.
std::vector<std::string> SessionHints(const std::string& sessionFile);

// "rdfformat" names: the syntax a short or long name stands for ("nt" →
// "ntriples", "json-ld" → "jsonld", any case); empty for an unknown name.
std::string RdfFormatOfName(const std::string& name);
// The names RdfFormatOfName takes, for messages.
const char* RdfFormatNames();
