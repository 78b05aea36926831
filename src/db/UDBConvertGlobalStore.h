// Process-wide store of the two database convert object factories. The
// store never owns what it points to.
#pragma once

class TDBConvertObjectFactory;

inline TDBConvertObjectFactory* SourceDBConvertObjectFactory = nullptr;
inline TDBConvertObjectFactory* DestDBConvertObjectFactory = nullptr;
