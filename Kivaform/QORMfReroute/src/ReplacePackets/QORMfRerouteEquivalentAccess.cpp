// The access of a feature's result that stands for an access of another result, and the selection of it on a
// feature, asked of the old and new elements of a packet.

#include "Kivaform/QORMfReroute/src/QORMfRerouteEquivalentAccess.h"

#include "Host/Runtime/QORError.h"

HRESULT QORMfRerouteEquivalentAccessOnFeature(const QORIBRepAccess_var& access, const QORISpecObject_var& feature,
                                              QORIBRepAccess_var& equivalent) {
  equivalent = {};
  if (!access || !feature) return E_FAIL;
  try {
    const QORListValQORBaseUnknown_var found = access->GetBReps(feature, kRerouteEquivalentMode);
    if (found.IsEmpty()) return E_FAIL;
    const auto first = As<QORIBRepAccess>(found[1]);
    if (!first) return E_FAIL;
    for (int index = 2; index <= found.Size(); ++index) {
      const auto other = As<QORIBRepAccess>(found[index]);
      if (!other || !first->IsSameBRep(other)) return E_FAIL;
    }
    equivalent = first;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    equivalent = {};
    return E_FAIL;
  }
}

QORBaseUnknown_var QORMfRerouteSelectionOnFeature(const QORBaseUnknown_var& element,
                                                  const QORISpecObject_var& support) {
  QORIBRepAccess_var equivalent;
  const auto access = element ? As<QORIBRepAccess>(element) : QORIBRepAccess_var();
  if (access && SUCCEEDED(QORMfRerouteEquivalentAccessOnFeature(access, support, equivalent)) && equivalent)
    return equivalent;
  return element;
}
