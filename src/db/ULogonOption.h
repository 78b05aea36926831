// What a logon needs to open a connection, and where it is stored.
#pragma once

#include "platform/Object.h"

class TLogonOption : public TObject {};
