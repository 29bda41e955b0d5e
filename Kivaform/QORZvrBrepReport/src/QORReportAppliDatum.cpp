// A leaf element of a datum report: its check, copy and external name, and no nodes of its own.

#include "Kivaform/QORZvrBrepReport/QORReportAppliDatum.h"

#include <cstdio>
#include <new>

#include "Host/Naming/QORReportTopoAccess.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

namespace {
constexpr const char* kSource = "Kivaform/QORZvrBrepReport/src/QORReportAppliDatum";
}  // namespace

QORReportAppliDatum::QORReportAppliDatum(long identifier, const QORBaseUnknown_var& geometry)
    : identifier_(identifier), geometry_(geometry), level_(0) {}

// Goes through the copy constructor, so the copy is independent of the original's lifetime.
std::unique_ptr<QORReportAppliElt> QORReportAppliDatum::Copy() const {
  return std::make_unique<QORReportAppliDatum>(*this);
}

// Raises whatever the graph, since a leaf has nothing to expand.
void QORReportAppliDatum::CreateNodes(QORBrpGraph*) { QORMfRaiseInternal(kSource, L"invalid for leaf node"); }

// Looks at the graph only; the identifier and geometry play no part in the result.
HRESULT QORReportAppliDatum::Check(QORBrpGraph* graph) const { return graph ? S_OK : E_FAIL; }

std::unique_ptr<QORString> QORReportAppliDatum::GetExternalName(const QORBaseUnknown_var& topology) const {
  // Room for ten characters and the terminator, which is what 2147483647 needs.
  char text[11] = {};
  std::snprintf(text, sizeof text, "%d", QORReportTopoAccess::GetNumFromTopo(topology));
  // With nothrow, a failed allocation of the string object gives a null result.
  return std::unique_ptr<QORString>(new (std::nothrow) QORString(text));
}
