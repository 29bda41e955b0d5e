#include "Host/Modeler/QORZvlColor.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZviLiveStructure.h"

int QORZvlColor::BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  int depth = 0;
  for (QORISpecObject_var father = spec->GetFather(); father && depth < 10000; father = father->GetFather(), ++depth) {
    const auto structure = As<QORIZviLiveStructure>(father);
    if (!structure) continue;
    QORListValQORISpecObject_var live;
    if (FAILED(structure->GetLiveFeatures(live))) continue;
    for (const QORISpecObject_var& member : live)
      if (member == spec) return 1;
  }
  return 0;
}
