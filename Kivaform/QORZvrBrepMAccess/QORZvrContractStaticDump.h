#pragma once
// The dump of the initial and last contracts: a title, then the text their contract gives of itself.

#include "Host/Modeler/Delegation/QORZvrContractStatic.h"

namespace QORZvrContractStaticDump {
/// Levels 0 and 1 write the title and the text of level + 10; other levels the text of the level alone.
void Write(QORZvrContractStatic& contract, const char* title, int level);
}  // namespace QORZvrContractStaticDump
