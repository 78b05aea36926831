// Process-wide store of the conversion side, filled when the application
// object is built. The store never owns what it points to.
#pragma once

class TSessionObjectFactory;
class TConvertTypeOptions;

inline TSessionObjectFactory* SessionObjectFactory = nullptr;
// The convert type of the session being run; set by whoever runs one.
inline TConvertTypeOptions* CurrentConvertTypeOptions = nullptr;
// Whether database sources read dates as ISO texts.
inline bool IsoDateTimeText = false;
