// What a session file says that its run would otherwise pass over in
// silence: keys of its section that no option of the session reads (with
// the key most likely meant), and a LoadType that is no number or none of
// 0 to 3 (which loads as 0, Append). The run itself goes on as before; these are
// warnings.
#pragma once

#include <string>
#include <vector>

class TConvertSession;

// One warning each, as "FILE, line L: text", in the order of the file.
std::vector<std::string> SessionKeyWarnings(TConvertSession& session);

// The keys a session of this kind reads: those it writes, and the older or
// optional ones it reads without writing them.
std::vector<std::string> SessionKeys(const TConvertSession& session);
