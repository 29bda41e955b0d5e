// The data from which a B-rep feature's internal scope is rebuilt when its body is given, not resolved.

#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Each cell kept gets a null selector and orientation 0, so the three lists stay paired by
// position.
int QORMfBRepUtils::InitDataForInternalScope(const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
                                             QORListValQORReportSelect_var& selectors, QORRawCollint& orientations) {
  if (!body) QORMfRaiseNull(L"body");
  QORListValQORBaseUnknown_var bodyCells;
  const int count = QORMfTopoServices::GetBodyGNCells(body, bodyCells);
  const short lowDimBody = QORMfTopoServices::GetLowDimension(body);
  QORMfAssume(lowDimBody != -1 && lowDimBody < 3, "( lowDimBody != -1 ) && ( lowDimBody < 3 )");
  for (const auto& object : bodyCells) {
    const auto cell = As<QORCell>(object);
    // Only the cells of the body's lowest dimension are kept.
    if (!cell || cell->GetDimension() != lowDimBody) continue;
    cells.Append(object);
    selectors.Append(QORReportSelect_var());
    orientations.Append(0);
  }
  // This is the count over all named cells, which may exceed the number appended.
  return count;
}
