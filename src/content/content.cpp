#include "content/content.h"

namespace fw {

void RegisterContent() {}

}  // namespace fw
