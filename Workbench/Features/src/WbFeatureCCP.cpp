// The copy and paste of sketches and shape features: the update and boundary extraction of a pasted copy.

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

int WbFeatureCCP::BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                                  const QORFormat* format) const {
  if (!format || QORFormatIs(format, "QORPrtCont")) return QORMfCCP::BoundaryExtract(objects, already, format);
  // Copied in a result format, the feature would arrive as a copy of its specification that no placement
  // takes up: left without a father in the receiving part, and still pointing at the source part's features.
  objects.RemoveValue(QORBaseUnknown_var(Identity()));
  return 1;
}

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
