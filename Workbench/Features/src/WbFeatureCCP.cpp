#include "Workbench/Features/WbFeatureCCP.h"

#include "Host/Features/QORFormat.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbFeatureCCP)
    .Kind(2)
    .Base("ObjectCCP_SPEC")
    .Extends(kSketchType, kPadType, kPocketType, kRevolutionType, kBooleanType, kFilletType, kChamferType, kHoleType)
    .Answers<QORICutAndPastable>();

int WbFeatureCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                         const QORListValQORBaseUnknown_var& targets) {
  const int result = QORMfCCP::Update(associations, format, targets);
  const QORISpecObject_var copy = GetFeature();
  // Only a copy that no father took with it is placed; in a clipboard there is no management to place it.
  if (!copy || copy->GetFather() || !QORFormatIs(format, "QORPrtCont")) return result;
  if (const QORIPrtContCCPManagement_var management = PartManagement())
    management->InsertAfterCurrentForInsertion(copy, 0);
  return result;
}

}  // namespace Workbench
