// The label impact analysis: every spec label of the container is read back into its selector, and the
// selectors that name an element of the changed feature lead to the features pointing at their labels.

#include "Host/Naming/QORBrpAnalyseImpact.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORListMembership.h"

int QORBrpAnalyseImpact(QORISpecAttrAccess* feature, QORListValQORBaseUnknown_var& impacted) {
  const auto spec = feature ? As<QORISpecObject>(feature) : QORISpecObject_var();
  if (!spec) return 0;
  const auto number = static_cast<std::uint32_t>(spec->GetUniqueIdentifier());
  const QORIContainer_var container = spec->GetFeatContainer();
  auto* features = container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
  if (!features || number == 0) return 0;
  int appended = 0;
  for (const auto& [identifier, candidate] : features->Features()) {
    const auto label = As<QORISpecObject>(candidate);
    const QORReportSelect_var selector = label ? QORReportSelect::GetSelect(label) : QORReportSelect_var();
    if (!selector || !selector->IsImpactedBy(number)) continue;
    const auto access = As<QORISpecAttrAccess>(label);
    for (const QORBaseUnknown_var& pointing : access->ListPointingObjects(QORIID(), 0, QORISpecAttrKey_var())) {
      if (!pointing || Contains(impacted, pointing)) continue;
      impacted.Append(pointing);
      ++appended;
    }
  }
  return appended;
}
