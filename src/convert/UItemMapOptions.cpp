// Item maps.
#include "convert/UItemMapOptions.h"

#include "convert/UDestSetOptions.h"
#include "convert/USourceSetOptions.h"

// Zero until a source set is attached; otherwise the set's own item count.
int TItemMapOptions::GetItemCount() const {
  return FSourceSet ? FSourceSet->GetItemCount() : 0;
}
